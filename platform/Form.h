// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Types.h"

#include <QWidget>
#include <string>
#include <vector>

using TModalResult = int32_t;

// A top-level window with a fixed single border, a caption bar with the system menu and the
// minimize box only, and a client area of a fixed size.
class TCustomForm : public QWidget {
  Q_OBJECT

public:
  explicit TCustomForm(TWinControl* Parent = nullptr);

  void SetCaption(const std::string& Value);
  std::string Caption() const { return FCaption; }
  void SetClientSize(int Width, int Height);
  void SetColor(TColor Value);
  TColor Color() const { return FColor; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  // Window icon from built-in pictures of several sizes.
  void SetIconFiles(const std::vector<std::string>& ResourcePaths);
  // The order in which Tab moves the focus among the window's controls, first to last.
  void SetTabOrder(const std::vector<TWinControl*>& Controls);
  // The control that holds the focus: it takes it now, or when the window next becomes active.
  void SetActiveControl(TWinControl* Control);
  // Shows the window in the middle of the screen.
  void ShowCentered();

protected:
  void changeEvent(QEvent* Event) override;
  bool focusNextPrevChild(bool Next) override;

private:
  std::string FCaption;
  std::vector<TWinControl*> FTabOrder;
  TColor FColor = clBtnFace;
  TModalResult FModalResult = 0;
};

using TForm = TCustomForm;
