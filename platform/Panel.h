#pragma once

#include "platform/Font.h"
#include "platform/Types.h"

#include <QWidget>
#include <string>

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A panel with an outer and an inner bevel and its caption centred in both directions. As with
// the system's visual styles on, it fills no background of its own: what lies beneath shows
// inside its bevels.
class TPanel : public QWidget {
  Q_OBJECT

public:
  explicit TPanel(TWinControl* parent);

  void SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
  }
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return FCaption; }
  // The font's attributes take effect at the next paint.
  TFont& Font() { return FFont; }
  void SetColor(TColor color) { FColor = color; }
  TColor Color() const { return FColor; }
  void SetBevels(TBevelCut outer, TBevelCut inner, int width);
  void SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus); }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::string FCaption;
  TFont FFont;
  TColor FColor = clBtnFace;
  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  int FBevelWidth = 1;
};
