// SPDX-License-Identifier: GPL-3.0-or-later
// The XP-style push button: its looks pixel by pixel, and how pointer, keys, mnemonics and
// dialog keys reach it through the window with no pointer capture.
#include "controls/xpButton.h"
#include "platform/TextLayout.h"
#include "platform/Win1251.h"
#include "support/ControlInput.h"
#include "tst_xppixels.h"

#include <QApplication>
#include <QStyleHints>
#include <QtTest>
#include <functional>
#include <memory>

using TButtonWrite = std::function<void(TxpButton&)>;
// QTest keeps the cells of a data table as variants, so the function type has to be known to the
// meta-type system before writes_data() can use it as a column and writes() can fetch it.
Q_DECLARE_METATYPE(TButtonWrite)

namespace {

// The looks travel through the data tables as int and are cast back in the tests. lkPressedAway
// means pressed with the pointer elsewhere; ExpectedButton() has no case for it, because it must
// look exactly like lkIdle.
enum TLook { lkIdle, lkHover, lkPressed, lkPressedAway, lkFocused, lkDisabled };

const QRgb kOuter = Rgb(214, 211, 211);

// The button as its drawing rules describe it, with an empty caption.
TPixelMap ExpectedButton(int W, int H, TLook look) {
  // Later calls paint over earlier ones, so the order below matters. Right and bottom bounds are
  // exclusive: Fill(3, 2, W - 3, 3) is the single row 2, columns 3 to W - 4.
  TPixelMap m(W, H);
  if (look == lkDisabled) {
    m.Fill(0, 0, W, H, Rgb(241, 241, 237));
    m.RoundFrame(0, 0, W, H, 2, kOuter);
    // A disabled button paints its four outermost pixels in the button face colour instead of
    // letting the parent's colour through; corners() tells the two apart by giving the form a
    // colour of its own.
    for (const QPoint& p : {QPoint(0, 0), QPoint(W - 1, 0), QPoint(W - 1, H - 1), QPoint(0, H - 1)})
      m.Set(p.x(), p.y(), Rgb(clBtnFace));
    m.RoundFrame(1, 1, W - 1, H - 1, 3, Rgb(196, 195, 191));
    return m;
  }
  // The whole area starts in the outer colour. The steps below cover everything but the left and
  // top edges and some pixels near the corners.
  m.Fill(0, 0, W, H, kOuter);
  m.UnknownCorners(0, 0, W, H, 2);
  m.RoundFrame(1, 1, W - 1, H - 1, 3, Rgb(0, 60, 116));
  const QRgb light = Rgb(253, 253, 253), lilac = Rgb(205, 204, 223);
  // Pressing swaps the two end colours and also changes the number of bands. The face is H - 8
  // rows from row 4 on; for H = 25 that is 17 rows, in 25 / 2 = 12 bands when pressed and 25 / 3 =
  // 8 otherwise.
  if (look == lkPressed)
    m.Rows(4, 4, W - 4, GradientLines(H - 8, (H / 2) & 0xFF, lilac, light));
  else
    m.Rows(4, 4, W - 4, GradientLines(H - 8, (H / 3) & 0xFF, light, lilac));
  m.Fill(3, 2, W - 3, 3, Rgb(206, 231, 255));
  m.Fill(3, H - 3, W - 3, H - 2, Rgb(105, 130, 238));
  // The light blue frame takes columns 2 and W - 3 and rows 3 and H - 4, directly inside the two
  // highlight lines.
  m.Frame(2, 3, W - 2, H - 3, Rgb(188, 212, 246));
  const QRgb white = Rgb(255, 255, 255);
  // White columns stand inside the light blue frame at 3 and W - 4. The next two white lines
  // replace the outer frame along the bottom and right edges, stopping 3 pixels short of the
  // corners.
  m.Fill(3, 4, 4, H - 4, white);
  m.Fill(W - 4, 4, W - 3, H - 4, white);
  m.Fill(3, H - 1, W - 3, H, white);
  m.Fill(W - 1, 3, W, H - 3, white);
  // The ring comes last because it covers the white columns and most of the light blue rows 3 and
  // H - 4. Its cut corners leave pixel (3, 3) light blue, which is the 'l' in the hover rows of
  // corners_data().
  if (look == lkHover || look == lkPressed) m.RoundFrame(3, 3, W - 3, H - 3, 2, Rgb(248, 179, 48));
  // Only the four lines that carry the dots are left out, rows 4 and H - 5 and columns 4 and W -
  // 5; the gradient inside them is still compared. focusFrameFollowsFocus() checks the dots
  // themselves.
  if (look == lkFocused) {
    m.Unknown(4, 4, W - 4, 5);
    m.Unknown(4, H - 5, W - 4, H - 4);
    m.Unknown(4, 4, 5, H - 4);
    m.Unknown(W - 5, 4, W - 4, H - 4);
  }
  return m;
}

}  // namespace

