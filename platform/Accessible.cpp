// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessible.h"

#include "platform/CustomControl.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "platform/Win1251.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>

namespace {

// The texts the program gives in place of the platform's own, kept on the object itself.
constexpr const char* kGivenName = "velmorAccessibleName";
constexpr const char* kGivenDescription = "velmorAccessibleDescription";

QString Given(const QObject* Object, const char* Which) {
  return Object->property(Which).toString();
}

// The caption as the control draws it, in Unicode; a caption of blanks alone says nothing.
QString NameOf(const std::string& Caption) {
  const QString name = Win1251ToUnicode(SpokenCaption(Caption));
  return name.trimmed().isEmpty() ? QString() : name;
}

// The given name, else the platform's own.
QString NameOr(const QObject* Object, const QString& Own) {
  const QString given = Given(Object, kGivenName);
  return given.isEmpty() ? Own : given;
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
        return NameOr(Control(), NameOf(Control()->AccessibleState().Caption));
      case QAccessible::Description:
        return Given(Control(), kGivenDescription);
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
    if (T == QAccessible::Name)
      return NameOr(widget(), Win1251ToUnicode(static_cast<TWidget*>(widget())->Caption()));
    if (T == QAccessible::Description) return Given(widget(), kGivenDescription);
    return QAccessibleWidget::text(T);
  }
};

// A picture. One that carries its question's text is named by that text, and what the program
// calls the picture becomes its description; any other is named by what the program calls it,
// never by its file.
class TAccessibleImage : public QAccessibleWidget {
public:
  explicit TAccessibleImage(TImage* Image) : QAccessibleWidget(Image, QAccessible::Graphic) {}

  QString text(QAccessible::Text T) const override {
    const QString question = static_cast<TImage*>(widget())->QuestionText();
    if (T == QAccessible::Name) return question.isEmpty() ? Given(widget(), kGivenName) : question;
    if (T == QAccessible::Description)
      return Given(widget(), question.isEmpty() ? kGivenDescription : kGivenName);
    return QAccessibleWidget::text(T);
  }
};

// A bar that shows a count: read by the name the program gives it, which says what it counts
// and how far. It offers no actions: Qt's bridge would add increase and decrease to anything
// with a value, and a pupil can change no bar.
class TAccessibleBar : public QAccessibleWidget {
public:
  explicit TAccessibleBar(TProgressBar* Bar) : QAccessibleWidget(Bar, QAccessible::ProgressBar) {}

  QString text(QAccessible::Text T) const override {
    if (T == QAccessible::Name) return Given(widget(), kGivenName);
    if (T == QAccessible::Description) return Given(widget(), kGivenDescription);
    return QAccessibleWidget::text(T);
  }
  QStringList actionNames() const override { return {}; }
};

// The window: a frame named by its caption.
class TAccessibleForm : public QAccessibleWidget {
public:
  explicit TAccessibleForm(TCustomForm* Form) : QAccessibleWidget(Form, QAccessible::Window) {}
};

bool& AssistiveTechnologyForced() {
  static bool forced = false;
  return forced;
}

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
  if (auto* bar = qobject_cast<TProgressBar*>(Object)) return new TAccessibleBar(bar);
  if (auto* form = qobject_cast<TCustomForm*>(Object)) return new TAccessibleForm(form);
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

void AnnounceEnabledChange(QObject* Control) {
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent event(Control, changed);
  Announce(event);
}

bool AssistiveTechnologyActive() { return AssistiveTechnologyForced() || QAccessible::isActive(); }

void SetAssistiveTechnologyForced(bool Forced) { AssistiveTechnologyForced() = Forced; }

void SetAccessibleName(QObject* Object, const std::string& Name) {
  const QString name = Win1251ToUnicode(Name);
  if (Given(Object, kGivenName) == name) return;
  Object->setProperty(kGivenName, name);
  AnnounceNameChange(Object);
}

void SetAccessibleDescription(QObject* Object, const std::string& Description) {
  const QString description = Win1251ToUnicode(Description);
  if (Given(Object, kGivenDescription) == description) return;
  Object->setProperty(kGivenDescription, description);
  QAccessibleEvent event(Object, QAccessible::DescriptionChanged);
  Announce(event);
}

QString AccessibleNameOf(QWidget* Widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// How the quiz speaks at the moments that matter (a new question, a verdict, the grade). Qt 6.4
// has no announcement call, and of what it can send, Orca 43 (measured with its debug log)
// speaks reliably only a focus change: on the object that gains the focus it reads the name,
// the role and the description, whatever else happens at the same time. A name or description
// change is spoken only when it reaches Orca after the focus it belongs to, which a change made
// in the same handler as a focus move does not promise; Orca does nothing with sensitivity
// changes; Qt 6.4's bridge sends no alert event and has no live regions. So the window gives
// the focus to the object that holds what must be said (the picture named by its question, the
// panel that shows the grade), with the words in its name and description, and only while an
// assistive technology is active.
void SpeakThroughFocus(QWidget* Widget) {
  if (!AssistiveTechnologyActive() || !Widget->isVisible() || !Widget->isEnabled()) return;
  Widget->setFocus(Qt::OtherFocusReason);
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
