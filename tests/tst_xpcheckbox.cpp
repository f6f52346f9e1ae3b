// SPDX-License-Identifier: GPL-3.0-or-later
// The XP-style check box: its looks pixel by pixel, and how pointer, keys and mnemonics
// toggle it through the window with no pointer capture.
#include "controls/xpButton.h"
#include "controls/xpCheckBox.h"
#include "platform/Win1251.h"
#include "support/ControlInput.h"
#include "tst_xppixels.h"

#include <QApplication>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

using TCheckBoxWrite = std::function<void(TxpCheckBox&)>;
// Needed for the same reason as in any data table with a type of its own: writes_data() stores
// these functions in a column and writes() takes them out again by type.
Q_DECLARE_METATYPE(TCheckBoxWrite)

namespace {

// Unlike the push button, the box keeps its pressed shading when the pointer moves off, so
// lkPressed and lkPressedAway lead to the same picture.
enum TLook { lkIdle, lkHover, lkPressed, lkPressedAway, lkFocused, lkDisabled };

// The mark's colour on an enabled box; a disabled one has it in light grey.
const QRgb kMarkGreen = Rgb(0, 160, 0);

// A square of 14 pixels, one pixel in from the control's side, right and bottom exclusive. For H =
// 17 it takes rows 1 to 14. For H = 10 it would take rows -2 to 11, so it is cut at top and
// bottom.
TRect BoxOf(int W, int H, TCheckBoxAlignment alignment) {
  return alignment == cbaRight ? Rect(1, H / 2 - 7, 15, H / 2 + 7)
                               : Rect(W - 15, H / 2 - 7, W - 1, H / 2 + 7);
}

// One colour for each of the box's 14 rows, entry 0 being the top row, which the outline then
// covers. releaseElsewhereDoesNotToggle() uses entry 1 for the first visible row.
std::vector<QRgb> BoxShading(TLook look) {
  if (look == lkPressed || look == lkPressedAway)
    return GradientLines(14, 10, Rgb(176, 176, 167), Rgb(241, 239, 223));
  if (look == lkHover) return GradientLines(14, 10, Rgb(255, 240, 207), Rgb(248, 179, 48));
  return GradientLines(14, 10, Rgb(220, 220, 215), Rgb(255, 255, 255));
}

// The foot of the perpendicular is held between the segment's ends, which gives the strokes round
// ends. For the segment (0, 0) to (4, 0) and the point (6, 0), 24 / 16 = 1.5 becomes 1 and the
// distance is 2. The two ends must differ, as their squared distance is the divisor.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a, ap = p - a;
  const double t = std::clamp(QPointF::dotProduct(ap, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
  const QPointF d = ap - t * ab;
  return std::hypot(d.x(), d.y());
}

// The check box as its drawing rules describe it, with an empty caption. The mark is two
// strokes 3 pixels wide: every pixel within a pixel of a stroke's path has the mark's colour;
// the edges and round ends, less than a pixel further out, are not compared.
TPixelMap ExpectedCheckBox(int W, int H, TCheckBoxAlignment alignment, TLook look, bool checked,
                           QRgb color) {
  TPixelMap m(W, H);
  // The control's own colour lies under everything, box and caption side alike.
  m.Fill(0, 0, W, H, color);
  const TRect B = BoxOf(W, H, alignment);
  // A disabled box is flat white with a grey outline, whatever the control's colour is.
  if (look == lkDisabled) {
    m.Fill(B.Left, B.Top, B.Right, B.Bottom, Rgb(255, 255, 255));
    m.Frame(B.Left, B.Top, B.Right, B.Bottom, Rgb(128, 128, 128));
  } else {
    m.Rows(B.Left, B.Top, B.Right, BoxShading(look));
    // Hover shows as a ring of the shading around a middle in the control's colour. For the box
    // from 1 to 14 the middle is 3 to 11, so with the outline drawn the ring is one pixel wide at
    // left and top and two at right and bottom.
    if (look == lkHover) m.Fill(B.Left + 2, B.Top + 2, B.Right - 3, B.Bottom - 3, color);
    m.Frame(B.Left, B.Top, B.Right, B.Bottom, Rgb(28, 81, 128));
  }
  if (checked) {
    // The mark's corner points are fixed to the box's edges. For a box with left and top at 1 they
    // are (4, 7), (6, 10) and (10, 5).
    const QPoint p1(B.Left + 3, B.Top + 6), p2(B.Left + 5, B.Bottom - 5),
        p3(B.Right - 5, B.Top + 4);
    // Path and pixels are both measured at pixel centres, so a pixel on a corner point has
    // distance 0.
    const QPointF half(0.5, 0.5);
    const QRgb mark = look == lkDisabled ? Rgb(192, 192, 192) : kMarkGreen;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const QPointF c(x + 0.5, y + 0.5);
        // The nearer stroke decides. Next to the starting point (4, 7), pixel (3, 7) is exactly 1
        // away and must have the mark's colour, while (3, 6) at about 1.41 is an edge pixel and
        // stays open.
        const double d = std::min(DistanceToSegment(c, p1 + half, p2 + half),
                                  DistanceToSegment(c, p2 + half, p3 + half));
        if (d <= 1.0)
          m.Set(x, y, mark);
        else if (d <= 1.8)
          m.Unknown(x, y, x + 1, y + 1);
      }
  }
  // The pressed looks are included because a press gives the box the focus, and looks() doesn't
  // move it away again.
  if (look == lkFocused || look == lkPressed || look == lkPressedAway) {
    // The dotted frame around an empty caption.
    const int left = alignment == cbaRight ? 17 : 1, right = alignment == cbaRight ? 25 : 8;
    m.Unknown(left, 1, right, 2);
    m.Unknown(left, H - 2, right, H - 1);
    m.Unknown(left, 1, left + 1, H - 1);
    m.Unknown(right - 1, 1, right, H - 1);
  }
  return m;
}

}  // namespace