// Keys, mnemonics, dialog keys and the common writes are TControlInputTest's rows, which the
// check box runs too.
class TestXPButton : public TControlInputTest {
  Q_OBJECT

public:
  TestXPButton() : TControlInputTest(TControlKind::Button) {}

private:
  // Gives b1, without a caption, the look through the input that makes it.
  void ShowLook(QSize size, TLook look);

  // b1 is the button under test and b2 the neighbour that takes focus or pointer away from it.
  // Both are made anew in init() with the form as parent, and nothing here deletes them.
  TxpButton* b1 = nullptr;
  TxpButton* b2 = nullptr;
  // One test object serves all the tests, so init() has to set these back to zero.
  int clicks1 = 0, clicks2 = 0;

private slots:
  // QTest calls init() and cleanup() around each data row, not just around each test function, so
  // a row may leave its buttons pressed, disabled or resized.
  void init();
  void cleanup();

  void looks_data();
  void looks();
  void corners_data();
  void corners();
  void focusFrameFollowsFocus();
  void captionIsCentredAndShiftedWhilePressed();
  void longCaptionIsClippedToTheFace();
  void mnemonicUnderline_data();
  void mnemonicUnderline();

  void clickRepaintsReleasedLookBeforeOnClick();
  void releaseElsewhereDoesNotClick();
  void enterAndLeaveAreReportedWhileHeld();
  void pointerRepaintsAtOnce();
  void doubleClickClicksOnSecondPress();
  void doubleClickFromQTest();
  void rightButtonDoesNothing();
  void disabledButtonGetsNoPointerInput();
  void mnemonicIsOfferedToEveryControl();
  void modalResult_data();
  void modalResult();
  void writes_data();
  void writes();
  void fontColourShowsAtTheNextPaint();
  void disablingShowsAtTheNextPaint();
  void focusChangeMarksForRepaint();
  void tabStopOffLeavesTheTabOrderOnly();
  void longCaptionsAreLaidOutOncePerButton();
};

// The two buttons don't overlap: b1 covers x 10 to 84 and y 10 to 34, b2 x 100 to 174 and y 60 to
// 84. If the form can't be shown, the failure here keeps the test function from running.
void TestXPButton::init() {
  CreateForm();
  b1 = new TxpButton(form.get());
  b1->SetBounds(10, 10, 75, 25);
  b2 = new TxpButton(form.get());
  b2->SetBounds(100, 60, 75, 25);
  clicks1 = clicks2 = 0;
  b1->OnClick = [this](TCustomControl*) { ++clicks1; };
  b2->OnClick = [this](TCustomControl*) { ++clicks2; };
  SetSubject(b1, b2);
  QVERIFY(ShowForm());
}

void TestXPButton::cleanup() { CloseForm(); }

// Expects the state init() leaves: enabled, not pressed, pointer elsewhere. The looks are reached
// through pointer and focus rather than by setting flags, so a fault in the input path shows up in
// the pixel tests too.
void TestXPButton::ShowLook(QSize size, TLook look) {
  b1->SetBounds(10, 10, size.width(), size.height());
  b1->SetCaption("");
  // Row 12 lies inside the button at every height used. Half the height would be row 265 for the
  // 40x530 case, far down from the button's top.
  const QPoint centre = InWindow(*b1, QPoint(size.width() / 2, 12));
  switch (look) {
    case lkIdle:
      break;
    case lkHover:
      Move(centre);
      break;
    case lkPressed:
      // A press also gives b1 the focus, which would add the dotted frame to the picture. Passing
      // the focus on to b2 removes the frame while b1 stays pressed.
      Press(centre);
      b2->SetFocus();
      break;
    case lkPressedAway:
      Press(centre);
      // Moving off without a release leaves the button pressed but no longer under the pointer, so
      // ring and reversed gradient must both be gone.
      Move(Free());
      b2->SetFocus();
      break;
    case lkFocused:
      b1->SetFocus();
      break;
    case lkDisabled:
      b1->SetEnabled(false);
      break;
  }
  DeliverPaints();
}

void TestXPButton::looks_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("look");
  const struct {
    const char* name;
    TLook look;
  } looks[] = {{"idle", lkIdle},       {"hover", lkHover},
               {"pressed", lkPressed}, {"pressedAway", lkPressedAway},
               {"focused", lkFocused}, {"disabled", lkDisabled}};
  // Three sizes by six looks give 18 rows. Heights 27, 25 and 26 give 9, 8 and 8 bands idle and
  // 13, 12 and 13 pressed, so the rounding down of both divisions is covered.
  for (const QSize size : {QSize(255, 27), QSize(75, 25), QSize(105, 26)})
    for (const auto& l : looks)
      QTest::addRow("%s %dx%d", l.name, size.width(), size.height()) << size << int(l.look);
  // Half the height is 265, of which the band count keeps the low byte: 9.
  QTest::newRow("pressed 40x530") << QSize(40, 530) << int(lkPressed);
}

