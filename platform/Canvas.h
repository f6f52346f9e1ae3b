// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Font.h"
#include "platform/TextLayout.h"
#include "platform/Types.h"

#include <QColor>
#include <string>

class QPainter;

enum TPenStyle { psSolid, psClear };
enum TPenMode { pmCopy };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

// Drawing on a control during its paint, with exact pixel coverage: fills and rectangles cover
// Left..Right-1 and Top..Bottom-1, lines leave out their end point.
class TCanvas {
public:
  // Long texts are laid out through the given cache, which a control keeps from paint to
  // paint; without one the canvas keeps its own for its lifetime.
  explicit TCanvas(QPainter& Painter, TTextLayoutCache* Layouts = nullptr);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  void FillSolid(const TRect& Rect, TColor Color);  // brush untouched
  void Rectangle(int X1, int Y1, int X2, int Y2);
  void RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight);
  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);
  void SetPixel(int X, int Y, TColor Color);
  TSize TextExtent(const std::string& Text);
  int TextWidth(const std::string& Text) { return TextExtent(Text).cx; }
  int TextHeight(const std::string& Text);
  void TextRect(const TRect& Clip, int X, int Y, const std::string& Text);
  void DrawFocusRect(const TRect& Rect);

private:
  void ThinLine(int X1, int Y1, int X2, int Y2, TColor Color);

  QPainter& FPainter;
  TPoint FPenPos;
  TTextLayoutCache FOwnLayouts;
  TTextLayoutCache& FLayouts;
};

// The QColor of a colour, system colours resolved now.
QColor ToQColor(TColor Color);
