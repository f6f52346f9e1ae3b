// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's fixed layout: geometry, captions, fonts, bars, stacking, tab order and focus.
#include "app/QuizState.h"
#include "app/Unit1.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QtTest>
#include <memory>

// Compares a shown main window with literal expected values, some read from the widgets'
// properties and some from pixels grabbed off the screen. The form is built, shown and activated
// anew before each test or data row and destroyed after it, so a test may move bars, hide controls
// or enable buttons without upsetting the next. The data rows carry control names, which are
// looked up in the form of the moment. For panels and credit lines a control is pictured shown and
// hidden, the difference is reduced to a box and a pixel count, and that box is held against the
// font's measures. The grabs and the key presses both depend on the window being up and active
// first.
class TestMainWindow : public QObject {
  Q_OBJECT

private:
  // Owns the window under test. The control pointers taken from it die with it, so none may be
  // kept from one row to the next.
  std::unique_ptr<TForm1> form;

  // Turns a name from a data row into the control of the current form. A name that is not in the
  // table gives a null pointer, which callers such as geometry() report with QVERIFY.
  QWidget* ByName(const QString& name) {
    // Built again at each call because the pointers belong to the present form; a static table
    // would hold dangling pointers once init() has made the next one.
    const QHash<QString, QWidget*> controls = {{"Panel1", form->Panel1},
                                               {"Image1", form->Image1},
                                               {"Label1", form->Label1},
                                               {"Label2", form->Label2},
                                               {"Label3", form->Label3},
                                               {"Label4", form->Label4},
                                               {"Panel2", form->Panel2},
                                               {"Panel3", form->Panel3},
                                               {"Panel4", form->Panel4},
                                               {"Panel5", form->Panel5},
                                               {"Panel6", form->Panel6},
                                               {"ProgressBar1", form->ProgressBar1},
                                               {"ProgressBar2", form->ProgressBar2},
                                               {"xpButton1", form->xpButton1},
                                               {"xpButton2", form->xpButton2},
                                               {"xpButton3", form->xpButton3},
                                               {"xpButton4", form->xpButton4},
                                               {"xpButton5", form->xpButton5},
                                               {"xpButton6", form->xpButton6},
                                               {"xpCheckBox1", form->xpCheckBox1},
                                               {"xpCheckBox2", form->xpCheckBox2}};
    return controls.value(name);
  }

private slots:
  // Qt Test calls this before each data row as well as before each plain test, and skips the test
  // body if a check here fails.
  void init() {
    form = std::make_unique<TForm1>();
    form->ShowCentered();
    // Focus checks and Tab presses need an active window, and the grabs need one that is already
    // on screen, so the tests must not begin earlier.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
  void cleanup() { form.reset(); }

  void window() {
    QCOMPARE(form->size(), QSize(283, 422));
    // Equal minimum and maximum sizes are what keep the user from resizing the window; the size
    // compared above is then the only one it can have.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->windowTitle(), QString("Velmor"));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!form->windowIcon().isNull());
    // actualSize() may answer with less than was asked for, so the exact 32 x 32 shows that the
    // icon has an image of at least that size.
    QCOMPARE(form->windowIcon().actualSize(QSize(32, 32)), QSize(32, 32));
    QCOMPARE(form->Color(), clMenu);
    // Optional: with the variable set to a file path, the run also leaves a picture of the window
    // there, in the format given by the file's suffix. It has no bearing on the result.
    if (qEnvironmentVariableIsSet("VELMOR_SCREENSHOT"))
      form->screen()->grabWindow(form->winId()).save(qEnvironmentVariable("VELMOR_SCREENSHOT"));
  }

  // Places are relative to the parent widget. Image1 and the labels lie in Panel1, so Label4 at
  // 105,169 is at 130,193 in the window, Panel1 itself being at 25,24.
  void geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Panel1") << "Panel1" << QRect(25, 24, 235, 217);
    // The picture fills Panel1 inside its four one-pixel bevel rings: 235 - 2 * 4 = 227 wide and
    // 217 - 2 * 4 = 209 high.
    QTest::newRow("Image1") << "Image1" << QRect(4, 4, 227, 209);
    QTest::newRow("Label1") << "Label1" << QRect(19, 45, 197, 17);
    QTest::newRow("Label2") << "Label2" << QRect(56, 182, 129, 15);
    QTest::newRow("Label3") << "Label3" << QRect(73, 196, 90, 15);
    QTest::newRow("Label4") << "Label4" << QRect(105, 169, 25, 14);
    QTest::newRow("Panel2") << "Panel2" << QRect(9, 223, 17, 17);
    QTest::newRow("Panel3") << "Panel3" << QRect(259, 223, 17, 17);
    QTest::newRow("Panel4") << "Panel4" << QRect(25, 0, 234, 24);
    QTest::newRow("Panel5") << "Panel5" << QRect(9, 9, 17, 17);
    QTest::newRow("Panel6") << "Panel6" << QRect(259, 9, 17, 17);
    // The left column has no gaps: Panel5 ends at 9 + 17 = 26, where the bar begins, and the bar
    // ends at 26 + 197 = 223, where Panel2 begins. The right column is built the same way, so
    // changing one height means moving its neighbours.
    QTest::newRow("ProgressBar1") << "ProgressBar1" << QRect(9, 26, 17, 197);
    QTest::newRow("ProgressBar2") << "ProgressBar2" << QRect(259, 26, 17, 197);
    QTest::newRow("xpButton1") << "xpButton1" << QRect(82, 393, 105, 26);
    // The five wide buttons repeat every 29 pixels, 27 of button and 2 of gap, from 245 down to
    // 361.
    QTest::newRow("xpButton2") << "xpButton2" << QRect(14, 245, 255, 27);
    QTest::newRow("xpButton3") << "xpButton3" << QRect(14, 274, 255, 27);
    QTest::newRow("xpButton4") << "xpButton4" << QRect(14, 303, 255, 27);
    QTest::newRow("xpButton5") << "xpButton5" << QRect(14, 332, 255, 27);
    QTest::newRow("xpButton6") << "xpButton6" << QRect(14, 361, 255, 27);
    QTest::newRow("xpCheckBox1") << "xpCheckBox1" << QRect(14, 397, 41, 17);
    QTest::newRow("xpCheckBox2") << "xpCheckBox2" << QRect(228, 397, 41, 17);
  }
  void geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QWidget* control = ByName(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // isVisible() also requires the parents to be shown, but says nothing of being covered by a
    // sibling; that depends on the order checked in stacking().
    QVERIFY(control->isVisible());
  }

