// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextLayout.h"

#include <functional>
#include <string>

class QAccessibleEvent;
class QObject;
class QString;
class QWidget;

// What a screen reader is told about a self-drawn control (TCustomControl).
enum class TAccessibleRole { None, PushButton, CheckBox };

// The state of a self-drawn control as a screen reader sees it; the control's repaint calls
// compare it with what was last announced.
struct TAccessibleState {
  TText Caption;  // Windows-1251, "&" included; shared with the control, not copied
  bool Checked = false;
  bool Pressed = false;

  bool operator==(const TAccessibleState& Other) const {
    return Caption == Other.Caption && Checked == Other.Checked && Pressed == Other.Pressed;
  }
  bool operator!=(const TAccessibleState& Other) const { return !(*this == Other); }
};

// Makes Qt's accessibility ask the platform for the interfaces of its controls: the self-drawn
// controls as push buttons and check boxes, panels and labels as their text, pictures as
// images. Safe to call again.
void InstallAccessibility();

// Tells a listening screen reader that an object's name changed.
void AnnounceNameChange(QObject* Object);
// Tells a listening screen reader that a control was enabled or disabled.
void AnnounceEnabledChange(QObject* Control);

// Whether an assistive technology listens: Qt's accessibility is active (a screen reader has
// switched the desktop's accessibility on), or a test has said so.
bool AssistiveTechnologyActive();
// For tests, which run without a screen reader: makes AssistiveTechnologyActive() true.
void SetAssistiveTechnologyForced(bool Forced);

// What a screen reader reads for a panel, label, picture, bar or control in place of what the
// platform derives from it (its caption; a bar has nothing of its own), and what it reads as
// its description. Windows-1251; an empty text gives back the platform's own. A change is
// announced.
void SetAccessibleName(QObject* Object, const std::string& Name);
void SetAccessibleDescription(QObject* Object, const std::string& Description);
// The name a screen reader reads for a widget; empty when it has nothing to say.
QString AccessibleNameOf(QWidget* Widget);

// Gives the focus to a control, a panel or a picture so that a listening screen reader reads
// it at once, name and description; only while an assistive technology is active, so that
// without one the focus stays exactly where the window's own rules put it.
void SpeakThroughFocus(QWidget* Widget);
// Tells a listening screen reader what changed between two states of a self-drawn control.
void AnnounceStateChange(QObject* Control, const TAccessibleState& Before,
                         const TAccessibleState& After);

// Where announcements go: to Qt's accessibility, and so to a listening screen reader, unless
// replaced (tests record them). Returns the one it replaces; an empty one restores Qt's.
using TAccessibleAnnouncer = std::function<void(QAccessibleEvent& Event)>;
TAccessibleAnnouncer SetAccessibleAnnouncer(TAccessibleAnnouncer NewAnnouncer);
