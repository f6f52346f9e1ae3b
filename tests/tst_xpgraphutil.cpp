// SPDX-License-Identifier: GPL-3.0-or-later
// The banded gradient fill and the canvas operations the XP-style controls are drawn with,
// painted on images and compared pixel by pixel.
#include "controls/XPGraphUtil.h"
#include "platform/Canvas.h"
#include "tst_xppixels.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>
#include <functional>

using TDraw = std::function<void(TCanvas&)>;
// Both macros let the types travel in a QVariant, which is how QTest::addColumn stores a value and
// QFETCH takes it out again.
Q_DECLARE_METATYPE(TRect)
Q_DECLARE_METATYPE(TDraw)

namespace {

// The background of the blank images. No expected colour in the tables equals it, so a pixel that
// still holds it was not painted.
const QRgb kUntouched = qRgb(1, 2, 3);

// A list of line colours written as runs of equal lines.
QList<QRgb> Runs(std::initializer_list<std::pair<int, QRgb>> runs) {
  // The runs are unrolled in order: {{2, A}, {1, B}} becomes A, A, B. A test can then look up a
  // line's colour by its index.
  QList<QRgb> lines;
  for (const auto& [count, color] : runs)
    for (int i = 0; i < count; ++i) lines.append(color);
  return lines;
}

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so without this fill the comparisons with kUntouched
  // would mean nothing.
  image.fill(kUntouched);
  return image;
}

// A picture in which every pixel has a colour of its own, so that any change shows.
QImage Patterned(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // Red comes from x and green from y. As 9 and 13 are odd, their multiples modulo 256 do not
  // repeat within 256 columns or rows, so no two pixels are alike up to that size.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 9, y * 13, (x * y) & 0xFF));
  return image;
}

// QRect::right() and bottom() name the last pixel inside, so the border is one pixel wide and
// belongs to the rectangle.
bool OnBorder(const QRect& r, int x, int y) {
  return r.contains(x, y) && (x == r.left() || x == r.right() || y == r.top() || y == r.bottom());
}

}  // namespace

// Qt Test runs the private slots; one ending in _data fills a table, and the slot of the same name
// without that ending then runs once for each row. The tests share no members: each paints on its
// own image through a TCanvas wrapped around a QPainter and then checks the pixels.
class TestXPGraphUtil : public QObject {
  Q_OBJECT

private slots:
  void gradientFill_data();
  void gradientFill();
  void systemColorsAreResolvedWhenDrawn();
  void canvasCoverage_data();
  void canvasCoverage();
  void clearBrushTextDrawsOnlyGlyphs();
  void roundRectCorners_data();
  void roundRectCorners();
  void focusRectInvertsItsBorderAndTwiceRestores();
  void longTextIsMeasuredWholeAndDrawnOnlyInsideItsClip();
};

