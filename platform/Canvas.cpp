// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include "platform/Win1251.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

QColor ToQColor(TColor Color) {
  const TColor c = ColorToRGB(Color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TCanvas::TCanvas(QPainter& Painter) : FPainter(Painter) {
  FPainter.setRenderHint(QPainter::Antialiasing, false);
}

void TCanvas::FillSolid(const TRect& Rect, TColor Color) {
  if (Rect.IsEmpty()) return;
  FPainter.fillRect(QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top),
                    ToQColor(Color));
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  if (Pen.Style == psClear) {
    if (Brush.Style == bsSolid) FillSolid(Rect(X1, Y1, X2 - 1, Y2 - 1), Brush.Color);
    return;
  }
  if (Brush.Style == bsSolid) FillSolid(Rect(X1 + 1, Y1 + 1, X2 - 1, Y2 - 1), Brush.Color);
  FillSolid(Rect(X1, Y1, X2, Y1 + 1), Pen.Color);
  FillSolid(Rect(X1, Y2 - 1, X2, Y2), Pen.Color);
  FillSolid(Rect(X1, Y1, X1 + 1, Y2), Pen.Color);
  FillSolid(Rect(X2 - 1, Y1, X2, Y2), Pen.Color);
}

// Each corner is a quarter of the ellipse of the corner's width and height that passes through
// the centres of the corner box's outermost pixels; a pixel belongs to the shape when its centre
// lies inside or on it. The outline is every pixel of the shape with a side neighbour outside
// it, so it is closed and the four corners mirror each other. Drawn row by row, as runs of
// pixels, like the lines: Qt's aliased rounded rectangle is neither symmetric nor closed at these
// sizes.
void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight) {
  if (Pen.Style == psClear) {
    // Without a pen the shape is one pixel smaller to the right and at the bottom, as a
    // rectangle's fill is, and filled whole.
    --X2;
    --Y2;
  }
  if (X2 <= X1 || Y2 <= Y1) return;
  const int64_t w = X2 - X1, h = Y2 - Y1;
  // Twice the semi-axes, so that every distance below is a whole number; bounded so that
  // their squared products stay within 64 bits.
  const int64_t A = std::clamp<int64_t>(CornerWidth, 1, std::min<int64_t>(w, 1 << 15)) - 1;
  const int64_t B = std::clamp<int64_t>(CornerHeight, 1, std::min<int64_t>(h, 1 << 15)) - 1;
  // The first pixel of a row of the shape, counted from X1; the row's last pixel mirrors it.
  // Rows outside the rectangle have no pixel: their start is past the middle.
  auto rowStart = [&](int64_t Row) -> int64_t {
    if (Row < 0 || Row >= h) return w;
    const int64_t dy = std::max<int64_t>(0, std::max(B - 2 * Row, 2 * Row - 2 * (h - 1) + B));
    if (dy == 0 || A == 0) return 0;
    // The smallest x with (A - 2x)^2 B^2 + dy^2 A^2 <= A^2 B^2; past the ellipse's centre
    // column (2x >= A) every x is inside.
    auto inside = [&](int64_t X) {
      return 2 * X >= A || (A - 2 * X) * (A - 2 * X) * B * B + dy * dy * A * A <= A * A * B * B;
    };
    int64_t low = 0, high = (A + 1) / 2;
    while (low < high) {
      const int64_t mid = (low + high) / 2;
      if (inside(mid))
        high = mid;
      else
        low = mid + 1;
    }
    return low;
  };
  const QColor pen = ToQColor(Pen.Color), brush = ToQColor(Brush.Color);
  const bool outline = Pen.Style != psClear, fill = Brush.Style == bsSolid;
  auto run = [this](int64_t Left, int64_t Right, int Y, const QColor& Color) {
    if (Right > Left) FPainter.fillRect(QRect(int(Left), Y, int(Right - Left), 1), Color);
  };
  for (int64_t row = 0; row < h; ++row) {
    const int y = int(Y1 + row);
    const int64_t start = rowStart(row);
    const int64_t end = w - start;  // exclusive
    if (!outline) {
      if (fill) run(X1 + start, X1 + end, y, brush);
      continue;
    }
    // Outline pixels of this row: those beyond the row above or below it, and the two ends.
    const int64_t edge = std::min(std::max({start + 1, rowStart(row - 1), rowStart(row + 1)}),
                                  (start + end + 1) / 2);
    run(X1 + start, X1 + edge, y, pen);
    run(X1 + std::max(edge, end - (edge - start)), X1 + end, y, pen);
    if (fill) run(X1 + edge, X1 + end - (edge - start), y, brush);
  }
}

void TCanvas::MoveTo(int X, int Y) { FPenPos = TPoint{X, Y}; }

void TCanvas::LineTo(int X, int Y) {
  if (Pen.Style != psClear) {
    if (Pen.Width <= 1) {
      ThinLine(FPenPos.X, FPenPos.Y, X, Y, Pen.Color);
    } else {
      FPainter.save();
      QPen pen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      FPainter.setPen(pen);
      FPainter.drawLine(QPointF(FPenPos.X + 0.5, FPenPos.Y + 0.5), QPointF(X + 0.5, Y + 0.5));
      FPainter.restore();
    }
  }
  FPenPos = TPoint{X, Y};
}

