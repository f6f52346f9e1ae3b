#pragma once

#include "platform/Types.h"

#include <QWidget>
#include <string>

using TModalResult = int32_t;

// A top-level window with a fixed single border, a caption bar with the system menu and the
// minimize box only, and a client area of a fixed size.
class TCustomForm : public QWidget {
  Q_OBJECT

public:
  explicit TCustomForm(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  std::string Caption() const { return FCaption; }
  void SetClientSize(int width, int height);
  void SetColor(TColor color);
  TColor Color() const { return FColor; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult result) { FModalResult = result; }
  // Window icon from built-in pictures of several sizes.
  void SetIconFiles(const QStringList& resourcePaths);
  // Shows the window in the middle of the screen.
  void ShowCentered();

protected:
  void changeEvent(QEvent* event) override;

private:
  std::string FCaption;
  TColor FColor = clBtnFace;
  TModalResult FModalResult = 0;
};

using TForm = TCustomForm;