// "lines" holds the expected colours from the top or left edge onwards, whatever the direction,
// and needs one entry for each row or column of the rectangle. An empty list means that nothing
// may be painted. Values go in with exactly the column's type, hence the int() around the
// directions.
void TestXPGraphUtil::gradientFill_data() {
  QTest::addColumn<TRect>("rect");
  QTest::addColumn<uint>("start");
  QTest::addColumn<uint>("end");
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("steps");
  QTest::addColumn<QList<QRgb>>("lines");
  QTest::addColumn<bool>("penMadeSolid");

  const TColor light = ColorRGB(253, 253, 253), lilac = ColorRGB(205, 204, 223);
  // 23 - 4 = 19 rows in 9 bands give 2 rows a band and 1 left over, which repeats the last band.
  // Both end colours are reached exactly, so a channel changes in 8 steps: red falls by 48 / 8 = 6
  // a band.
  QTest::newRow("9 bands of 2 rows and a remainder")
      << Rect(4, 4, 251, 23) << light << lilac << int(gdTopToBottom) << 9
      << Runs({{2, Rgb(253, 253, 253)},
               {2, Rgb(247, 247, 249)},
               {2, Rgb(241, 241, 245)},
               {2, Rgb(235, 235, 242)},
               {2, Rgb(229, 228, 238)},
               {2, Rgb(223, 222, 234)},
               {2, Rgb(217, 216, 230)},
               {2, Rgb(211, 210, 227)},
               {2, Rgb(205, 204, 223)},
               {1, Rgb(205, 204, 223)}})
      << true;
  // 19 rows in 13 bands give 1 row each and 6 left over, at the bottom here too, where the start
  // colour lies. Halves are rounded away from the colour of the first line: green in the seventh
  // row is 204 + 49 * 6 / 12 = 228.5, expected as 229, while the table row above counts down from
  // 253 to 228.5 and expects 228.
  QTest::newRow("13 steps bottom to top, 6 rows of remainder")
      << Rect(4, 4, 251, 23) << light << lilac << int(gdBottomToTop) << 13
      << Runs({{1, Rgb(205, 204, 223)},
               {1, Rgb(209, 208, 226)},
               {1, Rgb(213, 212, 228)},
               {1, Rgb(217, 216, 231)},
               {1, Rgb(221, 220, 233)},
               {1, Rgb(225, 224, 236)},
               {1, Rgb(229, 229, 238)},
               {1, Rgb(233, 233, 241)},
               {1, Rgb(237, 237, 243)},
               {1, Rgb(241, 241, 246)},
               {1, Rgb(245, 245, 248)},
               {1, Rgb(249, 249, 251)},
               {1, Rgb(253, 253, 253)},
               {6, Rgb(253, 253, 253)}})
      << true;

  const TColor grey = ColorRGB(220, 220, 215);
  // 14 lines hold 10 bands of one line and 4 left over. Red rises by 35 / 9 a band: 220, 223.9,
  // 227.8 and so on, rounded to 220, 224, 228. The same list serves the vertical and the
  // horizontal case.
  const QList<QRgb> ramp14 = Runs({{1, Rgb(220, 220, 215)},
                                   {1, Rgb(224, 224, 219)},
                                   {1, Rgb(228, 228, 224)},
                                   {1, Rgb(232, 232, 228)},
                                   {1, Rgb(236, 236, 233)},
                                   {1, Rgb(239, 239, 237)},
                                   {1, Rgb(243, 243, 242)},
                                   {1, Rgb(247, 247, 246)},
                                   {1, Rgb(251, 251, 251)},
                                   {1, Rgb(255, 255, 255)},
                                   {4, Rgb(255, 255, 255)}});
  QTest::newRow("14 rows, 10 steps")
      << Rect(1, 1, 15, 15) << grey << clWhite << int(gdTopToBottom) << 10 << ramp14 << true;
  // The rectangle is 14 wide but only 7 high, so a fill that took its band size from the wrong
  // side would not match.
  QTest::newRow("14 columns, 10 steps, left to right")
      << Rect(3, 2, 17, 9) << grey << clWhite << int(gdLeftToRight) << 10 << ramp14 << true;
  // Reversed, the remainder still lies at the right, now in the start colour.
  QTest::newRow("14 columns, 10 steps, right to left")
      << Rect(3, 2, 17, 9) << grey << clWhite << int(gdRightToLeft) << 10
      << Runs({{1, Rgb(255, 255, 255)},
               {1, Rgb(251, 251, 251)},
               {1, Rgb(247, 247, 246)},
               {1, Rgb(243, 243, 242)},
               {1, Rgb(239, 239, 237)},
               {1, Rgb(236, 236, 233)},
               {1, Rgb(232, 232, 228)},
               {1, Rgb(228, 228, 224)},
               {1, Rgb(224, 224, 219)},
               {1, Rgb(220, 220, 215)},
               {4, Rgb(220, 220, 215)}})
      << true;
  // The 200 steps are cut down to the 5 rows, and the colours are spread over those 5: green falls
  // by 100 / 4 = 25 a row.
  QTest::newRow("more steps than rows: one band a row")
      << Rect(0, 0, 6, 5) << ColorRGB(0, 100, 200) << ColorRGB(40, 0, 255) << int(gdTopToBottom)
      << 200
      << Runs({{1, Rgb(0, 100, 200)},
               {1, Rgb(10, 75, 214)},
               {1, Rgb(20, 50, 228)},
               {1, Rgb(30, 25, 241)},
               {1, Rgb(40, 0, 255)}})
      << true;
  // A single row leaves no second band to blend towards. It gets the colour that a taller area
  // shows in its bottom row: the end colour here, the start colour when the direction is reversed,
  // even though 5 or 2 steps were asked for.
  QTest::newRow("one row top to bottom is the end colour")
      << Rect(2, 7, 30, 8) << clRed << clNavy << int(gdTopToBottom) << 5
      << Runs({{1, Rgb(0, 0, 128)}}) << true;
  QTest::newRow("one row bottom to top is the start colour")
      << Rect(2, 7, 30, 8) << clRed << clNavy << int(gdBottomToTop) << 2
      << Runs({{1, Rgb(255, 0, 0)}}) << true;

  // Fewer than two steps give a plain fill in the start colour in all four directions, 11 - 5 = 6
  // lines deep. The pen is left alone on this path, hence the false in these rows.
  const QList<QRgb> red6 = Runs({{6, Rgb(255, 0, 0)}});
  QTest::newRow("steps 0 top to bottom")
      << Rect(5, 5, 11, 11) << clRed << clNavy << int(gdTopToBottom) << 0 << red6 << false;
  QTest::newRow("steps 1 bottom to top")
      << Rect(5, 5, 11, 11) << clRed << clNavy << int(gdBottomToTop) << 1 << red6 << false;
  QTest::newRow("steps 0 left to right")
      << Rect(5, 5, 11, 11) << clRed << clNavy << int(gdLeftToRight) << 0 << red6 << false;
  QTest::newRow("steps 1 right to left")
      << Rect(5, 5, 11, 11) << clRed << clNavy << int(gdRightToLeft) << 1 << red6 << false;

  // An empty area has to leave the pen as it was too, although 9 steps would otherwise ask for
  // bands.
  QTest::newRow("zero height draws nothing")
      << Rect(5, 5, 50, 5) << clRed << clNavy << int(gdTopToBottom) << 9 << QList<QRgb>() << false;
  // Left lies beyond Right here. With 0 steps this covers the plain fill, where the row before
  // covers the banded one.
  QTest::newRow("negative width draws nothing")
      << Rect(50, 5, 10, 20) << clRed << clNavy << int(gdLeftToRight) << 0 << QList<QRgb>()
      << false;
}

