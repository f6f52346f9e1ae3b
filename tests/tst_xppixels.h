// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixel helpers shared by the tests of the XP-style controls: an expected image built from the
// drawing rules, the colour rule of gradient bands, ways to read what a control drew, and the
// metrics of the captions' font.
#include "platform/CustomControl.h"
#include "platform/Font.h"
#include "platform/Types.h"
#include "platform/Win1251.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

inline QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }
inline QRgb Rgb(TColor color) {
  const TColor c = ColorToRGB(color);
  return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The failure text for one pixel: where it is, the colour wanted and the colour found.
inline QString PixelMismatch(int x, int y, QRgb want, QRgb got) {
  return QStringLiteral("(%1, %2): expected (%3, %4, %5), got (%6, %7, %8)")
      .arg(x)
      .arg(y)
      .arg(qRed(want))
      .arg(qGreen(want))
      .arg(qBlue(want))
      .arg(qRed(got))
      .arg(qGreen(got))
      .arg(qBlue(got));
}

// The colour of each line (row or column, from the top or left) of a gradient over Extent
// lines: N = max(2, min(Steps, Extent)) bands of Extent div N lines, band i being
// Near + round(i * d / (N - 1)) with halves away from zero, and the remaining lines Far.
inline std::vector<QRgb> GradientLines(int extent, int steps, QRgb nearColor, QRgb farColor) {
  const int n = std::max(2, std::min(steps, extent));
  const int band = extent / n;
  auto channel = [n](int from, int to, int i) {
    return from + static_cast<int>(std::round(double(i) * (to - from) / (n - 1)));
  };
  std::vector<QRgb> lines(static_cast<size_t>(extent), farColor);
  for (int i = 0; i < n && band > 0; ++i) {
    const QRgb c = qRgb(channel(qRed(nearColor), qRed(farColor), i),
                        channel(qGreen(nearColor), qGreen(farColor), i),
                        channel(qBlue(nearColor), qBlue(farColor), i));
    for (int k = i * band; k < (i + 1) * band; ++k) lines[static_cast<size_t>(k)] = c;
  }
  return lines;
}

// An expected picture of a control: pixels never set, or set unknown, are not compared.
class TPixelMap {
public:
  TPixelMap(int width, int height) : FImage(width, height, QImage::Format_ARGB32) {
    FImage.fill(Qt::transparent);
  }

  int Width() const { return FImage.width(); }
  int Height() const { return FImage.height(); }

  void Set(int x, int y, QRgb color) {
    if (FImage.rect().contains(x, y)) FImage.setPixel(x, y, color | 0xFF000000u);
  }
  // Left..Right-1, Top..Bottom-1, as the canvas fills.
  void Fill(int left, int top, int right, int bottom, QRgb color) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) Set(x, y, color);
  }
  void Unknown(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (FImage.rect().contains(x, y)) FImage.setPixel(x, y, 0);
  }
  // The outline of a rectangle: columns Left and Right-1, rows Top and Bottom-1.
  void Frame(int left, int top, int right, int bottom, QRgb color) {
    Fill(left, top, right, top + 1, color);
    Fill(left, bottom - 1, right, bottom, color);
    Fill(left, top, left + 1, bottom, color);
    Fill(right - 1, top, right, bottom, color);
  }
  // The outline of a rectangle whose corners are rounded by the window system's own rule:
  // the sides are exact, a square of Corner pixels at each corner is left unchecked.
  void RoundFrame(int left, int top, int right, int bottom, int corner, QRgb color) {
    Frame(left, top, right, bottom, color);
    UnknownCorners(left, top, right, bottom, corner);
  }
  void UnknownCorners(int left, int top, int right, int bottom, int corner) {
    Unknown(left, top, left + corner, top + corner);
    Unknown(right - corner, top, right, top + corner);
    Unknown(left, bottom - corner, left + corner, bottom);
    Unknown(right - corner, bottom - corner, right, bottom);
  }
  // Rows Top..Bottom-1 of the columns Left..Right-1 in the colours of Lines, one a row.
  void Rows(int left, int top, int right, const std::vector<QRgb>& lines) {
    for (size_t i = 0; i < lines.size(); ++i)
      Fill(left, top + int(i), right, top + int(i) + 1, lines[i]);
  }

  // Empty when every known pixel matches, else the first that does not.
  QString Mismatch(const QImage& actual) const {
    if (actual.size() != FImage.size()) return QStringLiteral("size differs");
    for (int y = 0; y < FImage.height(); ++y)
      for (int x = 0; x < FImage.width(); ++x) {
        const QRgb want = FImage.pixel(x, y);
        if (qAlpha(want) == 0) continue;
        const QRgb got = actual.pixel(x, y);
        if ((got & 0xFFFFFFu) != (want & 0xFFFFFFu)) return PixelMismatch(x, y, want, got);
      }
    return {};
  }

private:
  QImage FImage;
};

// What a paint of the control draws, on an image of its size.
inline QImage PaintedImage(TCustomControl& control) {
  QImage image(control.width(), control.height(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  control.PaintTo(painter);
  return image;
}

// What the screen shows of a widget, read without painting it.
inline QImage ScreenImage(QWidget& widget) {
  QWidget* top = widget.window();
  const QPoint at = widget.mapTo(top, QPoint(0, 0));
  return top->screen()
      ->grabWindow(top->winId(), at.x(), at.y(), widget.width(), widget.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels in which two pictures differ (null when they are equal).
inline QRect Difference(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu)) box |= QRect(x, y, 1, 1);
  return box;
}

// The centre of a widget in the coordinates of its window, for QTest's QWindow overloads.
inline QPoint InWindow(QWidget& widget, QPoint local = QPoint(-1, -1)) {
  if (local == QPoint(-1, -1)) local = widget.rect().center();
  return widget.mapTo(widget.window(), local);
}

// The width and height of a caption in the controls' default font.
inline int TextWidth(const std::string& text) {
  return QFontMetrics(TFont().ToQFont()).horizontalAdvance(Win1251ToUnicode(text));
}
inline int TextHeight() { return QFontMetrics(TFont().ToQFont()).height(); }

// Empty when the pixels that the focus changed all lie on the outline of Frame and each of its
// four sides within the image has some of them, else what is wrong. A side can lie past the
// control's edge where a wide caption in a stand-in font pushes it there.
inline QString FocusFrameMismatch(const QImage& unfocused, const QImage& focused,
                                  const QRect& frame) {
  int sides[4] = {};
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x) {
      if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
      const bool border = frame.contains(x, y) && (x == frame.left() || x == frame.right() ||
                                                   y == frame.top() || y == frame.bottom());
      if (!border) return QStringLiteral("(%1, %2) changed").arg(x).arg(y);
      sides[0] += y == frame.top();
      sides[1] += y == frame.bottom();
      sides[2] += x == frame.left();
      sides[3] += x == frame.right();
    }
  const char* names[4] = {"top", "bottom", "left", "right"};
  const bool inside[4] = {frame.top() >= 0, frame.bottom() < focused.height(), frame.left() >= 0,
                          frame.right() < focused.width()};
  for (int i = 0; i < 4; ++i)
    if (inside[i] && sides[i] == 0)
      return QStringLiteral("the %1 side did not change").arg(names[i]);
  return {};
}