// Face bands, highlight lines, outlines and hover ring exactly; the corners are checked in
// corners(), and the dotted focus frame is the window system's.
void TestXPButton::looks() {
  QFETCH(QSize, size);
  QFETCH(int, look);
  // The expected map is computed from the size and look alone, never read from the button, so the
  // two sides of the comparison stay independent.
  ShowLook(size, TLook(look));
  const QString mismatch =
      ExpectedButton(size.width(), size.height(), TLook(look)).Mismatch(PaintedImage(*b1));
  QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Each look needs exactly 12 strings of 13 characters, the blank in the middle included, because
// corners() finds its place in them by counting.
void TestXPButton::corners_data() {
  QTest::addColumn<int>("look");
  // The 6 x 6 pixels at each corner: rows 0-5 then H-6 .. H-1, each as the columns 0-5 and
  // W-6 .. W-1. '.' the parent's colour, 'o' the outer frame (214, 211, 211), 'B' the dark blue
  // outline, 'h' (206, 231, 255) and 'b' (105, 130, 238) the top and bottom highlight lines,
  // 'l' (188, 212, 246), 'w' white, 'O' the orange ring; disabled: 'F' button face, 'd' the
  // face (241, 241, 237), 'g' the outline (196, 195, 191). '?' is the gradient, not compared.
  QTest::addColumn<QStringList>("rows");
  const QStringList idle = {".ooooo ooooo.", "oooBBB BBBooo", "ooBhhh hhhBoo", "oBllll llllBw",
                            "oBlw?? ??wlBw", "oBlw?? ??wlBw", "oBlw?? ??wlBw", "oBlw?? ??wlBw",
                            "oBllll llllBw", "ooBbbb bbbBoo", "oooBBB BBBooo", ".oowww wwwoo."};
  const QStringList hover = {".ooooo ooooo.", "oooBBB BBBooo", "ooBhhh hhhBoo", "oBllOO OOllBw",
                             "oBlO?? ??OlBw", "oBlO?? ??OlBw", "oBlO?? ??OlBw", "oBlO?? ??OlBw",
                             "oBllOO OOllBw", "ooBbbb bbbBoo", "oooBBB BBBooo", ".oowww wwwoo."};
  const QStringList disabled = {"Fooooo oooooF", "oddggg gggddo", "odgddd dddgdo", "ogdddd ddddgo",
                                "ogdddd ddddgo", "ogdddd ddddgo", "ogdddd ddddgo", "ogdddd ddddgo",
                                "ogdddd ddddgo", "odgddd dddgdo", "oddggg gggddo", "Fooooo oooooF"};
  QTest::newRow("idle") << int(lkIdle) << idle;
  QTest::newRow("focused") << int(lkFocused) << idle;
  QTest::newRow("pressed away") << int(lkPressedAway) << idle;
  QTest::newRow("hover") << int(lkHover) << hover;
  QTest::newRow("pressed") << int(lkPressed) << hover;
  QTest::newRow("disabled") << int(lkDisabled) << disabled;
}

// The three rounded outlines (3 x 3, 5 x 5 and 2 x 2 corners) mirror each other at all four
// corners and are closed.
void TestXPButton::corners() {
  QFETCH(int, look);
  QFETCH(QStringList, rows);
  const int W = 75, H = 25;
  // The parent gets a colour that no part of the button uses, so a pixel left unpainted at a
  // corner can't pass for frame or face.
  form->SetColor(ColorRGB(1, 2, 3));
  ShowLook(QSize(W, H), TLook(look));
  const QImage image = PaintedImage(*b1);
  // The table is searched backwards, from colour to sign, so two signs must not share a colour or
  // the sign found would be arbitrary.
  const QHash<QChar, QRgb> colours = {{'.', Rgb(1, 2, 3)},       {'o', kOuter},
                                      {'B', Rgb(0, 60, 116)},    {'h', Rgb(206, 231, 255)},
                                      {'b', Rgb(105, 130, 238)}, {'l', Rgb(188, 212, 246)},
                                      {'w', Rgb(255, 255, 255)}, {'O', Rgb(248, 179, 48)},
                                      {'F', Rgb(clBtnFace)},     {'d', Rgb(241, 241, 237)},
                                      {'g', Rgb(196, 195, 191)}};
  QStringList drawn;
  for (int y : {0, 1, 2, 3, 4, 5, H - 6, H - 5, H - 4, H - 3, H - 2, H - 1}) {
    QString row;
    // The -1 stands for the blank between the left and right halves of a row; no pixel is read for
    // it.
    for (int x : {0, 1, 2, 3, 4, 5, -1, W - 6, W - 5, W - 4, W - 3, W - 2, W - 1}) {
      // The output built so far is the index: with two rows finished and four signs in the current
      // one, this reads rows[2][4]. Each turn therefore has to append exactly one sign, also when
      // nothing is compared.
      const QChar want = rows[drawn.size()][row.size()];
      if (x < 0 || want == '?') {
        row += want;
        continue;
      }
      // A colour outside the legend shows as '#'.
      row += colours.key(image.pixel(x, y) | 0xFF000000u, '#');
    }
    drawn << row;
  }
  // Comparing whole lists instead of single pixels makes a failure print the drawn row next to the
  // wanted one in the same signs.
  QCOMPARE(drawn, rows);
}

void TestXPButton::focusFrameFollowsFocus() {
  b1->SetBounds(10, 10, 255, 27);
  const QImage unfocused = PaintedImage(*b1);
  b1->SetFocus();
  const QImage focused = PaintedImage(*b1);
  // The dots run 4 pixels inside the button on all sides, here x 4 to 250 and y 4 to 22, the same
  // lines ExpectedButton() leaves open for a focused button of 255x27.
  const QRect frame(4, 4, 255 - 8, 27 - 8);
  const QString mismatch = FocusFrameMismatch(unfocused, focused, frame);
  QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Glyph pixels depend on the installed font; their place follows from its metrics.
void TestXPButton::captionIsCentredAndShiftedWhilePressed() {
  const int W = 105, H = 26;
  b1->SetBounds(10, 10, W, H);
  // Paints the button with and without the caption in its current state and returns where the two
  // images differ. Face, ring and focus frame are in both and cancel out, which leaves the glyphs.
  // The caption is empty afterwards.
  auto ink = [this] {
    b1->SetCaption("XP Button");
    const QImage with = PaintedImage(*b1);
    b1->SetCaption("");
    return Difference(with, PaintedImage(*b1));
  };
  const QRect idle = ink();
  const int tw = TextWidth("XP Button"), th = TextHeight();
  // Integer division rounds the position down: a text 13 pixels high in H = 26 starts at row 6,
  // not 6.5. One extra pixel is allowed left and right for glyphs that overhang their advance
  // width.
  const QRect cell((W - tw) / 2, (H - th) / 2, tw, th);
  QVERIFY2(cell.adjusted(-1, 0, 1, 0).contains(idle),
           qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside the text cell")
                          .arg(idle.x())
                          .arg(idle.y())
                          .arg(idle.width())
                          .arg(idle.height())));
  // Being inside the cell isn't enough, since a fragment of the caption would be inside it as
  // well.
  QVERIFY(idle.width() > tw / 2);

  // Held by the key, the pointer elsewhere: same face, caption one pixel right and down.
  b1->SetFocus();
  // The key goes to the window, which is why b1 needs the focus first. It has to stay down while
  // ink() paints, or the shift would already be gone.
  QTest::keyPress(Window(), Qt::Key_Space);
  QVERIFY(b1->Pressed());
  QCOMPARE(ink(), idle.translated(1, 1));
  QTest::keyRelease(Window(), Qt::Key_Space);

  // Disabling changes the colours of the caption but not its place, so the same rectangle is
  // expected as for the idle button.
  b1->SetEnabled(false);
  QCOMPARE(ink(), idle);
}

void TestXPButton::longCaptionIsClippedToTheFace() {
  const int W = 75, H = 25;
  b1->SetCaption("");
  const QImage empty = PaintedImage(*b1);
  b1->SetCaption("A caption far wider than the button that shows it");
  const QRect ink = Difference(PaintedImage(*b1), empty);
  QVERIFY(QRect(4, 4, W - 8, H - 8).contains(ink));
  // The centred caption overflows on both sides, so its ink has to come within a pixel of both
  // face edges, columns 4 and 70. A caption that was shortened or shrunk to fit would fail here.
  QVERIFY(ink.left() <= 5 && ink.right() >= W - 6);
}

void TestXPButton::mnemonicUnderline_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("before");     // what stands left of the underlined character
  QTest::addColumn<QString>("throughIt");  // the same and the underlined character
  QTest::addColumn<int>("look");
  QTest::newRow("&Next") << "&Next"
                         << ""
                         << "N" << int(lkIdle);
  QTest::newRow("a&&b underlines the ampersand") << "a&&b"
                                                 << "a"
                                                 << "a&" << int(lkIdle);
  QTest::newRow("&a&b underlines the a") << "&a&b"
                                         << ""
                                         << "a" << int(lkIdle);
  QTest::newRow("&Далі") << "&Далі"
                         << ""
                         << "Д" << int(lkIdle);
  // Equal strings in both columns make an empty range, so no pixel of the row may have the
  // underline's colour.
  QTest::newRow("ampersand at the end underlines nothing") << "Next&"
                                                           << "Next"
                                                           << "Next" << int(lkIdle);
  QTest::newRow("no ampersand") << "Next"
                                << ""
                                << "" << int(lkIdle);
  QTest::newRow("pressed &Next") << "&Next"
                                 << ""
                                 << "N" << int(lkPressedAway);
  QTest::newRow("disabled &Next") << "&Next"
                                  << ""
                                  << "N" << int(lkDisabled);
}