void TestXPGraphUtil::gradientFill() {
  QFETCH(TRect, rect);
  QFETCH(uint, start);
  QFETCH(uint, end);
  QFETCH(int, direction);
  QFETCH(int, steps);
  QFETCH(QList<QRgb>, lines);
  QFETCH(bool, penMadeSolid);

  // Larger than every rectangle in the table, which reach to 251 and 23 at most, so painting
  // beyond the right or bottom edge shows up.
  QImage image = Blank(260, 30);
  // Pen and brush both start out clear, so the fill cannot rely on the caller having chosen a
  // visible style. The unusual width, colours and font height make a changed setting easy to
  // notice.
  const TPen penBefore{clLime, 3, psClear, pmCopy};
  const TBrush brushBefore{clGray, bsClear};
  TFont fontBefore;
  fontBefore.Height = 23;
  {
    // This scope ends the painter before the pixels are read. The canvas, declared after the
    // painter it draws through, is destroyed first.
    QPainter painter(&image);
    TCanvas canvas(painter);
    canvas.Pen = penBefore;
    canvas.Brush = brushBefore;
    canvas.Font = fontBefore;
    // The step count is passed as a uint8_t, so table values must stay within 0 to 255 or they
    // would wrap round.
    GradientFill(canvas, rect, start, end, TGradientDirection(direction), uint8_t(steps));
    QCOMPARE(canvas.Pen.Style, penMadeSolid ? psSolid : psClear);
    QCOMPARE(canvas.Pen.Mode, pmCopy);
    // After a banded fill only the pen's style and mode are pinned down; its colour and width may
    // differ from what the caller had set.
    if (!penMadeSolid) {
      QCOMPARE(canvas.Pen.Color, penBefore.Color);
      QCOMPARE(canvas.Pen.Width, penBefore.Width);
    }
    QCOMPARE(canvas.Brush.Color, brushBefore.Color);
    QCOMPARE(canvas.Brush.Style, brushBefore.Style);
    QVERIFY(canvas.Font == fontBefore);
  }

  const bool vertical = direction == gdTopToBottom || direction == gdBottomToTop;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Right and Bottom are exclusive. A rectangle with no width or height, or a negative one,
      // therefore has no inside, and the whole image must be untouched.
      const bool inside =
          !lines.isEmpty() && x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
      // The line is counted from the rectangle's own edge: with Top = 4, image row 6 is compared
      // with lines.at(2).
      const QRgb want = inside ? lines.at(vertical ? y - rect.Top : x - rect.Left) : kUntouched;
      if (image.pixel(x, y) != want) {
        const QRgb got = image.pixel(x, y);
        QFAIL(qPrintable(PixelMismatch(x, y, want, got)));
      }
    }
  }
}

