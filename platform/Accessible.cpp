// SPDX-License-Identifier: GPL-3.0-or-later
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
QString NameOf(const std::string& Caption) {
  return Win1251ToUnicode(StripFirstAmpersand(Caption));
}

// The key that selects a caption's mnemonic: typed on its own it reaches every control of the
// window. Letters a-z match either case and are shown in upper case, as keyboards label them.
QString ShortcutOf(const std::string& Caption) {
  const unsigned char mnemonic = MnemonicOf(Caption);
  if (mnemonic == 0) return QString();
  const QString key = Win1251ToUnicode(std::string(1, static_cast<char>(mnemonic)));
  return mnemonic >= 'a' && mnemonic <= 'z' ? key.toUpper() : key;
}

// A self-drawn push button or check box.
class TAccessibleControl : public QAccessibleWidget {
public:
  explicit TAccessibleControl(TCustomControl* Control)
      : QAccessibleWidget(Control, RoleOf(Control)) {}

  QString text(QAccessible::Text T) const override {
    switch (T) {
      case QAccessible::Name:
        return NameOf(Control()->AccessibleState().Caption);
      case QAccessible::Accelerator:
        return ShortcutOf(Control()->AccessibleState().Caption);
      default:
        return QAccessibleWidget::text(T);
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

  void doAction(const QString& Name) override {
    if (Name == OwnAction())
      Control()->DispatchAccessibleAction();
    else
      QAccessibleWidget::doAction(Name);
  }

  QStringList keyBindingsForAction(const QString& Name) const override {
    const QString shortcut = ShortcutOf(Control()->AccessibleState().Caption);
    if (Name == OwnAction() && !shortcut.isEmpty()) return {shortcut};
    return QAccessibleWidget::keyBindingsForAction(Name);
  }

private:
  static QAccessible::Role RoleOf(const TCustomControl* Control) {
    switch (Control->AccessibleRole()) {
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
  explicit TAccessibleText(TWidget* Widget) : QAccessibleWidget(Widget, QAccessible::StaticText) {}

  QString text(QAccessible::Text T) const override {
    if (T == QAccessible::Name) return Win1251ToUnicode(static_cast<TWidget*>(widget())->Caption());
    return QAccessibleWidget::text(T);
  }
};

// A picture, named after the picture it shows.
class TAccessibleImage : public QAccessibleWidget {
public:
  explicit TAccessibleImage(TImage* Image) : QAccessibleWidget(Image, QAccessible::Graphic) {}

  QString text(QAccessible::Text T) const override {
    if (T == QAccessible::Name) return static_cast<TImage*>(widget())->PictureName();
    return QAccessibleWidget::text(T);
  }
};

TAccessibleAnnouncer& Announcer() {
  static TAccessibleAnnouncer announcer;
  return announcer;
}

void Announce(QAccessibleEvent& Event) {
  if (Announcer())
    Announcer()(Event);
  else if (QAccessible::isActive())
    QAccessible::updateAccessibility(&Event);
}

QAccessibleInterface* Factory(const QString&, QObject* Object) {
  if (auto* control = qobject_cast<TCustomControl*>(Object)) return new TAccessibleControl(control);
  if (auto* panel = qobject_cast<TPanel*>(Object)) return new TAccessibleText<TPanel>(panel);
  if (auto* label = qobject_cast<TLabel*>(Object)) return new TAccessibleText<TLabel>(label);
  if (auto* image = qobject_cast<TImage*>(Object)) return new TAccessibleImage(image);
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

TAccessibleAnnouncer SetAccessibleAnnouncer(TAccessibleAnnouncer NewAnnouncer) {
  std::swap(Announcer(), NewAnnouncer);
  return NewAnnouncer;
}

void AnnounceNameChange(QObject* Object) {
  QAccessibleEvent event(Object, QAccessible::NameChanged);
  Announce(event);
}

void AnnounceStateChange(QObject* Control, const TAccessibleState& Before,
                         const TAccessibleState& After) {
  if (Before.Caption != After.Caption) AnnounceNameChange(Control);
  QAccessible::State changed;
  changed.checked = Before.Checked != After.Checked;
  changed.pressed = Before.Pressed != After.Pressed;
  if (changed.checked || changed.pressed) {
    QAccessibleStateChangeEvent event(Control, changed);
    Announce(event);
  }
}
