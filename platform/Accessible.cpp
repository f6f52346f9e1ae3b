#include "platform/Accessible.h"

#include "platform/CustomControl.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Win1251.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>

namespace {

// The caption as the control draws it, in Unicode.
QString NameOf(const std::string& caption) {
  return Win1251ToUnicode(StripFirstAmpersand(caption));
}

// The key that selects a caption's mnemonic: typed on its own it reaches every control of the
// window. Letters a-z match either case and are shown in upper case, as keyboards label them.
QString ShortcutOf(const std::string& caption) {
  const unsigned char mnemonic = MnemonicOf(caption);
  if (mnemonic == 0) return QString();
  const QString key = Win1251ToUnicode(std::string(1, static_cast<char>(mnemonic)));
  return mnemonic >= 'a' && mnemonic <= 'z' ? key.toUpper() : key;
}

// A self-drawn push button or check box.
class TAccessibleControl : public QAccessibleWidget {
public:
  explicit TAccessibleControl(TCustomControl* control)
      : QAccessibleWidget(control, RoleOf(control)) {}

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return NameOf(Control()->AccessibleState().Caption);
      case QAccessible::Accelerator:
        return ShortcutOf(Control()->AccessibleState().Caption);
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const TAccessibleState control = Control()->AccessibleState();
    if (IsCheckBox()) {
      s.checkable = true;
      s.checked = control.Checked;
    }
    s.pressed = control.Pressed;
    return s;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (Control()->isEnabled()) names << OwnAction();
    return names << QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (name == OwnAction())
      Control()->DispatchAccessibleAction();
    else
      QAccessibleWidget::doAction(name);
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    const QString shortcut = ShortcutOf(Control()->AccessibleState().Caption);
    if (name == OwnAction() && !shortcut.isEmpty()) return {shortcut};
    return QAccessibleWidget::keyBindingsForAction(name);
  }

private:
  static QAccessible::Role RoleOf(const TCustomControl* control) {
    switch (control->AccessibleRole()) {
      case TAccessibleRole::PushButton:
        return QAccessible::PushButton;
      case TAccessibleRole::CheckBox:
        return QAccessible::CheckBox;
      case TAccessibleRole::None:
        break;
    }
    return QAccessible::Client;
  }

  TCustomControl* Control() const { return static_cast<TCustomControl*>(widget()); }
  bool IsCheckBox() const { return role() == QAccessible::CheckBox; }
  const QString& OwnAction() const {
    return IsCheckBox() ? QAccessibleActionInterface::toggleAction()
                        : QAccessibleActionInterface::pressAction();
  }
};

// A panel or label read as its caption.
template <class TWidget>
class TAccessibleText : public QAccessibleWidget {
public:
  explicit TAccessibleText(TWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Win1251ToUnicode(static_cast<TWidget*>(widget())->Caption());
    return QAccessibleWidget::text(t);
  }
};

// A picture, named after the picture it shows.
class TAccessibleImage : public QAccessibleWidget {
public:
  explicit TAccessibleImage(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<TImage*>(widget())->PictureName();
    return QAccessibleWidget::text(t);
  }
};

TAccessibleAnnouncer& Announcer() {
  static TAccessibleAnnouncer announcer;
  return announcer;
}

void Announce(QAccessibleEvent& event) {
  if (Announcer())
    Announcer()(event);
  else if (QAccessible::isActive())
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* control = qobject_cast<TCustomControl*>(object)) return new TAccessibleControl(control);
  if (auto* panel = qobject_cast<TPanel*>(object)) return new TAccessibleText<TPanel>(panel);
  if (auto* label = qobject_cast<TLabel*>(object)) return new TAccessibleText<TLabel>(label);
  if (auto* image = qobject_cast<TImage*>(object)) return new TAccessibleImage(image);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

TAccessibleAnnouncer SetAccessibleAnnouncer(TAccessibleAnnouncer announcer) {
  std::swap(Announcer(), announcer);
  return announcer;
}

void AnnounceNameChange(QObject* object) {
  QAccessibleEvent event(object, QAccessible::NameChanged);
  Announce(event);
}

void AnnounceStateChange(QObject* control, const TAccessibleState& before,
                         const TAccessibleState& after) {
  if (before.Caption != after.Caption) AnnounceNameChange(control);
  QAccessible::State changed;
  changed.checked = before.Checked != after.Checked;
  changed.pressed = before.Pressed != after.Pressed;
  if (changed.checked || changed.pressed) {
    QAccessibleStateChangeEvent event(control, changed);
    Announce(event);
  }
}