// The button face colour is read from the palette at the moment of drawing, in the gradient
// and in the plain fill of fewer than two steps alike.
void TestXPGraphUtil::systemColorsAreResolvedWhenDrawn() {
  const QPalette saved = QApplication::palette();
  auto paintWithFace = [](QRgb face) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(face));
    QApplication::setPalette(palette);
    QImage image = Blank(4, 6);
    QPainter painter(&image);
    TCanvas canvas(painter);
    // Three strips of two rows lie below each other: top to bottom, bottom to top, and the plain
    // fill. Two steps over two rows make each row exactly one end colour, so the face colour can
    // be compared without any blending.
    GradientFill(canvas, Rect(0, 0, 4, 2), clBtnFace, clWhite, gdTopToBottom, 2);
    GradientFill(canvas, Rect(0, 2, 4, 4), clBtnFace, clWhite, gdBottomToTop, 2);
    GradientFill(canvas, Rect(0, 4, 4, 6), clBtnFace, clWhite, gdTopToBottom, 1);
    return image;
  };
  // Two different faces are tried in turn, because a colour remembered from the first drawing
  // would only be noticed in the second.
  for (const QRgb face : {qRgb(12, 34, 56), qRgb(200, 90, 10)}) {
    const QImage image = paintWithFace(face);
    QCOMPARE(image.pixel(1, 0), face);
    QCOMPARE(image.pixel(1, 1), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(1, 2), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(1, 3), face);
    QCOMPARE(image.pixel(1, 4), face);
    QCOMPARE(image.pixel(1, 5), face);
  }
  QApplication::setPalette(saved);
}