// The underline is a plain line at metric positions, so it can be checked to the pixel.
void TestXPButton::mnemonicUnderline() {
  QFETCH(QString, caption);
  QFETCH(QString, before);
  QFETCH(QString, throughIt);
  QFETCH(int, look);
  const int W = 75, H = 25;
  TFont font;
  // Pure red occurs nowhere else on the button, so the underline can be recognised by its exact
  // colour. A disabled button ignores the font's colour and draws the line in a fixed grey.
  font.Color = clRed;
  b1->SetFont(font);
  b1->SetCaption(UnicodeToWin1251(caption));
  if (look == lkPressedAway) {
    Press(InWindow(*b1));
    Move(Free());
  } else if (look == lkDisabled) {
    b1->SetEnabled(false);
  }
  const QImage image = PaintedImage(*b1);

  const std::string shown = StripFirstAmpersand(UnicodeToWin1251(caption));
  // While the button is held the caption sits one pixel right and down, also with the pointer
  // away, and its underline moves with it.
  const int P = look == lkPressedAway ? 1 : 0;
  // The line lies in the first row below the text cell. With a text height of 13 that is (25 - 13)
  // / 2 + 13 = 19, or 20 while pressed.
  const int x0 = (W - TextWidth(shown)) / 2 + P, y = (H - TextHeight()) / 2 + P + TextHeight();
  // The columns are half-open, from the end of the text before the character to the end of the
  // character. For "a&&b" they run from the width of "a" to the width of "a&", both counted from
  // x0.
  const int from = x0 + TextWidth(UnicodeToWin1251(before));
  const int to = x0 + TextWidth(UnicodeToWin1251(throughIt));
  const QRgb colour = look == lkDisabled ? Rgb(161, 161, 146) : Rgb(255, 0, 0);
  // The scan covers the full width, so a line that is too long or a second line fails just as a
  // missing one does.
  for (int x = 0; x < W; ++x) {
    const bool underlined = x >= from && x < to;
    QVERIFY2((image.pixel(x, y) == colour) == underlined,
             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
  }
}

void TestXPButton::clickRepaintsReleasedLookBeforeOnClick() {
  const QPoint at = InWindow(*b1);
  Press(at);
  QVERIFY(b1->Pressed());
  QVERIFY(b1->Focused());
  const int paintsBefore = b1->PaintCount();
  // These start with values that would fail the checks below, so a handler that never ran can't
  // pass unnoticed.
  bool pressedInHandler = true;
  int paintsInHandler = 0;
  b1->OnClick = [&](TCustomControl* sender) {
    QCOMPARE(sender, b1);
    pressedInHandler = b1->Pressed();
    paintsInHandler = b1->PaintCount();
    ++clicks1;
  };
  Release(at);
  QCOMPARE(clicks1, 1);
  QVERIFY(!pressedInHandler);
  // Exactly one paint lies between the press and the handler: the released look is on screen
  // before OnClick runs, which matters when a handler takes long.
  QCOMPARE(paintsInHandler, paintsBefore + 1);
}

void TestXPButton::releaseElsewhereDoesNotClick() {
  Press(InWindow(*b1));
  Move(Free());
  Release(Free());
  QCOMPARE(clicks1, 0);
  // Without capture the release goes to whatever is under the pointer, so b1 never hears of it and
  // stays pressed.
  QVERIFY(b1->Pressed());

  // Back under the pointer the reversed face returns while the button is still held.
  Move(InWindow(*b1, QPoint(5, 20)));
  QVERIFY(b1->MouseIn());
  // Pixel (5, 19) is near the lower end of the gradient, just inside the focus frame on column 4
  // and row 20. There the pressed face ends light and the normal one ends lilac, so this one pixel
  // tells which way the gradient runs.
  QCOMPARE(ScreenImage(*b1).pixel(5, 19), Rgb(253, 253, 253));
  Move(Free());
  QCOMPARE(ScreenImage(*b1).pixel(5, 19), Rgb(205, 204, 223));
  Move(InWindow(*b1));

  // A new press is not registered; the next release over the button clicks.
  Press(InWindow(*b1));
  Release(InWindow(*b1));
  QCOMPARE(clicks1, 1);
  QVERIFY(!b1->Pressed());

  // So does a release after a press that began elsewhere.
  Press(InWindow(*b1));
  Move(Free());
  Release(Free());
  Press(Free());
  Move(InWindow(*b1));
  Release(InWindow(*b1));
  // The first press of this sequence was never released over b1, so the button was still pressed,
  // and the later release completes the click.
  QCOMPARE(clicks1, 2);
  QVERIFY(!b1->Pressed());
}

void TestXPButton::enterAndLeaveAreReportedWhileHeld() {
  Press(InWindow(*b1));
  QVERIFY(b1->MouseIn());
  Move(InWindow(*b2));
  QVERIFY(!b1->MouseIn());
  QVERIFY(b2->MouseIn());
  Release(InWindow(*b2));
  // Neither button has both halves of a click: b1 was pressed but not released on, b2 the other
  // way round.
  QCOMPARE(clicks1, 0);
  QCOMPARE(clicks2, 0);
  QVERIFY(b1->Pressed());
  Move(InWindow(*b1));
  QVERIFY(b1->MouseIn());
  QVERIFY(!b2->MouseIn());
  // Leaving the window leaves the control too.
  QEvent leave(QEvent::Leave);
  // The event is delivered before sendEvent() returns, so it can live on the stack and the result
  // can be checked at once.
  QCoreApplication::sendEvent(Window(), &leave);
  QVERIFY(!b1->MouseIn());
}

void TestXPButton::pointerRepaintsAtOnce() {
  const QPoint at = InWindow(*b1);
  // Send() is used with no DeliverPaints() in between, so each count shows a repaint made inside
  // the event itself. Entering, pressing, releasing and leaving cost one paint each; moving about
  // inside the button costs none.
  int paints = b1->PaintCount();
  Send(QEvent::MouseMove, at);
  QVERIFY(b1->MouseIn());
  QCOMPARE(b1->PaintCount(), ++paints);
  Send(QEvent::MouseMove, at + QPoint(3, 3));
  QCOMPARE(b1->PaintCount(), paints);
  Send(QEvent::MouseButtonPress, at);
  QVERIFY(b1->Pressed());
  QCOMPARE(b1->PaintCount(), ++paints);
  Send(QEvent::MouseButtonRelease, at);
  QCOMPARE(clicks1, 1);
  QCOMPARE(b1->PaintCount(), ++paints);
  Send(QEvent::MouseMove, Free());
  QVERIFY(!b1->MouseIn());
  QCOMPARE(b1->PaintCount(), ++paints);
}

// Stepwise, with a double-click interval long enough to span QTest's spacing of clicks.
void TestXPButton::doubleClickClicksOnSecondPress() {
  QStyleHints* hints = QGuiApplication::styleHints();
  const int interval = hints->mouseDoubleClickInterval();
  hints->setMouseDoubleClickInterval(10 * QTest::mouseDoubleClickInterval);
  const QPoint at = InWindow(*b1);
  Press(at);
  QCOMPARE(clicks1, 0);
  Release(at);
  QCOMPARE(clicks1, 1);
  // The second press of a pair clicks by itself and doesn't leave the button pressed, so the
  // release after it adds nothing.
  Press(at);
  QCOMPARE(clicks1, 2);
  QVERIFY(!b1->Pressed());
  Release(at);
  QCOMPARE(clicks1, 2);
  // The third press is an ordinary press again.
  Press(at);
  QCOMPARE(clicks1, 2);
  QVERIFY(b1->Pressed());
  Release(at);
  QCOMPARE(clicks1, 3);
  // A press anywhere else in between breaks the pair: on another control, on the window's
  // background, or with the other button.
  Press(InWindow(*b2));
  Release(InWindow(*b2));
  Press(at);
  QVERIFY(b1->Pressed());
  Release(at);
  QCOMPARE(clicks1, 4);
  QCOMPARE(clicks2, 1);
  Press(Free());
  Release(Free());
  Press(at);
  QVERIFY(b1->Pressed());
  Release(at);
  QCOMPARE(clicks1, 5);
  QTest::mouseClick(Window(), Qt::RightButton, {}, at);
  Press(at);
  QVERIFY(b1->Pressed());
  Release(at);
  QCOMPARE(clicks1, 6);
  // The interval belongs to the whole application, so the tests that follow need the old one back.
  hints->setMouseDoubleClickInterval(interval);
}

void TestXPButton::doubleClickFromQTest() {
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(*b1));
  QCOMPARE(clicks1, 2);
  QVERIFY(!b1->Pressed());
}

