// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keys, mnemonics and dialog keys as the XP-style button and check box share them through
// TxpControl: one table of rows, each run against both controls. The control under test (the
// subject) sits on the form beside another button; a row states what it does to each kind of
// subject where the two differ: the press that ends in a click for a button ends in a toggle
// for a check box, Enter presses only a button, and a disabled button still answers its
// mnemonic.
#include "controls/xpButton.h"
#include "controls/xpCheckBox.h"
#include "support/FormFixture.h"

#include <QMetaType>
#include <QObject>
#include <functional>

enum class TControlKind { Button, CheckBox };

// Whether a row's input presses, clicks or toggles a button and a check box.
struct TByKind {
  bool Button = false;
  bool CheckBox = false;
  bool Of(TControlKind kind) const { return kind == TControlKind::Button ? Button : CheckBox; }
};

// Whether the check mark shows on the screen, at a pixel that its first stroke covers in a
// box with the caption on the right.
bool MarkOnScreen(TxpCheckBox& box);
// Whether the box shows its pressed shading, read in its second band.
bool PressedShadingOnScreen(TxpCheckBox& box);

// A write to a control of either kind.
using TControlWrite = std::function<void(TxpControl& control, TControlKind kind)>;
Q_DECLARE_METATYPE(TControlWrite)

// The base of the button's and the check box's test: its test functions keys, mnemonics,
// dialogKeys and commonWrites run in each, before the test's own.
class TControlInputTest : public QObject, protected TFormFixture {
  Q_OBJECT

protected:
  explicit TControlInputTest(TControlKind kind) : FKind(kind) {}
  // Called by the test's init once the form holds both controls.
  void SetSubject(TxpControl* subject, TxpButton* other);

private slots:
  void keys_data();
  void keys();
  void mnemonics_data();
  void mnemonics();
  void dialogKeys_data();
  void dialogKeys();
  void commonWrites_data();
  void commonWrites();

private:
  // Counts the subject's clicks or toggles and the other button's clicks from here on;
  // inside runs in the subject's handler.
  void Count(std::function<void()> inside = {});
  TxpCheckBox* Box() const;

  const TControlKind FKind;
  TxpControl* FSubject = nullptr;
  TxpButton* FOther = nullptr;
  int FActivations = 0;
  int FOtherClicks = 0;
};