// Keys, mnemonics, dialog keys and the common writes are TControlInputTest's rows, which the
// button runs too.
class TestXPCheckBox : public TControlInputTest {
  Q_OBJECT

public:
  TestXPCheckBox() : TControlInputTest(TControlKind::CheckBox) {}

private:
  // Made anew in init() for each data row with the form as parent; nothing here deletes it.
  TxpCheckBox* box = nullptr;
  // Holds the focus away from the box, or takes Enter as the window's default button.
  TxpButton* button = nullptr;
  // Counted by the handler from init(). Tests that install a handler of their own have to count
  // for themselves.
  int clicks = 0;

  // The member hides the helper of the same name, so without the :: the call wouldn't compile.
  bool MarkOnScreen() { return ::MarkOnScreen(*box); }

private slots:
  void init();
  void cleanup();

  void looks_data();
  void looks();
  void captionPlace_data();
  void captionPlace();
  void mnemonicUnderline_data();
  void mnemonicUnderline();
  void focusFrame_data();
  void focusFrame();

  void clickShowsTheMarkAfterOnClick();
  void releaseElsewhereDoesNotToggle();
  void pointerMarksForRepaint();
  void doubleClickTogglesTwice();
  void disabledCheckBoxGetsNoInput();
  void writes_data();
  void writes();
};

// Box and button lie apart, x 10 to 106 and x 150 to 224, so pointer input for one never falls on
// the other. The box starts unchecked, which the "same" rows of writes_data() rely on.
void TestXPCheckBox::init() {
  CreateForm();
  box = new TxpCheckBox(form.get());
  box->SetBounds(10, 10, 97, 17);
  button = new TxpButton(form.get());
  button->SetBounds(150, 60, 75, 25);
  clicks = 0;
  box->OnClick = [this](TCustomControl*) { ++clicks; };
  SetSubject(box, button);
  QVERIFY(ShowForm());
}

void TestXPCheckBox::cleanup() { CloseForm(); }