// Each row pairs a drawing in red with the rectangles it must cover. These may overlap, as the
// corners of an outline do, since only their union counts.
void TestXPGraphUtil::canvasCoverage_data() {
  QTest::addColumn<TDraw>("draw");
  QTest::addColumn<QList<QRect>>("covered");

  // The coordinates are captured by value because the returned function is stored in the table and
  // runs long after this call has ended.
  auto line = [](int x1, int y1, int x2, int y2) {
    return TDraw([=](TCanvas& c) {
      c.Pen = TPen{clRed};
      c.MoveTo(x1, y1);
      c.LineTo(x2, y2);
    });
  };
  // From x = 2 to x = 6 the pixels 2, 3, 4 and 5 are drawn: the start belongs to the line and the
  // end does not.
  QTest::newRow("line to the right leaves out its end")
      << line(2, 3, 6, 3) << QList<QRect>{QRect(2, 3, 4, 1)};
  // The same two points in the other order cover 6, 5, 4 and 3. Which pixel is left out depends on
  // the direction of drawing, so swapping the ends of a line moves it by one pixel.
  QTest::newRow("line to the left leaves out its end")
      << line(6, 3, 2, 3) << QList<QRect>{QRect(3, 3, 4, 1)};
  QTest::newRow("line downwards leaves out its end")
      << line(4, 1, 4, 5) << QList<QRect>{QRect(4, 1, 1, 4)};
  QTest::newRow("line upwards leaves out its end")
      << line(9, 8, 9, 2) << QList<QRect>{QRect(9, 3, 1, 6)};
  QTest::newRow("diagonal line leaves out its end")
      << line(1, 1, 4, 4) << QList<QRect>{QRect(1, 1, 1, 1), QRect(2, 2, 1, 1), QRect(3, 3, 1, 1)};
  QTest::newRow("line to its own start draws nothing") << line(5, 5, 5, 5) << QList<QRect>{};
  QTest::newRow("clear pen draws no line") << TDraw([](TCanvas& c) {
    c.Pen = TPen{clRed, 1, psClear};
    c.MoveTo(1, 1);
    c.LineTo(8, 1);
  }) << QList<QRect>{};

  // The right and bottom coordinates are exclusive, so the outline of (2, 3, 8, 7) runs through
  // column 7 and row 6.
  QTest::newRow("rectangle outline with clear brush") << TDraw([](TCanvas& c) {
    c.Pen = TPen{clRed};
    c.Brush.Style = bsClear;
    c.Rectangle(2, 3, 8, 7);
  }) << QList<QRect>{QRect(2, 3, 6, 1), QRect(2, 6, 6, 1), QRect(2, 3, 1, 4), QRect(7, 3, 1, 4)};
  // A clear pen does not let the fill grow into the outline's place. The right column and bottom
  // row stay free, leaving 5 by 3 pixels of the 6 by 4.
  QTest::newRow("rectangle without outline fills one pixel short") << TDraw([](TCanvas& c) {
    c.Pen.Style = psClear;
    c.Brush = TBrush{clRed, bsSolid};
    c.Rectangle(2, 3, 8, 7);
  }) << QList<QRect>{QRect(2, 3, 5, 3)};
  QTest::newRow("solid fill") << TDraw([](TCanvas& c) { c.FillSolid(Rect(1, 2, 4, 9), clRed); })
                              << QList<QRect>{QRect(1, 2, 3, 7)};
  QTest::newRow("pixel") << TDraw([](TCanvas& c) { c.SetPixel(6, 4, clRed); })
                         << QList<QRect>{QRect(6, 4, 1, 1)};
  QTest::newRow("text rectangle with solid brush fills its clip") << TDraw([](TCanvas& c) {
    c.Brush = TBrush{clRed, bsSolid};
    c.TextRect(Rect(3, 2, 9, 6), 3, 2, "");
  }) << QList<QRect>{QRect(3, 2, 6, 4)};
}

void TestXPGraphUtil::canvasCoverage() {
  QFETCH(TDraw, draw);
  QFETCH(QList<QRect>, covered);

  QImage image = Blank(12, 10);
  {
    QPainter painter(&image);
    TCanvas canvas(painter);
    draw(canvas);
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      bool in = false;
      for (const QRect& r : covered) in = in || r.contains(x, y);
      // The message tells only drawn from untouched. If it says that a pixel "is drawn but should
      // be drawn", the pixel was painted in a colour other than red.
      if (image.pixel(x, y) != (in ? qRgb(255, 0, 0) : kUntouched))
        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3 but should be %4")
                             .arg(x)
                             .arg(y)
                             .arg(image.pixel(x, y) == kUntouched ? "untouched" : "drawn")
                             .arg(in ? "drawn" : "untouched")));
    }
  }
}

// With a clear brush a text draws its glyphs and leaves every other pixel as it was. The same
// text over a solid brush shows which pixels are background: those stay untouched, the
// glyphs are drawn, and nothing is drawn outside the clip rectangle.
void TestXPGraphUtil::clearBrushTextDrawsOnlyGlyphs() {
  const TRect clip = Rect(2, 2, 50, 20);
  // The two pictures differ in nothing but the brush style, so their glyphs fall on the same
  // pixels and one can serve as a mask for the other.
  auto draw = [&](TBrushStyle style) {
    QImage image = Blank(60, 24);
    QPainter painter(&image);
    TCanvas canvas(painter);
    canvas.Font.Height = 16;
    canvas.Font.Color = clWhite;
    canvas.Brush = TBrush{clRed, style};
    // "Wm" and "Ж" in Windows-1251, started left of the clip so that the clip cuts a glyph.
    canvas.TextRect(clip, -3, 2, "Wm \xc6");
    return image;
  };
  const QImage solid = draw(bsSolid);
  const QImage clear = draw(bsClear);
  int glyph = 0;
  for (int y = 0; y < clear.height(); ++y) {
    for (int x = 0; x < clear.width(); ++x) {
      const bool inside = x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
      const QRgb c = clear.pixel(x, y);
      const QString at = QStringLiteral("(%1, %2)").arg(x).arg(y);
      // Pure red in the solid picture marks background. Everything else inside the clip belongs to
      // a glyph, including edge pixels blended with the red, and is counted if the clear picture
      // changed it.
      if (!inside || solid.pixel(x, y) == qRgb(255, 0, 0))
        QVERIFY2(c == kUntouched, qPrintable(at + " is drawn"));
      else
        glyph += c != kUntouched;
    }
  }
  // Without this minimum a canvas that drew no text at all would pass, since every pixel would be
  // untouched.
  QVERIFY2(glyph > 40, qPrintable(QString::number(glyph)));
}

