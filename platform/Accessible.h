// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

class QAccessibleEvent;
class QObject;

// What a screen reader is told about a self-drawn control (TCustomControl).
enum class TAccessibleRole { None, PushButton, CheckBox };

// The state of a self-drawn control as a screen reader sees it; the control's repaint calls
// compare it with what was last announced.
struct TAccessibleState {
  std::string Caption;  // Windows-1251, "&" included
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
// Tells a listening screen reader what changed between two states of a self-drawn control.
void AnnounceStateChange(QObject* Control, const TAccessibleState& Before,
                         const TAccessibleState& After);

// Where announcements go: to Qt's accessibility, and so to a listening screen reader, unless
// replaced (tests record them). Returns the one it replaces; an empty one restores Qt's.
using TAccessibleAnnouncer = std::function<void(QAccessibleEvent& Event)>;
TAccessibleAnnouncer SetAccessibleAnnouncer(TAccessibleAnnouncer NewAnnouncer);