void TestXPButton::rightButtonDoesNothing() {
  // With the focus on b2 beforehand, a right click that moved the focus would be noticed.
  b2->SetFocus();
  const int paints = b1->PaintCount();
  QTest::mouseClick(Window(), Qt::RightButton, {}, InWindow(*b1));
  QCOMPARE(clicks1, 0);
  QVERIFY(!b1->Pressed());
  QVERIFY(b2->Focused());
  // The pointer moved onto the button: that repaint and no other.
  QCOMPARE(b1->PaintCount(), paints + 1);
}

void TestXPButton::disabledButtonGetsNoPointerInput() {
  b2->SetFocus();
  b1->SetEnabled(false);
  QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow(*b1));
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(*b1));
  QCOMPARE(clicks1, 0);
  QVERIFY(!b1->Pressed());
  QVERIFY(!b1->MouseIn());
  QVERIFY(b2->Focused());
}

void TestXPButton::mnemonicIsOfferedToEveryControl() {
  b1->SetCaption("&Next");
  b2->SetCaption("&No");
  b2->SetFocus();
  // The key comes without Alt. Both captions have the same mnemonic, and the first button to
  // answer must not stop the key from reaching the second.
  QTest::keyClick(Window(), 'n');
  QCOMPARE(clicks1, 1);
  QCOMPARE(clicks2, 1);
}