// The strings are both the expected picture and the size of the image: its width is the length of
// the first one and its height their number, so all strings of a row must be equally long.
void TestXPGraphUtil::roundRectCorners_data() {
  QTest::addColumn<TDraw>("draw");
  QTest::addColumn<QStringList>("rows");  // '.' untouched, 'P' pen (red), 'b' brush (blue)

  auto roundRect = [](bool pen, bool brush, int x1, int y1, int x2, int y2, int corner) {
    return TDraw([=](TCanvas& c) {
      c.Pen = TPen{clRed, 1, pen ? psSolid : psClear};
      c.Brush = TBrush{ColorRGB(0, 0, 255), brush ? bsSolid : bsClear};
      c.RoundRect(x1, y1, x2, y2, corner, corner);
    });
  };
  QTest::newRow("3x3 corners cut the corner pixel, filled inside")
      << roundRect(true, true, 1, 1, 8, 6, 3)
      << QStringList{"..........", "..PPPPP...", ".PbbbbbP..", ".PbbbbbP..",
                     ".PbbbbbP..", "..PPPPP...", ".........."};
  // At the top left the pixels (0, 0), (1, 0) and (0, 1) are cut. The outline passes through (1,
  // 1), which joins the top and left sides diagonally.
  QTest::newRow("5x5 corners cut three pixels, outline closed")
      << roundRect(true, false, 0, 0, 9, 7, 5)
      << QStringList{"..PPPPP...", ".P.....P..", "P.......P.", "P.......P.",
                     "P.......P.", ".P.....P..", "..PPPPP...", ".........."};
  QTest::newRow("5x5 corners filled inside")
      << roundRect(true, true, 0, 0, 9, 7, 5)
      << QStringList{"..PPPPP...", ".PbbbbbP..", "PbbbbbbbP.", "PbbbbbbbP.",
                     "PbbbbbbbP.", ".PbbbbbP..", "..PPPPP...", ".........."};
  QTest::newRow("2x2 corners cut the corner pixel")
      << roundRect(true, false, 0, 0, 6, 5, 2)
      << QStringList{".PPPP..", "P....P.", "P....P.", "P....P.", ".PPPP..", "......."};
  // As with Rectangle, the fill gives up the last column and row: 7 by 5 pixels of the 8 by 6,
  // with the corners cut from that smaller shape.
  QTest::newRow("without a pen the fill is one pixel short")
      << roundRect(false, true, 0, 0, 8, 6, 3)
      << QStringList{".bbbbb..", "bbbbbbb.", "bbbbbbb.", "bbbbbbb.", ".bbbbb..", "........"};
  // Only 2 rows are available for corners of 5. The outline takes up both of them, so no brush
  // pixel is left although a brush is set.
  QTest::newRow("corners wider than the height become flat ellipses")
      << roundRect(true, true, 0, 0, 8, 2, 5) << QStringList{"..PPPP..", "..PPPP..", "........"};
  // x1 equals x2, so the shape has no width and even its outline must not appear.
  QTest::newRow("empty") << roundRect(true, true, 4, 1, 4, 5, 3) << QStringList{"......", "......"};
}

void TestXPGraphUtil::roundRectCorners() {
  QFETCH(TDraw, draw);
  QFETCH(QStringList, rows);
  QImage image = Blank(rows.first().size(), rows.size());
  {
    QPainter painter(&image);
    TCanvas canvas(painter);
    draw(canvas);
  }
  QStringList drawn;
  for (int y = 0; y < image.height(); ++y) {
    QString row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // Any other colour, such as a blend from smoothed edges, becomes '?' and fails the
      // comparison, because no expected picture contains that sign.
      row += p == kUntouched ? '.' : p == qRgb(255, 0, 0) ? 'P' : p == qRgb(0, 0, 255) ? 'b' : '?';
    }
    drawn << row;
  }
  QCOMPARE(drawn, rows);
}