void TestXPCheckBox::looks_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("alignment");
  QTest::addColumn<int>("look");
  QTest::addColumn<bool>("checked");
  QTest::addColumn<uint>("color");
  const QSize normal(97, 17);
  // A value streamed into a row must have exactly its column's type, so the enumerators are turned
  // into int here and the colours into uint.
  const int right = cbaRight, left = cbaLeft;
  const uint face = clBtnFace, blue = ColorRGB(90, 160, 210);
  QTest::newRow("idle") << normal << right << int(lkIdle) << false << face;
  QTest::newRow("hover") << normal << right << int(lkHover) << false << face;
  QTest::newRow("pressed under the pointer") << normal << right << int(lkPressed) << false << face;
  QTest::newRow("pressed away from the pointer")
      << normal << right << int(lkPressedAway) << false << face;
  QTest::newRow("focused") << normal << right << int(lkFocused) << false << face;
  QTest::newRow("disabled") << normal << right << int(lkDisabled) << false << face;
  QTest::newRow("checked") << normal << right << int(lkIdle) << true << face;
  QTest::newRow("checked hover") << normal << right << int(lkHover) << true << face;
  QTest::newRow("checked disabled") << normal << right << int(lkDisabled) << true << face;
  QTest::newRow("cbaLeft") << normal << left << int(lkIdle) << false << face;
  QTest::newRow("cbaLeft checked") << normal << left << int(lkIdle) << true << face;
  QTest::newRow("cbaLeft hover") << normal << left << int(lkHover) << false << face;
  // Checked and held down: the press alone must not remove the mark, since only a completed click
  // toggles.
  QTest::newRow("cbaLeft pressed") << normal << left << int(lkPressed) << true << face;
  // A colour other than the button face proves that the middle of the hover ring and the area
  // around the box follow the control's colour.
  QTest::newRow("own colour hover") << normal << right << int(lkHover) << false << blue;
  QTest::newRow("own colour disabled") << normal << right << int(lkDisabled) << true << blue;
  QTest::newRow("quiz box 41x17 checked") << QSize(41, 17) << right << int(lkIdle) << true << face;
  QTest::newRow("height 20") << QSize(97, 20) << right << int(lkIdle) << true << face;
  // Only the box's rows 0 to 9 can be seen at this height; drawing must cut it rather than move or
  // shrink it.
  QTest::newRow("height 10 cuts the box") << QSize(97, 10) << left << int(lkIdle) << true << face;
}

void TestXPCheckBox::looks() {
  QFETCH(QSize, size);
  QFETCH(int, alignment);
  QFETCH(int, look);
  QFETCH(bool, checked);
  QFETCH(uint, color);
  box->SetBounds(10, 10, size.width(), size.height());
  box->SetCaption("");
  box->SetAlignment(TCheckBoxAlignment(alignment));
  box->SetChecked(checked);
  // Everything that shapes the picture is set before the input, so the pointer meets the box at
  // its final size.
  box->SetColor(color);
  const QPoint centre = InWindow(*box);
  switch (TLook(look)) {
    case lkIdle:
      break;
    case lkHover:
      Move(centre);
      break;
    case lkPressed:
      Press(centre);
      break;
    case lkPressedAway:
      Press(centre);
      Move(Free());
      break;
    case lkFocused:
      box->SetFocus();
      break;
    case lkDisabled:
      box->SetEnabled(false);
      break;
  }
  // None of the inputs above completes a click, so the state has to be what the row set.
  QCOMPARE(box->Checked(), checked);
  const QString mismatch =
      ExpectedCheckBox(size.width(), size.height(), TCheckBoxAlignment(alignment), TLook(look),
                       checked, Rgb(color))
          .Mismatch(PaintedImage(*box));
  QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestXPCheckBox::captionPlace_data() {
  QTest::addColumn<int>("alignment");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("cbaRight") << int(cbaRight) << "XP Checkbox" << true;
  QTest::newRow("cbaLeft") << int(cbaLeft) << "XP Checkbox" << true;
  QTest::newRow("cbaRight disabled") << int(cbaRight) << "XP Checkbox" << false;
  // These captions are wider than the space beside the box, so they test the cut at the clip
  // rectangle instead of the position.
  QTest::newRow("cbaRight too long")
      << int(cbaRight) << "A caption much too long for the box" << true;
  QTest::newRow("cbaLeft too long")
      << int(cbaLeft) << "A caption much too long for the box" << true;
}

// Glyph pixels depend on the installed font; their place follows from its metrics, and
// nothing of them may leave the clip rectangle.
void TestXPCheckBox::captionPlace() {
  QFETCH(int, alignment);
  QFETCH(QString, caption);
  QFETCH(bool, enabled);
  const int W = 97, H = 17;
  box->SetAlignment(TCheckBoxAlignment(alignment));
  // Set before the empty picture is taken: both images must be in the same state, or the
  // difference would include the box itself.
  box->SetEnabled(enabled);
  box->SetCaption("");
  const QImage empty = PaintedImage(*box);
  const std::string text = UnicodeToWin1251(caption);
  box->SetCaption(text);
  const QRect ink = Difference(PaintedImage(*box), empty);
  // The caption starts at a fixed column, 20 to the right of the box or 2 when the box is on the
  // right, so its place doesn't depend on its width as the push button's does.
  const int x0 = alignment == cbaRight ? 20 : 2;
  // Both rectangles are W - 22 = 75 pixels wide, x 20 to 94 or 2 to 76, and start at row 2. The
  // bottom edge reaches the control's last row.
  const QRect clip =
      alignment == cbaRight ? QRect(20, 2, W - 22, H - 2) : QRect(2, 2, W - 22, H - 2);
  const QRect cell(x0, (H - TextHeight()) / 2, TextWidth(text), TextHeight());
  // A stand-in font's glyphs may reach past its line: their own box, from the same metrics.
  const QFontMetrics metrics(TFont().ToQFont());
  // Font metrics give the glyph box relative to the baseline, so it is moved down by the ascent to
  // bring it into the control's coordinates.
  const QRect glyphs =
      metrics.boundingRect(Win1251ToUnicode(text)).translated(x0, cell.top() + metrics.ascent());
  // Without any ink the caption would be missing altogether, which is reported apart from a
  // caption in the wrong place.
  QVERIFY(!ink.isNull());
  QVERIFY2(clip.contains(ink) && (cell.adjusted(-1, 0, 1, 0) | glyphs).contains(ink),
           qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                          .arg(ink.x())
                          .arg(ink.y())
                          .arg(ink.width())
                          .arg(ink.height())));
  // A caption that is too long has to run up to the clip's edge, give or take a pixel: to column
  // 93 or beyond with cbaRight. One that was shortened to fit would end sooner.
  if (TextWidth(text) > clip.width()) QVERIFY(ink.right() >= clip.right() - 1);
}

