#pragma once

#include "platform/Font.h"

#include <QWidget>
#include <string>

// A transparent line of text drawn from the control's top-left corner.
class TLabel : public QWidget {
  Q_OBJECT

public:
  explicit TLabel(TWinControl* parent);

  void SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
  }
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return FCaption; }
  TFont& Font() { return FFont; }
  void SetVisible(bool visible) { setVisible(visible); }
  bool Visible() const { return isVisible(); }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::string FCaption;
  TFont FFont;
};