void TestXPGraphUtil::focusRectInvertsItsBorderAndTwiceRestores() {
  const QImage before = Patterned(20, 12);
  // QRect takes a width and a height: 15 - 3 = 12 and 10 - 2 = 8. Its last column is 14 and its
  // last row 9.
  const QRect frame(3, 2, 12, 8);  // the rectangle (3, 2, 15, 10)
  // QImage shares its data until one copy is written to, so painting on this one leaves "before"
  // unchanged for the comparisons.
  QImage image = before;
  QPainter painter(&image);
  TCanvas canvas(painter);
  canvas.DrawFocusRect(Rect(3, 2, 15, 10));
  painter.end();

  int changedTop = 0, changedBottom = 0, changedLeft = 0, changedRight = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == before.pixel(x, y)) continue;
      QVERIFY2(OnBorder(frame, x, y), qPrintable(QStringLiteral("(%1, %2) changed").arg(x).arg(y)));
      // The corners count for the top and bottom only. The left and right sides must therefore
      // show changes of their own and cannot pass on a corner pixel.
      changedTop += y == frame.top();
      changedBottom += y == frame.bottom();
      changedLeft += x == frame.left() && y > frame.top() && y < frame.bottom();
      changedRight += x == frame.right() && y > frame.top() && y < frame.bottom();
    }
  // Each side only has to show some change, so the test does not fix which border pixels are
  // inverted.
  QVERIFY(changedTop > 0 && changedBottom > 0 && changedLeft > 0 && changedRight > 0);

  // The painter was ended to read the image, so the second drawing begins it anew and uses a fresh
  // canvas. Inverting the same pixels again must bring back every original colour.
  painter.begin(&image);
  TCanvas again(painter);
  again.DrawFocusRect(Rect(3, 2, 15, 10));
  painter.end();
  QCOMPARE(image, before);
}

// Megabyte-long answer lines are measured from their characters and drawn in pieces; they
// measure as Qt measures the whole text, and show inside the clip wherever the text has been
// moved to. The text mixes Latin and Cyrillic (Windows-1251 "Абв" and "Їжак").
void TestXPGraphUtil::longTextIsMeasuredWholeAndDrawnOnlyInsideItsClip() {
  std::string text;
  QString unicode;
  // Both strings must hold the same characters, one as Windows-1251 bytes and one as Unicode, or
  // the widths could not agree. 13 characters repeated 2000 times make 26,000.
  for (int i = 0; i < 2000; ++i) {
    text += "Ab \xC0\xE1\xE2 \xAF\xE6\xE0\xEA, ";
    unicode += QString::fromUtf8("Ab Абв Їжак, ");
  }
  QImage image(200, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  TCanvas canvas(painter);
  canvas.Font.Name = "MS Sans Serif";
  canvas.Font.Height = 13;
  canvas.Font.Color = clBlack;
  const int measured = canvas.TextExtent(text).cx;
  // The match must be exact, so even a small rounding error for each character or piece would add
  // up over this length and show.
  QCOMPARE(measured, QFontMetrics(canvas.Font.ToQFont()).horizontalAdvance(unicode));

  canvas.Brush.Style = bsClear;
  // The middle of the text is placed at x = 100, the middle of the clip. A measured width of
  // 10,000, for example, would start it at -4900, so what must appear comes from deep inside the
  // text and not from its beginning.
  canvas.TextRect(Rect(10, 0, 190, 20), 100 - measured / 2, 2, text);
  painter.end();
  int inside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
      QVERIFY2(x >= 10 && x < 190, qPrintable(QStringLiteral("(%1, %2) drawn").arg(x).arg(y)));
      ++inside;
    }
  // The loop alone would also accept an empty picture, which is what a text lost at such a far
  // negative start would leave.
  QVERIFY(inside > 200);
}

// The macro supplies main() and the application object that fonts and palettes need. The moc
// output is included below it because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestXPGraphUtil)
#include "tst_xpgraphutil.moc"
