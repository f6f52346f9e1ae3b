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
  explicit TCanvas(QPainter& painter, TTextLayoutCache* layouts = nullptr);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  void FillSolid(const TRect& rect, TColor color);  // brush untouched
  void Rectangle(int X1, int Y1, int X2, int Y2);
  void RoundRect(int X1, int Y1, int X2, int Y2, int cornerWidth, int cornerHeight);
  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);
  void SetPixel(int X, int Y, TColor color);
  TSize TextExtent(const std::string& text);
  int TextWidth(const std::string& text) { return TextExtent(text).cx; }
  int TextHeight(const std::string& text);
  void TextRect(const TRect& clip, int X, int Y, const std::string& text);
  void DrawFocusRect(const TRect& rect);

private:
  void ThinLine(int X1, int Y1, int X2, int Y2, TColor color);

  QPainter& FPainter;
  TPoint FPenPos;
  TTextLayoutCache FOwnLayouts;
  TTextLayoutCache& FLayouts;
};

// The QColor of a colour, system colours resolved now.
QColor ToQColor(TColor color);