void TestXPCheckBox::mnemonicUnderline_data() {
  QTest::addColumn<int>("alignment");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("throughIt");
  QTest::addColumn<bool>("enabled");
  // Only the first "&" marks a mnemonic. The second one stays in the text, so "a&b" is shown with
  // its first letter underlined.
  QTest::newRow("&a&b underlines the a") << int(cbaRight) << "&a&b"
                                         << ""
                                         << "a" << true;
  QTest::newRow("a&&b underlines the ampersand") << int(cbaRight) << "a&&b"
                                                 << "a"
                                                 << "a&" << true;
  QTest::newRow("cbaLeft R&u") << int(cbaLeft) << "R&u"
                               << "R"
                               << "Ru" << true;
  QTest::newRow("&Укр") << int(cbaRight) << "&Укр"
                        << ""
                        << "У" << true;
  QTest::newRow("disabled &Uk") << int(cbaRight) << "&Uk"
                                << ""
                                << "U" << false;
  // Both texts are empty, so the range is empty and no pixel in the row may have the line's
  // colour.
  QTest::newRow("no ampersand") << int(cbaRight) << "Uk"
                                << ""
                                << "" << true;
}

void TestXPCheckBox::mnemonicUnderline() {
  QFETCH(int, alignment);
  QFETCH(QString, caption);
  QFETCH(QString, before);
  QFETCH(QString, throughIt);
  QFETCH(bool, enabled);
  const int W = 97, H = 17;
  TFont font;
  // Red appears in no other part of the control, so an exact match finds the line. When disabled,
  // the line is grey in spite of the font.
  font.Color = clRed;
  box->SetFont(font);
  box->SetAlignment(TCheckBoxAlignment(alignment));
  box->SetCaption(UnicodeToWin1251(caption));
  box->SetEnabled(enabled);
  const QImage image = PaintedImage(*box);
  const int x0 = alignment == cbaRight ? 20 : 2;
  // The first row below the text cell: with a text height of 13 that is (17 - 13) / 2 + 13 = 15.
  const int y = (H - TextHeight()) / 2 + TextHeight();
  const int from = x0 + TextWidth(UnicodeToWin1251(before));
  const int to = x0 + TextWidth(UnicodeToWin1251(throughIt));
  const QRgb colour = enabled ? Rgb(255, 0, 0) : Rgb(128, 128, 128);
  // The caption's side of the control; the disabled box is outlined in the same grey.
  const int first = alignment == cbaRight ? 16 : 0, last = alignment == cbaRight ? W : W - 16;
  for (int x = first; x < last; ++x) {
    const bool underlined = x >= from && x < to;
    QVERIFY2((image.pixel(x, y) == colour) == underlined,
             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
  }
}

void TestXPCheckBox::focusFrame_data() {
  QTest::addColumn<int>("alignment");
  QTest::addColumn<QRect>("frame");
  const int tw = TextWidth("XP Checkbox"), H = 17;
  // A QRect made from two points includes the second one. A text 60 pixels wide gives a frame from
  // x 17 to 84 beside a box on the left, or 1 to 67 with the box on the right, on rows 1 to 15.
  QTest::newRow("cbaRight") << int(cbaRight) << QRect(QPoint(17, 1), QPoint(tw + 24, H - 2));
  QTest::newRow("cbaLeft") << int(cbaLeft) << QRect(QPoint(1, 1), QPoint(tw + 7, H - 2));
}

void TestXPCheckBox::focusFrame() {
  QFETCH(int, alignment);
  QFETCH(QRect, frame);
  // No caption is set here, so the expected frames hold only while the box comes up with a caption
  // as wide as "XP Checkbox".
  box->SetAlignment(TCheckBoxAlignment(alignment));
  DeliverPaints();
  const QImage unfocused = ScreenImage(*box);
  box->SetFocus();
  // Getting the focus only marks the box for repaint, so the screen stays as it was until the
  // events are delivered.
  QCOMPARE(ScreenImage(*box), unfocused);
  DeliverPaints();
  const QImage focused = ScreenImage(*box);
  const QString mismatch = FocusFrameMismatch(unfocused, focused, frame);
  QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestXPCheckBox::clickShowsTheMarkAfterOnClick() {
  const QPoint at = InWindow(*box);
  Press(at);
  QVERIFY(box->Pressed());
  QVERIFY(box->Focused());
  const int paints = box->PaintCount();
  // Both flags start opposite to what is expected, so the checks below fail if the handler doesn't
  // run.
  bool checkedInHandler = false, markInHandler = true;
  int paintsInHandler = -1;
  box->OnClick = [&](TCustomControl* sender) {
    QCOMPARE(sender, box);
    checkedInHandler = box->Checked();
    paintsInHandler = box->PaintCount();
    markInHandler = MarkOnScreen();
    ++clicks;
  };
  Release(at);
  QCOMPARE(clicks, 1);
  QVERIFY(checkedInHandler);
  // The order is the reverse of the push button's: the state has already changed when OnClick
  // runs, but nothing has been repainted yet. A handler can rely on Checked(), not on what the
  // screen shows.
  QCOMPARE(paintsInHandler, paints);
  QVERIFY(!markInHandler);
  QVERIFY(MarkOnScreen());
  QVERIFY(!box->Pressed());
}

void TestXPCheckBox::releaseElsewhereDoesNotToggle() {
  const std::vector<QRgb> pressedShade = BoxShading(lkPressed);
  Press(InWindow(*box));
  Move(Free());
  Release(Free());
  QCOMPARE(clicks, 0);
  QVERIFY(!box->Checked());
  QVERIFY(box->Pressed());
  // Row 2 is one below the box's top at row 1, hence entry 1. Column 7 is inside the box, far from
  // the focus frame that starts at column 17.
  QCOMPARE(ScreenImage(*box).pixel(7, 2), pressedShade[1]);

  // The pressed shading wins over the hover ring.
  Move(InWindow(*box));
  QVERIFY(box->MouseIn());
  QCOMPARE(ScreenImage(*box).pixel(7, 2), pressedShade[1]);

  Move(Free());
  Press(Free());
  Move(InWindow(*box));
  Release(InWindow(*box));
  // The box was still pressed from the first press, because its release went elsewhere. Releasing
  // over the box now completes that click, although the latest press was on the background.
  QCOMPARE(clicks, 1);
  QVERIFY(box->Checked());
  QVERIFY(!box->Pressed());
}

void TestXPCheckBox::pointerMarksForRepaint() {
  const QPoint at = InWindow(*box);
  // Each of the four steps is checked twice: the state changes within the event, the paint count
  // only after DeliverPaints(). The push button repaints inside the event instead.
  int paints = box->PaintCount();
  Send(QEvent::MouseMove, at);
  QVERIFY(box->MouseIn());
  QCOMPARE(box->PaintCount(), paints);
  DeliverPaints();
  QCOMPARE(box->PaintCount(), ++paints);

  Send(QEvent::MouseButtonPress, at);
  QVERIFY(box->Pressed());
  QCOMPARE(box->PaintCount(), paints);
  DeliverPaints();
  QCOMPARE(box->PaintCount(), ++paints);

  Send(QEvent::MouseButtonRelease, at);
  // The new state can be read before it is visible; the mark follows with the next paint.
  QVERIFY(box->Checked());
  QCOMPARE(box->PaintCount(), paints);
  DeliverPaints();
  QCOMPARE(box->PaintCount(), ++paints);

  Send(QEvent::MouseMove, Free());
  QVERIFY(!box->MouseIn());
  QCOMPARE(box->PaintCount(), paints);
  DeliverPaints();
  QCOMPARE(box->PaintCount(), ++paints);
}

void TestXPCheckBox::doubleClickTogglesTwice() {
  QList<bool> seen;
  box->OnClick = [&](TCustomControl*) { seen << box->Checked(); };
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(*box));
  // Each half of the double click reports its own change, on and then off, so the box ends as it
  // began.
  QCOMPARE(seen, QList<bool>({true, false}));
  QVERIFY(!box->Checked());
  QVERIFY(!box->Pressed());
}

void TestXPCheckBox::disabledCheckBoxGetsNoInput() {
  // The mnemonic gives the 'u' below something to trigger, so that key would toggle the box if it
  // were enabled.
  box->SetCaption("&Uk");
  box->SetEnabled(false);
  QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow(*box));
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(*box));
  QTest::keyClick(Window(), Qt::Key_Space);
  QTest::keyClick(Window(), 'u');
  QCOMPARE(clicks, 0);
  QVERIFY(!box->Checked());
  QVERIFY(!box->Pressed());
  QVERIFY(!box->MouseIn());
  QVERIFY(!box->Focused());
}