void TestXPButton::modalResult_data() {
  QTest::addColumn<bool>("onForm");
  QTest::addColumn<int>("result");
  QTest::addColumn<int>("formResult");
  // The form holds 7 before the click, so a 7 afterwards means that the button left it alone.
  QTest::newRow("ModalResult 2 on a form") << true << 2 << 2;
  QTest::newRow("ModalResult 0 leaves the form alone") << true << 0 << 7;
  QTest::newRow("owner that is no form") << false << 2 << 7;
}

void TestXPButton::modalResult() {
  QFETCH(bool, onForm);
  QFETCH(int, result);
  QFETCH(int, formResult);
  // The holder sits on the form but is no form itself. A button on it must not go further up the
  // parents to find one.
  QWidget* holder = new QWidget(form.get());
  holder->setGeometry(0, 50, 320, 70);
  holder->show();
  TxpButton* button = new TxpButton(onForm ? static_cast<QWidget*>(form.get()) : holder);
  // Both variants end up at the same place in the window: 60 directly on the form, or 10 on a
  // holder that starts at 50.
  button->SetBounds(10, onForm ? 60 : 10, 75, 25);
  // A widget added to a parent that is already visible stays hidden until it is shown itself.
  button->show();
  button->SetModalResult(result);
  form->SetModalResult(7);
  int seenInOnClick = -1;
  button->OnClick = [&](TCustomControl*) { seenInOnClick = form->ModalResult(); };
  QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow(*button));
  // The handler still sees the form's old 7, so the button hands over its own result only after
  // OnClick has returned.
  QCOMPARE(seenInOnClick, 7);
  QCOMPARE(form->ModalResult(), formResult);
}