// Steps from the start point towards the end point, drawing the start and never the end,
// whichever way the line runs.
void TCanvas::ThinLine(int X1, int Y1, int X2, int Y2, TColor Color) {
  const QColor qc = ToQColor(Color);
  if (Y1 == Y2) {
    const int left = X1 <= X2 ? X1 : X2 + 1;
    const int right = X1 <= X2 ? X2 : X1 + 1;
    if (right > left) FPainter.fillRect(QRect(left, Y1, right - left, 1), qc);
    return;
  }
  if (X1 == X2) {
    const int top = Y1 <= Y2 ? Y1 : Y2 + 1;
    const int bottom = Y1 <= Y2 ? Y2 : Y1 + 1;
    if (bottom > top) FPainter.fillRect(QRect(X1, top, 1, bottom - top), qc);
    return;
  }
  const int dx = std::abs(X2 - X1), dy = std::abs(Y2 - Y1);
  const int sx = X1 < X2 ? 1 : -1, sy = Y1 < Y2 ? 1 : -1;
  int err = dx - dy;
  int x = X1, y = Y1;
  while (x != X2 || y != Y2) {
    FPainter.fillRect(QRect(x, y, 1, 1), qc);
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

void TCanvas::SetPixel(int X, int Y, TColor Color) {
  FPainter.fillRect(QRect(X, Y, 1, 1), ToQColor(Color));
}

TSize TCanvas::TextExtent(const std::string& Text) {
  if (Text.size() > TDrawnText::kLongText) return TextExtent(TDrawnText(Text, std::string::npos));
  const QFontMetrics metrics(Font.ToQFont());
  return TSize{metrics.horizontalAdvance(Win1251ToUnicode(Text)), metrics.height()};
}

TSize TCanvas::TextExtent(const TDrawnText& Text) {
  const QFont font = Font.ToQFont();
  const int height = QFontMetrics(font).height();
  if (!Text.IsLong()) return TSize{TextWidth(Text, Text.Size()), height};
  return TSize{AdvancePixels(Text.Advance(Text.Size(), ByteAdvances(font))), height};
}

// A part of a long text is measured as Qt measures a text of that length.
int TCanvas::TextWidth(const TDrawnText& Text, size_t Count) {
  const QFont font = Font.ToQFont();
  Count = std::min(Count, Text.Size());
  if (Count <= TDrawnText::kLongText)
    return QFontMetrics(font).horizontalAdvance(Win1251ToUnicode(Text.Part(0, Count)));
  return AdvancePixels(Text.Advance(Count, ByteAdvances(font)));
}

int TCanvas::TextHeight(const std::string&) { return QFontMetrics(Font.ToQFont()).height(); }

void TCanvas::TextRect(const TRect& Clip, int X, int Y, const std::string& Text) {
  TextRect(Clip, X, Y, TDrawnText(Text, std::string::npos));
}

void TCanvas::TextRect(const TRect& Clip, int X, int Y, const TDrawnText& Text) {
  if (Brush.Style == bsSolid) FillSolid(Clip, Brush.Color);
  if (Clip.IsEmpty()) return;
  FPainter.save();
  FPainter.setClipRect(QRect(Clip.Left, Clip.Top, Clip.Right - Clip.Left, Clip.Bottom - Clip.Top),
                       Qt::IntersectClip);
  const QFont font = Font.ToQFont();
  FPainter.setFont(font);
  FPainter.setPen(ToQColor(Font.Color));
  const int baseline = Y + QFontMetrics(font).ascent();
  if (!Text.IsLong()) {
    FPainter.drawText(QPoint(X, baseline), Win1251ToUnicode(Text.Part(0, Text.Size())));
  } else {
    // Only the characters that reach into the clip rectangle are drawn, at their exact place,
    // with a few more on each side for glyphs that overhang their advance.
    const std::array<int64_t, 256>& advances = ByteAdvances(font);
    const int64_t clipLeft = int64_t(Clip.Left - X) * 64;
    const int64_t clipRight = int64_t(Clip.Right - X) * 64;
    if (clipRight <= 0 || clipLeft >= Text.Advance(Text.Size(), advances)) {
      FPainter.restore();
      return;
    }
    int64_t x = 0;
    size_t first = Text.IndexEndingPast(clipLeft, advances, &x);
    auto advance = [&](size_t I) { return advances[static_cast<unsigned char>(Text.At(I))]; };
    // Characters that advance by nothing (control characters) must not make the run endless.
    constexpr size_t kOverhang = 4, kLongestRun = 4096;
    size_t last = first;
    for (int64_t right = x; last < Text.Size() && last < first + kLongestRun && right < clipRight;
         ++last)
      right += advance(last);
    for (size_t extra = 0; extra < kOverhang && first > 0; ++extra) x -= advance(--first);
    last = std::min({Text.Size(), last + kOverhang, first + kLongestRun});
    FPainter.drawText(QPointF(X + x / 64.0, baseline),
                      Win1251ToUnicode(Text.Part(first, last - first)));
  }
  FPainter.restore();
}

void TCanvas::DrawFocusRect(const TRect& Rect) {
  if (Rect.IsEmpty()) return;
  FPainter.save();
  FPainter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  const QBrush dots(Qt::white, Qt::Dense4Pattern);
  const int w = Rect.Right - Rect.Left, h = Rect.Bottom - Rect.Top;
  FPainter.fillRect(QRect(Rect.Left, Rect.Top, w, 1), dots);
  if (h > 1) FPainter.fillRect(QRect(Rect.Left, Rect.Bottom - 1, w, 1), dots);
  if (h > 2) {
    FPainter.fillRect(QRect(Rect.Left, Rect.Top + 1, 1, h - 2), dots);
    if (w > 1) FPainter.fillRect(QRect(Rect.Right - 1, Rect.Top + 1, 1, h - 2), dots);
  }
  FPainter.restore();
}