// The check box's own properties; the caption, the font and Enabled are commonWrites' rows.
void TestXPCheckBox::writes_data() {
  QTest::addColumn<TCheckBoxWrite>("write");
  QTest::addColumn<int>("paintsInCall");
  // Counted from before the write, so paints made during the call are included here too.
  QTest::addColumn<int>("paintsAfterEvents");
  QTest::addColumn<int>("clicksReported");  // OnClick runs
  // A row reports no click unless it says so: setting Checked from code must not run OnClick.
  auto row = [](const char* name, TCheckBoxWrite write, int inCall, int after, int clicked = 0) {
    QTest::newRow(name) << write << inCall << after << clicked;
  };
  // Checked and Alignment repaint within the call and leave nothing pending, whereas Color only
  // marks the box and is painted with the events.
  row(
      "Checked changed", [](TxpCheckBox& b) { b.SetChecked(true); }, 1, 1);
  row(
      "Checked same", [](TxpCheckBox& b) { b.SetChecked(false); }, 0, 0);
  row(
      "Alignment changed", [](TxpCheckBox& b) { b.SetAlignment(cbaLeft); }, 1, 1);
  row(
      "Alignment same", [](TxpCheckBox& b) { b.SetAlignment(cbaRight); }, 0, 0);
  row(
      "Color changed", [](TxpCheckBox& b) { b.SetColor(clWhite); }, 0, 1);
  row(
      "Color same", [](TxpCheckBox& b) { b.SetColor(clBtnFace); }, 0, 0);
  // Toggle() acts like a click from the user: OnClick runs, and the repaint is left to the events.
  row(
      "Toggle", [](TxpCheckBox& b) { b.Toggle(); }, 0, 1, 1);
}

void TestXPCheckBox::writes() {
  QFETCH(TCheckBoxWrite, write);
  QFETCH(int, paintsInCall);
  QFETCH(int, paintsAfterEvents);
  QFETCH(int, clicksReported);
  // Counted straight after init() without delivering paints first, so a repaint left over from
  // showing the form would appear in the second figure.
  const int paints = box->PaintCount();
  write(*box);
  QCOMPARE(box->PaintCount() - paints, paintsInCall);
  DeliverPaints();
  QCOMPARE(box->PaintCount() - paints, paintsAfterEvents);
  QCOMPARE(clicks, clicksReported);
}

QTEST_MAIN(TestXPCheckBox)
#include "tst_xpcheckbox.moc"