// The button's own properties; the caption, the font and Enabled are commonWrites' rows.
void TestXPButton::writes_data() {
  QTest::addColumn<TButtonWrite>("write");
  QTest::addColumn<int>("paintsInCall");
  // This count includes the paints made during the call: "1, 1" would mean one immediate paint and
  // none later, "0, 1" one deferred paint.
  QTest::addColumn<int>("paintsAfterEvents");
  QTest::newRow("Default") << TButtonWrite([](TxpButton& b) { b.SetDefault(true); }) << 0 << 0;
  QTest::newRow("Cancel") << TButtonWrite([](TxpButton& b) { b.SetCancel(true); }) << 0 << 0;
  QTest::newRow("ModalResult") << TButtonWrite([](TxpButton& b) { b.SetModalResult(1); }) << 0 << 0;
}

void TestXPButton::writes() {
  QFETCH(TButtonWrite, write);
  QFETCH(int, paintsInCall);
  QFETCH(int, paintsAfterEvents);
  // Paints still pending from showing the form are worked off first, or they would be counted
  // against the write.
  DeliverPaints();
  const int paints = b1->PaintCount();
  write(*b1);
  QCOMPARE(b1->PaintCount() - paints, paintsInCall);
  DeliverPaints();
  QCOMPARE(b1->PaintCount() - paints, paintsAfterEvents);
}

void TestXPButton::fontColourShowsAtTheNextPaint() {
  b1->SetCaption("&Next");
  DeliverPaints();
  const int y = (25 - TextHeight()) / 2 + TextHeight();
  // The start of the underline below the N, worked out from the 75x25 size that init() sets.
  const int x = (75 - TextWidth("Next")) / 2;
  const QRgb before = ScreenImage(*b1).pixel(x, y);
  QVERIFY(before != Rgb(255, 0, 0));
  // Changing the colour through Font() tells the button nothing, and writing the same caption
  // again doesn't repaint either. The old colour therefore stays on screen until Invalidate().
  b1->Font().Color = clRed;
  b1->SetCaption("&Next");
  DeliverPaints();
  QCOMPARE(ScreenImage(*b1).pixel(x, y), before);
  b1->Invalidate();
  DeliverPaints();
  QCOMPARE(ScreenImage(*b1).pixel(x, y), Rgb(255, 0, 0));
}