  // Captions are held as Windows-1251 bytes, so the expected texts are written as escapes;
  // Cyrillic literals in this UTF-8 source would not compare equal.
  void captions() {
    QCOMPARE(form->Panel1->Caption(), std::string());
    // Windows-1251 bytes of "Ваш статус: "Профан!"", "Автор: " and "Почати".
    QCOMPARE(form->Panel4->Caption(),
             std::string("\xc2\xe0\xf8 \xf1\xf2\xe0\xf2\xf3\xf1: \"\xcf\xf0\xee\xf4\xe0\xed!\""));
    for (TPanel* counter : {form->Panel2, form->Panel3, form->Panel5, form->Panel6})
      QCOMPARE(counter->Caption(), std::string("0"));
    QCOMPARE(form->Label4->Caption(), std::string("V 3.1"));
    // rfind() with start position 0 can match only at the very beginning, which makes this a test
    // of the prefix alone. What follows it in the label is not compared.
    QCOMPARE(form->Label2->Caption().rfind("\xc0\xe2\xf2\xee\xf0: ", 0), size_t(0));
    QCOMPARE(form->xpButton1->Caption(), std::string("\xcf\xee\xf7\xe0\xf2\xe8"));
    QVERIFY(!form->xpButton1->Enabled());
    for (TxpButton* b :
         {form->xpButton2, form->xpButton3, form->xpButton4, form->xpButton5, form->xpButton6}) {
      // The caption is one space, not an empty string, and the comparison tells the two apart.
      QCOMPARE(b->Caption(), std::string(" "));
      QVERIFY(b->Enabled());
      QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(form->xpCheckBox1->Caption(), std::string("Uk"));
    QCOMPARE(form->xpCheckBox2->Caption(), std::string("Ru"));
    for (TxpCheckBox* box : {form->xpCheckBox1, form->xpCheckBox2}) {
      QVERIFY(!box->Checked());
      QVERIFY(box->Enabled());
      QCOMPARE(box->Alignment(), cbaRight);
      QCOMPARE(box->Color(), clBtnFace);
      QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(form->xpButton1->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(form->ProgressBar1->Position(), 0);
    QCOMPARE(form->ProgressBar1->orientation(), Qt::Vertical);
    QCOMPARE(form->ProgressBar2->orientation(), Qt::Vertical);
  }

  void fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // Colours travel as uint, a type that Qt Test can store in a column and print when a
    // comparison fails.
    QTest::addColumn<uint>("color");
    QTest::newRow("Panel1") << "Panel1"
                            << "Times New Roman" << 96 << true << false << uint(clRed);
    QTest::newRow("Label1") << "Label1"
                            << "Times New Roman" << 15 << true << false
                            << uint(ColorRGB(64, 0, 128));
    QTest::newRow("Label2") << "Label2"
                            << "Times New Roman" << 13 << false << true
                            << uint(ColorRGB(128, 0, 64));
    QTest::newRow("Label3") << "Label3"
                            << "Times New Roman" << 13 << false << false << uint(clBlack);
    QTest::newRow("Label4") << "Label4"
                            << "Times New Roman" << 11 << false << false << uint(clBlack);
    QTest::newRow("Panel2") << "Panel2"
                            << "MS Sans Serif" << 11 << true << false << uint(clWhite);
    QTest::newRow("Panel3") << "Panel3"
                            << "MS Sans Serif" << 11 << true << false << uint(clWhite);
    QTest::newRow("Panel4") << "Panel4"
                            << "MS Sans Serif" << 13 << false << false << uint(clNavy);
    QTest::newRow("Panel5") << "Panel5"
                            << "MS Sans Serif" << 11 << true << false << uint(clBlack);
    QTest::newRow("Panel6") << "Panel6"
                            << "MS Sans Serif" << 11 << true << false << uint(clBlack);
    QTest::newRow("xpButton1") << "xpButton1"
                               << "MS Sans Serif" << 13 << true << false << uint(clRed);
    QTest::newRow("xpButton2") << "xpButton2"
                               << "MS Sans Serif" << 13 << true << false << uint(clWindowText);
    QTest::newRow("xpButton6") << "xpButton6"
                               << "MS Sans Serif" << 13 << true << false << uint(clWindowText);
    QTest::newRow("xpCheckBox1") << "xpCheckBox1"
                                 << "MS Sans Serif" << 11 << false << false << uint(clWindowText);
    QTest::newRow("xpCheckBox2") << "xpCheckBox2"
                                 << "MS Sans Serif" << 11 << false << false << uint(clWindowText);
  }
  void fonts() {
    QFETCH(QString, name);
    QFETCH(QString, face);
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(uint, color);
    QWidget* w = ByName(name);
    // Stays null when the name is unknown or the control is none of the four classes below, since
    // qobject_cast gives null in both cases. The QVERIFY after the casts then fails the row before
    // the font is used.
    TFont* font = nullptr;
    if (auto* p = qobject_cast<TPanel*>(w)) font = &p->Font();
    if (auto* l = qobject_cast<TLabel*>(w)) font = &l->Font();
    if (auto* b = qobject_cast<TxpButton*>(w)) font = &b->Font();
    if (auto* c = qobject_cast<TxpCheckBox*>(w)) font = &c->Font();
    QVERIFY(font);
    QCOMPARE(QString::fromStdString(font->Name), face);
    QCOMPARE(font->Height, height);
    QCOMPARE(font->Bold, bold);
    QCOMPARE(font->Italic, italic);
    QCOMPARE(uint(font->Color), color);
    // The face drawn with is installed, has Cyrillic glyphs and keeps the pixel height: on
    // Linux a Liberation stand-in; on Windows the face as named, or the installed font that
    // the system puts in its place.
    const QFont qfont = font->ToQFont();
    // QFontInfo describes the font that was really matched, whereas QFont would only repeat what
    // was asked for.
    const QFontInfo info(qfont);
#ifdef _WIN32
    QVERIFY2(QFontDatabase::families().contains(info.family()), qPrintable(info.family()));
#else
    QVERIFY2(info.family().startsWith("Liberation"), qPrintable(info.family()));
#endif
    QCOMPARE(info.pixelSize(), height);
    // U+0416 is the Cyrillic capital Zhe, taken as a sample of the alphabet.
    QVERIFY(QFontMetrics(qfont).inFont(QChar(0x0416)));
  }

  // What a control adds to the screen: its place on screen as it is and with it hidden, where
  // what lies beneath shows. Nothing is painted for the first picture.
  QPair<QImage, QImage> OnScreenWithAndWithout(QWidget* control) {
    // Reads from the screen instead of rendering the control by itself, so that siblings above it
    // and whatever lies beneath are in the picture. RGB32 pixels are opaque, which lets them be
    // compared directly with palette and qRgb() values.
    auto grab = [&] {
      const QRect r(control->mapTo(form.get(), QPoint(0, 0)), control->size());
      return form->screen()
          ->grabWindow(form->winId(), r.x(), r.y(), r.width(), r.height())
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
    };
    const QImage with = grab();
    control->hide();
    // hide() only asks for a repaint. Without this turn of the event loop the second picture could
    // still show the control, and no difference would be found.
    QCoreApplication::processEvents();
    const QImage without = grab();
    // The control must be back before returning: panelsOnScreen() calls childAt() afterwards,
    // which passes over hidden widgets.
    control->show();
    QCoreApplication::processEvents();
    return {with, without};
  }

  // The pixels a text changed within a rectangle: where they are, and how many.
  static QPair<QRect, int> Ink(const QImage& with, const QImage& without, const QRect& within) {
    // Starts null, and uniting a null rectangle with a pixel gives that pixel. Changes at 3,5 and
    // 10,8 end as a box at 3,5 of 8 x 4 with a count of 2. With no change the box stays null,
    // which NotText() reports as text not drawn.
    QRect box;
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The rectangle
    // must lie within both pictures.
    for (int y = within.top(); y <= within.bottom(); ++y)
      for (int x = within.left(); x <= within.right(); ++x)
        if (with.pixel(x, y) != without.pixel(x, y)) {
          box |= QRect(x, y, 1, 1);
          ++count;
        }
    return {box, count};
  }

  // Text ink, not a fill: no wider than the text's advance, no taller than its line.
  static QString NotText(const QPair<QRect, int>& ink, const QFontMetrics& metrics,
                         const QString& text) {
    // The answer is an empty string when the ink passes and the reason when it does not, so
    // callers test isEmpty() and print the rest.
    const QRect& box = ink.first;
    if (box.isEmpty()) return "the text is not drawn";
    // A few pixels are spared for glyphs that reach past their advance and for smoothed edges. A
    // fill would stretch the box over the whole area, 230 x 20 inside Panel4's bevels, however few
    // pixels the letters take.
    if (box.width() > metrics.horizontalAdvance(text) + 4 || box.height() > metrics.height() + 2)
      return QStringLiteral("%1 pixels changed in %2 x %3, more than the text")
          .arg(ink.second)
          .arg(box.width())
          .arg(box.height());
    return "";
  }

  // The panels of the window on screen: their bevels, their caption in the middle, and no fill
  // of their own: inside the bevels the window's background shows around the caption.
  void panelsOnScreen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rings");  // from the outside in, 'R' raised, 'L' lowered
    QTest::newRow("status line") << "Panel4"
                                 << "RR";
    QTest::newRow("right answers") << "Panel2"
                                   << "L";
    QTest::newRow("wrong answers") << "Panel3"
                                   << "L";
    QTest::newRow("remaining, left") << "Panel5"
                                     << "L";
    QTest::newRow("remaining, right") << "Panel6"
                                      << "L";
    QTest::newRow("question area") << "Panel1"
                                   << "RRLL";
  }
  void panelsOnScreen() {
    QFETCH(QString, name);
    QFETCH(QString, rings);
    auto* panel = qobject_cast<TPanel*>(ByName(name));
    QVERIFY(panel);
    const auto [with, without] = OnScreenWithAndWithout(panel);
    const int w = with.width(), h = with.height();
    // The bevel colours come from the application's palette, not from literals, so the expectation
    // follows the style the test runs under.
    const QPalette palette = QApplication::palette();
    const QRgb light = palette.color(QPalette::Active, QPalette::Light).rgb();
    const QRgb dark = palette.color(QPalette::Active, QPalette::Dark).rgb();
    // Only bevel pixels that can be seen are judged. Panel1 spans window rows 24 to 240 from
    // column 25, and Panel5, the left bar and Panel2 cover that column down to row 239, so of its
    // outer left edge just the lowest pixel is compared.
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // The distance to the nearest edge, 0 being the outermost ring. In a 17 x 17 panel the
        // pixel 3,1 gives min(3, 1, 13, 15) = 1, which is already inside a panel with one ring.
        const int ring = std::min({x, y, w - 1 - x, h - 1 - y});
        // Where a later sibling lies over the panel (the counters over the status line's
        // ends), the panel does not show.
        if (ring >= rings.size() || form->childAt(panel->mapTo(form.get(), QPoint(x, y))) != panel)
          continue;
        // The top right and bottom left corners belong to the bottom and right sides. In the outer
        // ring of a raised 17 x 17 panel, 15,0 is light while 16,0 and 0,16 are dark.
        const bool topLeft = (x == ring || y == ring) && x < w - 1 - ring && y < h - 1 - ring;
        // A raised ring is light at the top and left and dark opposite; a lowered one swaps the
        // two. For 'L' the right side of the comparison is false, so a top left pixel gives dark.
        const QRgb want = topLeft == (rings[ring] == 'R') ? light : dark;
        QVERIFY2(with.pixel(x, y) == want,
                 qPrintable(QStringLiteral("bevel pixel %1,%2").arg(x).arg(y)));
      }
    }
    // The question area's inside is the picture's; its caption is the grade, empty for now.
    if (panel == form->Panel1) return;
    // One pixel of border for each ring: Panel4 has two, which leaves 230 x 20 starting at 2,2.
    const int b = int(rings.size());
    const QRect inside(b, b, w - 2 * b, h - 2 * b);
    // Because the panel paints no background, hiding it may change only the caption's pixels in
    // here. A panel that did fill would show as ink over the whole area.
    const auto ink = Ink(with, without, inside);
    const QString text = Win1251ToUnicode(panel->Caption());
    const QString fault = NotText(ink, QFontMetrics(panel->Font().ToQFont()), text);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QRect& box = ink.first;
    // For a centred box the first and last pixel add up to the size less one: columns 5 to 11 of
    // 17 give 16. The sum doubles any shift, so the limit of 4 allows the caption to be 2 pixels
    // off the middle.
    QVERIFY2(std::abs(box.left() + box.right() - (w - 1)) <= 4 &&
                 std::abs(box.top() + box.bottom() - (h - 1)) <= 4,
             qPrintable(QStringLiteral("caption at %1,%2 %3 x %4, not in the middle of %5 x %6")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(w)
                            .arg(h)));
  }

  // The four credit lines on the title picture: each draws its text from its left edge and
  // leaves the picture showing everywhere else.
  void creditLinesOnScreen_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) QTest::newRow(name) << name;
  }
  void creditLinesOnScreen() {
    QFETCH(QString, name);
    auto* label = qobject_cast<TLabel*>(ByName(name));
    QVERIFY(label);
    const auto [with, without] = OnScreenWithAndWithout(label);
    // The whole label is searched, as it has no bevel to leave out; a background of its own would
    // therefore be caught by NotText() too.
    const auto ink = Ink(with, without, with.rect());
    const QString fault =
        NotText(ink, QFontMetrics(label->Font().ToQFont()), Win1251ToUnicode(label->Caption()));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // A glyph's side bearing can keep the first ink off column 0, so the text may begin as late as
    // column 3.
    QVERIFY2(ink.first.left() <= 3, qPrintable(QString::number(ink.first.left())));
  }

  // Later controls lie above earlier ones.
  void stacking() {
    // Qt keeps child widgets in this list in stacking order, the lowest first, and raise() or
    // lower() moves them within it. An index can thus be read as a height.
    const QObjectList children = form->children();
    auto index = [&](QObject* o) { return children.indexOf(o); };
    // The background picture covers the full 283 x 422 window, so it has to be the lowest child;
    // anywhere later it would hide the controls before it.
    QVERIFY(qobject_cast<TImage*>(children.first()));
    QCOMPARE(children.first()->property("geometry").toRect(), QRect(0, 0, 283, 422));
    const QList<QWidget*> order = {
        form->Panel1,    form->Panel2,       form->Panel3,       form->Panel4,    form->Panel5,
        form->Panel6,    form->ProgressBar1, form->ProgressBar2, form->xpButton1, form->xpButton2,
        form->xpButton6, form->xpCheckBox1,  form->xpCheckBox2};
    // Comparing neighbours is enough, since the order carries over from each pair to the next.
    for (int i = 0; i + 1 < order.size(); ++i) QVERIFY(index(order[i]) < index(order[i + 1]));
    // The picture and the labels are stacked within Panel1, not within the form, which is why they
    // are missing from the list above. The picture must come before Label1 or it would cover the
    // text.
    QCOMPARE(form->Image1->parentWidget(), form->Panel1);
    QVERIFY(form->Panel1->children().indexOf(form->Image1) <
            form->Panel1->children().indexOf(form->Label1));
  }

  void focusAndTabOrder() {
    QCOMPARE(QApplication::focusWidget(), form->xpCheckBox1);
    // xpButton1 is disabled at start and is skipped.
    const QList<QWidget*> expected = {form->xpButton2,    form->xpButton3,    form->xpButton4,
                                      form->xpButton5,    form->Panel2,       form->xpButton6,
                                      form->Panel3,       form->Panel5,       form->Panel6,
                                      form->ProgressBar1, form->ProgressBar2, form->xpCheckBox2,
                                      form->xpCheckBox1};
    // The 13 steps end on xpCheckBox1, where the focus began, so the loop proves a closed cycle
    // and leaves the focus in place for the count below.
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    // Once enabled, the button joins the cycle at its own place. From xpCheckBox1 six Tabs pass
    // the four buttons and Panel2 to reach xpButton6, and the seventh lands on xpButton1 ahead of
    // Panel3.
    form->xpButton1->SetEnabled(true);
    for (int i = 0; i < 6; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->xpButton6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->xpButton1);
    // Qt::NoFocus is 0, so the negation means that the panel takes no focus by Tab or by click.
    QVERIFY(!form->Panel1->focusPolicy());
    QVERIFY(!form->Panel4->focusPolicy());
  }

  // Each bar inside its sunken one-pixel edge: the button face, filled from the bottom in
  // its colour, Position / Max of the 195 inner rows rounded to the nearest.
  void bars_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("firstFilledRow");  // 196: none
    const QRgb green = qRgb(0, 128, 0), red = qRgb(255, 0, 0);
    // The inner rows are 1 to 195 and fill from below, so the first filled row is 196 less the
    // rounded count: 195 * 3 / 10 = 58.5 becomes 59, and 196 - 59 = 137. The half must round up;
    // cutting it off would give 138.
    QTest::newRow("right answers, 3 of 10: 58.5 rows") << "ProgressBar1" << 10 << 3 << green << 137;
    QTest::newRow("wrong answers, 3 of 10") << "ProgressBar2" << 10 << 3 << red << 137;
    QTest::newRow("wrong answers, 1 of 3: 65 rows") << "ProgressBar2" << 3 << 1 << red << 131;
    // A full bar begins at row 1, because row 0 belongs to the sunken edge.
    QTest::newRow("all right") << "ProgressBar1" << 7 << 7 << green << 1;
    QTest::newRow("1 of 255: 0.76 rows") << "ProgressBar1" << 255 << 1 << green << 195;
    QTest::newRow("1 of 400: 0.49 rows") << "ProgressBar1" << 400 << 1 << green << 196;
    QTest::newRow("2 of 255: 1.53 rows") << "ProgressBar2" << 255 << 2 << red << 194;
    // Position / Max has no value here, so this row settles that the bar is drawn empty even at
    // position 5.
    QTest::newRow("maximum 0 is empty") << "ProgressBar2" << 0 << 5 << red << 196;
    QTest::newRow("none yet") << "ProgressBar1" << 10 << 0 << green << 196;
  }
  void bars() {
    QFETCH(QString, name);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(QRgb, colour);
    QFETCH(int, firstFilledRow);
    auto* bar = static_cast<TProgressBar*>(ByName(name));
    bar->SetMax(max);
    bar->SetPosition(position);
    // The grab reads the screen, so any repaint still queued by the two setters has to be carried
    // out first, or the bar could appear as it was before them.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The bars are direct children of the form, so x() and y() already are window coordinates and
    // need no mapTo().
    const QImage image =
        form->screen()
            ->grabWindow(form->winId(), bar->x(), bar->y(), bar->width(), bar->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    // Guards the fixed loop limits below. On a screen scaled by 2 the grab would have 34 x 394
    // pixels and the row would stop here.
    QCOMPARE(image.size(), QSize(17, 197));
    // System colours such as clBtnFace do not hold their red, green and blue directly, so
    // ColorToRGB() resolves them before the parts are taken.
    auto rgb = [](TColor c) {
      const TColor p = ColorToRGB(c);
      return qRgb(GetRValue(p), GetGValue(p), GetBValue(p));
    };
    for (int y = 0; y < 197; ++y)
      for (int x = 0; x < 17; ++x) {
        QRgb want = y >= firstFilledRow ? colour : rgb(clBtnFace);
        // The edge overrides the fill, and the right and bottom sides are tried first, so the
        // corners 16,0 and 0,196 take the highlight while 0,0 takes the shadow.
        if (x == 16 || y == 196)
          want = rgb(clBtnHighlight);
        else if (x == 0 || y == 0)
          want = rgb(clBtnShadow);
        if (image.pixel(x, y) != want)
          QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, expected %4")
                               .arg(x)
                               .arg(y)
                               .arg(image.pixel(x, y), 0, 16)
                               .arg(want, 0, 16)));
      }
  }

  void quizStateStartsZeroed() {
    // QuizState is global and outlives the forms. init() has already built one form, so the values
    // are spoiled first; otherwise the checks could pass without the second form resetting
    // anything.
    QuizState.RightCount = 7;
    QuizState.QuestionFileName = "x";
    // The new form is fully constructed before the assignment destroys the old one, so the state
    // compared below has been through both the constructor and the old form's destructor.
    form = std::make_unique<TForm1>();
    QCOMPARE(QuizState.RightCount, uint8_t(0));
    QVERIFY(QuizState.QuestionFileName.empty());
    QVERIFY(!QuizState.AnswerPending);
    QVERIFY(!QuizState.QuestionFile.IsOpen());
  }
};

// Supplies main() with a QApplication and runs the private slots. The .moc include that follows is
// needed because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
