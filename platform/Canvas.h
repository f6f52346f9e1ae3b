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
  explicit TCanvas(QPainter& Painter);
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
  // The same for a caption as drawn, and the width of its first Count bytes. A long one is
  // measured from its counts and only the part inside the clip is drawn, with the same pixels
  // as the whole text would give.
  TSize TextExtent(const TDrawnText& Text);
  int TextWidth(const TDrawnText& Text, size_t Count);
  void TextRect(const TRect& Clip, int X, int Y, const TDrawnText& Text);
  void DrawFocusRect(const TRect& Rect);

private:
  void ThinLine(int X1, int Y1, int X2, int Y2, TColor Color);

  QPainter& FPainter;
  TPoint FPenPos;
};

// The QColor of a colour, system colours resolved now.
QColor ToQColor(TColor Color);