void TestXPButton::disablingShowsAtTheNextPaint() {
  const QRgb enabledOutline = Rgb(0, 60, 116), disabledOutline = Rgb(196, 195, 191);
  DeliverPaints();
  b1->SetEnabled(false);
  DeliverPaints();
  // Pixel (37, 1) is the middle of the top outline, which differs between the enabled and the
  // disabled look. Without a focus change, disabling alone doesn't even mark the button for
  // repaint.
  QCOMPARE(ScreenImage(*b1).pixel(37, 1), enabledOutline);
  b1->Repaint();
  QCOMPARE(ScreenImage(*b1).pixel(37, 1), disabledOutline);

  b2->SetFocus();
  DeliverPaints();
  // Disabling a focused button takes its focus away, and losing the focus marks it for repaint. So
  // the disabled look appears with the next events here, without a Repaint().
  b2->SetEnabled(false);
  QVERIFY(!b2->Focused());
  QCOMPARE(ScreenImage(*b2).pixel(37, 1), enabledOutline);
  DeliverPaints();
  QCOMPARE(ScreenImage(*b2).pixel(37, 1), disabledOutline);
}

void TestXPButton::focusChangeMarksForRepaint() {
  QStringList events;
  b1->OnEnter = [&](TCustomControl*) { events << "enter b1"; };
  b1->OnExit = [&](TCustomControl*) { events << "exit b1"; };
  b2->OnEnter = [&](TCustomControl*) { events << "enter b2"; };
  b2->OnExit = [&](TCustomControl*) { events << "exit b2"; };
  b2->SetFocus();
  DeliverPaints();
  events.clear();
  const QImage unfocused = ScreenImage(*b1);
  const int paints1 = b1->PaintCount(), paints2 = b2->PaintCount();
  b1->SetFocus();
  // The old control's exit comes before the new one's enter. Both are reported within SetFocus(),
  // while painting waits for the events.
  QCOMPARE(events, QStringList({"exit b2", "enter b1"}));
  QCOMPARE(b1->PaintCount(), paints1);
  QCOMPARE(b2->PaintCount(), paints2);
  QCOMPARE(ScreenImage(*b1), unfocused);
  DeliverPaints();
  QCOMPARE(b1->PaintCount(), paints1 + 1);
  QCOMPARE(b2->PaintCount(), paints2 + 1);
  // The bounding box of all changed pixels is the focus frame, so gaining focus changes nothing
  // outside it.
  QVERIFY(Difference(ScreenImage(*b1), unfocused) == QRect(4, 4, 75 - 8, 25 - 8));
}

// TabStop used to read true after SetTabStop(false).
void TestXPButton::tabStopOffLeavesTheTabOrderOnly() {
  QVERIFY(b1->TabStop());
  b1->SetTabStop(false);
  QVERIFY(!b1->TabStop());
  b2->SetFocus();
  // With b1 out of the order, Tab finds no other stop than b2 and the focus comes back to it. The
  // click at (20, 20) then hits b1, which must still take the focus.
  QTest::keyClick(b2, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), b2);
  Press(QPoint(20, 20));
  Release(QPoint(20, 20));
  QCOMPARE(QApplication::focusWidget(), b1);
  QCOMPARE(clicks1, 1);
}

// Five answer buttons with captions of 100 kB, each with a mnemonic: a hover over each in turn
// repaints it from the layouts its first paint made, without laying out its caption, or the
// parts of it before and after the "&", again.
void TestXPButton::longCaptionsAreLaidOutOncePerButton() {
  std::vector<TxpButton*> answers;
  for (int i = 0; i < 5; ++i) {
    auto* button = new TxpButton(form.get());
    button->SetBounds(10, 10 + 20 * i, 255, 18);
    // Each button gets its own letter, so no layout can be shared between them. The "&" leaves
    // 61440 characters before it and 40959 after it.
    std::string caption(100 * 1024, char('a' + i));
    caption[60 * 1024] = '&';
    button->SetCaption(caption);
    button->show();
    button->Repaint();
    answers.push_back(button);
  }
  const long made = TextLayoutsMade();
  // In the second pass each button comes round again after the four others were painted, so a
  // store that keeps only the latest few layouts would have to make them again.
  for (int pass = 0; pass < 2; ++pass) {
    for (TxpButton* button : answers) {
      button->DispatchMouseEnter();
      button->DispatchMouseLeave();
    }
  }
  QCOMPARE(TextLayoutsMade(), made);
}

// The class is declared in a .cpp, so its moc code has to be included after it for the slots to be
// found.
QTEST_MAIN(TestXPButton)
#include "tst_xpbutton.moc"
