#include "platform/Canvas.h"

#include "platform/Win1251.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

// Texts longer than this are measured and drawn in chunks, and their chunk positions are
// remembered: an answer line may be megabytes long, and laying it out whole on every paint
// would freeze the window.
constexpr size_t kLongText = 4096;
constexpr size_t kChunk = 1024;

struct TLongTextLayout {
  QString FontKey;
  size_t Hash = 0;
  size_t Size = 0;
  std::vector<int> ChunkStart;  // x of each chunk from the text's start
  int Width = 0;
};

const TLongTextLayout& LongTextLayout(const QFont& font, const std::string& text) {
  static std::array<TLongTextLayout, 4> cache;
  static size_t next = 0;
  const QString key = font.key();
  const size_t hash = qHashBits(text.data(), text.size());
  for (const TLongTextLayout& entry : cache) {
    if (entry.Size == text.size() && entry.Hash == hash && entry.FontKey == key) return entry;
  }
  TLongTextLayout& entry = cache[next];
  next = (next + 1) % cache.size();
  entry.FontKey = key;
  entry.Hash = hash;
  entry.Size = text.size();
  entry.ChunkStart.clear();
  const QFontMetrics metrics(font);
  int x = 0;
  for (size_t i = 0; i < text.size(); i += kChunk) {
    entry.ChunkStart.push_back(x);
    x += metrics.horizontalAdvance(Win1251ToUnicode(text.substr(i, kChunk)));
  }
  entry.Width = x;
  return entry;
}

}  // namespace

QColor ToQColor(TColor color) {
  const TColor c = ColorToRGB(color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TCanvas::TCanvas(QPainter& painter) : FPainter(painter) {
  FPainter.setRenderHint(QPainter::Antialiasing, false);
}

void TCanvas::FillRect(const TRect& rect) { FillSolid(rect, Brush.Color); }

void TCanvas::FillSolid(const TRect& rect, TColor color) {
  if (rect.IsEmpty()) return;
  FPainter.fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
                    ToQColor(color));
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

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int cornerWidth, int cornerHeight) {
  if (X2 <= X1 || Y2 <= Y1) return;
  FPainter.save();
  if (Pen.Style == psClear) {
    FPainter.setPen(Qt::NoPen);
  } else {
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(0);
    FPainter.setPen(pen);
  }
  if (Brush.Style == bsSolid)
    FPainter.setBrush(ToQColor(Brush.Color));
  else
    FPainter.setBrush(Qt::NoBrush);
  FPainter.drawRoundedRect(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1), cornerWidth / 2.0,
                           cornerHeight / 2.0);
  FPainter.restore();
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
void TCanvas::ThinLine(int X1, int Y1, int X2, int Y2, TColor color) {
  const QColor qc = ToQColor(color);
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

void TCanvas::SetPixel(int X, int Y, TColor color) {
  FPainter.fillRect(QRect(X, Y, 1, 1), ToQColor(color));
}

TSize TCanvas::TextExtent(const std::string& text) {
  const QFont font = Font.ToQFont();
  const QFontMetrics metrics(font);
  if (text.size() > kLongText) return TSize{LongTextLayout(font, text).Width, metrics.height()};
  return TSize{metrics.horizontalAdvance(Win1251ToUnicode(text)), metrics.height()};
}

int TCanvas::TextHeight(const std::string&) { return QFontMetrics(Font.ToQFont()).height(); }

void TCanvas::TextRect(const TRect& clip, int X, int Y, const std::string& text) {
  if (Brush.Style == bsSolid) FillSolid(clip, Brush.Color);
  if (clip.IsEmpty()) return;
  FPainter.save();
  FPainter.setClipRect(QRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top),
                       Qt::IntersectClip);
  const QFont font = Font.ToQFont();
  FPainter.setFont(font);
  FPainter.setPen(ToQColor(Font.Color));
  const int baseline = Y + QFontMetrics(font).ascent();
  if (text.size() <= kLongText) {
    FPainter.drawText(QPoint(X, baseline), Win1251ToUnicode(text));
  } else {
    // Only the chunks that reach into the clip rectangle are drawn.
    const TLongTextLayout& layout = LongTextLayout(font, text);
    for (size_t c = 0; c < layout.ChunkStart.size(); ++c) {
      const int left = X + layout.ChunkStart[c];
      const int right =
          X + (c + 1 < layout.ChunkStart.size() ? layout.ChunkStart[c + 1] : layout.Width);
      if (right < clip.Left || left >= clip.Right) continue;
      FPainter.drawText(QPoint(left, baseline), Win1251ToUnicode(text.substr(c * kChunk, kChunk)));
    }
  }
  FPainter.restore();
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  FPainter.save();
  FPainter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  const QBrush dots(Qt::white, Qt::Dense4Pattern);
  const int w = rect.Right - rect.Left, h = rect.Bottom - rect.Top;
  FPainter.fillRect(QRect(rect.Left, rect.Top, w, 1), dots);
  if (h > 1) FPainter.fillRect(QRect(rect.Left, rect.Bottom - 1, w, 1), dots);
  if (h > 2) {
    FPainter.fillRect(QRect(rect.Left, rect.Top + 1, 1, h - 2), dots);
    if (w > 1) FPainter.fillRect(QRect(rect.Right - 1, rect.Top + 1, 1, h - 2), dots);
  }
  FPainter.restore();
}
