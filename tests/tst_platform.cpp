// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's standard controls as they are drawn (panel, label, progress bar), read from
// their pixels, and the Windows-1251 table checked against the system's own converter.
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "platform/Win1251.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif
#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QtTest>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace {

// A background no control draws by itself, so that any fill of a control's own shows.
const QRgb kBeneath = qRgb(201, 13, 177);

QRgb Role(QPalette::ColorRole role) {
  return QApplication::palette().color(QPalette::Active, role).rgb() | 0xFF000000u;
}

// A host of one control, with the background beneath it filled.
class THost : public QWidget {
public:
  THost(int width, int height) {
    resize(width, height);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(kBeneath));
    setPalette(palette);
    setAutoFillBackground(true);
  }
  QImage Drawn() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The box around the pixels at least half in a colour (each channel within 127 of it), empty
// when there are none: the cores of a text's glyphs, smoothed or not, whatever font stands in.
QRect Ink(const QImage& image, QRgb colour, const QRect& within) {
  auto covered = [colour](QRgb pixel) {
    return std::abs(qRed(pixel) - qRed(colour)) <= 127 &&
           std::abs(qGreen(pixel) - qGreen(colour)) <= 127 &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= 127;
  };
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (covered(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

QString Where(int x, int y, QRgb got, QRgb want) {
  return QStringLiteral("(%1, %2) is #%3, expected #%4")
      .arg(x)
      .arg(y)
      .arg(got & 0xFFFFFF, 6, 16, QChar('0'))
      .arg(want & 0xFFFFFF, 6, 16, QChar('0'));
}

// One Windows-1251 byte as the system reads it, apart from the program's own table: glibc's
// converter on Linux, the system's code page 1251 on Windows; nothing where it rejects the byte.
std::optional<char16_t> SystemReading(int byte) {
  const char in = char(byte);
  char16_t out = 0;
#ifdef _WIN32
  wchar_t wide = 0;
  if (MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, &wide, 1) != 1) return {};
  out = char16_t(wide);
#else
  iconv_t converter = iconv_open("UTF-16LE", "CP1251");
  if (converter == iconv_t(-1)) return {};
  char* inPointer = const_cast<char*>(&in);
  char* outPointer = reinterpret_cast<char*>(&out);
  size_t inLeft = 1, outLeft = sizeof out;
  const bool converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == 0;
  iconv_close(converter);
  if (!converted) return {};
#endif
  return out;
}

}  // namespace

class TestPlatform : public QObject {
  Q_OBJECT

private slots:
  void panelBevels_data();
  void panelBevels();
  void panelCaptionIsCentred_data();
  void panelCaptionIsCentred();
  void labelDrawsItsTextOnly();
  void progressBar_data();
  void progressBar();
  void win1251HighHalfAgainstTheSystem();
};

// Each bevel is a ring of its width, light at the top and left and dark at the bottom and
// right when raised, the other way round when lowered; inside them the panel fills nothing.
void TestPlatform::panelBevels_data() {
  QTest::addColumn<int>("outer");
  QTest::addColumn<int>("inner");
  QTest::addColumn<int>("width");
  // Per ring from the outside in: 'R' raised, 'L' lowered; then what shows inside.
  QTest::addColumn<QString>("rings");
  QTest::newRow("raised, width 1") << int(bvRaised) << int(bvNone) << 1 << "R";
  QTest::newRow("lowered, width 1") << int(bvLowered) << int(bvNone) << 1 << "L";
  QTest::newRow("raised and lowered, width 2") << int(bvRaised) << int(bvLowered) << 2 << "RRLL";
  QTest::newRow("raised, width 2") << int(bvRaised) << int(bvNone) << 2 << "RR";
  QTest::newRow("no bevels") << int(bvNone) << int(bvNone) << 1 << "";
}

void TestPlatform::panelBevels() {
  QFETCH(int, outer);
  QFETCH(int, inner);
  QFETCH(int, width);
  QFETCH(QString, rings);
  const int w = 40, h = 24;
  THost host(w, h);
  TPanel panel(&host);
  panel.SetBounds(0, 0, w, h);
  panel.SetColor(clRed);
  panel.SetBevels(TBevelCut(outer), TBevelCut(inner), width);
  const QImage image = host.Drawn();
  const QRgb light = Role(QPalette::Light), dark = Role(QPalette::Dark);

  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int ring = std::min({x, y, w - 1 - x, h - 1 - y});
      QRgb want = kBeneath;
      if (ring < rings.size()) {
        const bool topLeft = (x == ring || y == ring) && x < w - 1 - ring && y < h - 1 - ring;
        const bool raised = rings[ring] == 'R';
        want = topLeft == raised ? light : dark;
      }
      if (image.pixel(x, y) != want) QFAIL(qPrintable(Where(x, y, image.pixel(x, y), want)));
    }
  }
}

// The caption sits in the middle of the panel both ways, in the font's colour.
void TestPlatform::panelCaptionIsCentred_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QByteArray>("caption");
  QTest::newRow("counter") << QSize(17, 17) << QByteArray("7");
  QTest::newRow("grade") << QSize(235, 217) << QByteArray("11");
  // "Ваш статус" in Windows-1251.
  QTest::newRow("status line") << QSize(234, 24)
                               << QByteArray("\xc2\xe0\xf8 \xf1\xf2\xe0\xf2\xf3\xf1");
}

void TestPlatform::panelCaptionIsCentred() {
  QFETCH(QSize, size);
  QFETCH(QByteArray, caption);
  THost host(size.width(), size.height());
  TPanel panel(&host);
  panel.SetBounds(0, 0, size.width(), size.height());
  panel.SetBevels(bvLowered, bvNone, 1);
  panel.Font().Color = ColorRGB(0, 0, 255);
  panel.Font().Height = 14;
  panel.SetCaption(caption.toStdString());
  const QImage image = host.Drawn();

  const QRect ink = Ink(image, qRgb(0, 0, 255), image.rect());
  QVERIFY2(!ink.isEmpty(), "the caption is not drawn");
  const QFontMetrics metrics(panel.Font().ToQFont());
  const int textWidth = metrics.horizontalAdvance(Win1251ToUnicode(caption.toStdString()));
  // The text's advance box, centred in the panel, holds every inked pixel.
  const QRect box((size.width() - textWidth) / 2 - 2, (size.height() - metrics.height()) / 2 - 2,
                  textWidth + 4, metrics.height() + 4);
  QVERIFY2(box.contains(ink), qPrintable(QStringLiteral("ink (%1, %2) %3 x %4 outside the middle")
                                             .arg(ink.x())
                                             .arg(ink.y())
                                             .arg(ink.width())
                                             .arg(ink.height())));
}

// A label draws its line from its top-left corner in its font's colour and lets what lies
// beneath show everywhere else.
void TestPlatform::labelDrawsItsTextOnly() {
  THost host(200, 20);
  TLabel label(&host);
  label.SetBounds(10, 2, 180, 17);
  label.Font().Color = ColorRGB(0, 0, 255);
  label.Font().Height = 14;
  // "Автор: " and a name, in Windows-1251.
  label.SetCaption("\xc0\xe2\xf2\xee\xf0: Test");
  const QImage image = host.Drawn();

  QVERIFY2(!Ink(image, qRgb(0, 0, 255), image.rect()).isEmpty(), "the caption is not drawn");
  // Every pixel the label changed lies in a box that starts at its left edge and ends with the
  // text, far short of the label's right edge.
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != kBeneath) ink |= QRect(x, y, 1, 1);
  QVERIFY2(QRect(10, 2, 180, 17).contains(ink), "drawn outside the label");
  QVERIFY2(ink.left() <= 16, qPrintable(QString::number(ink.left())));
  QVERIFY2(ink.width() > 40 && ink.right() < 150, qPrintable(QString::number(ink.right())));
  // Between the letters too: a label fills no background of its own.
  int beneath = 0;
  for (int y = ink.top(); y <= ink.bottom(); ++y)
    for (int x = ink.left(); x <= ink.right(); ++x) beneath += image.pixel(x, y) == kBeneath;
  QVERIFY(beneath > ink.width() * ink.height() / 3);
}

// The bar as drawn: a sunken one-pixel edge, the button face, and from the bottom the filled
// rows in the bar colour, Position / Max of the inner height rounded to the nearest row.
void TestPlatform::progressBar_data() {
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("filled");  // rows of the 48 inside the edge
  QTest::newRow("maximum 0 is an empty bar") << 0 << 0 << 0;
  QTest::newRow("maximum 0 after a step") << 0 << 5 << 0;
  QTest::newRow("empty") << 4 << 0 << 0;
  QTest::newRow("a quarter") << 4 << 1 << 12;
  QTest::newRow("a third") << 3 << 1 << 16;
  QTest::newRow("three sevenths, rounded up") << 7 << 3 << 21;
  QTest::newRow("one seventh, rounded down") << 7 << 1 << 7;
  QTest::newRow("full") << 4 << 4 << 48;
  QTest::newRow("past the maximum stays full") << 4 << 9 << 48;
}

void TestPlatform::progressBar() {
  QFETCH(int, max);
  QFETCH(int, position);
  QFETCH(int, filled);
  const int w = 12, h = 50;
  THost host(w, h);
  TProgressBar bar(&host);
  bar.SetBounds(0, 0, w, h);
  bar.SetBarColor(clGreen);
  bar.SetMax(max);
  bar.SetPosition(position);
  const QImage image = host.Drawn();
  const QRgb shadow = Role(QPalette::Dark), highlight = Role(QPalette::Light);
  const QRgb face = Role(QPalette::Button), green = qRgb(0, 128, 0);

  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      QRgb want;
      if ((y == 0 && x < w - 1) || (x == 0 && y < h - 1))
        want = shadow;
      else if (y == h - 1 || x == w - 1)
        want = highlight;
      else
        want = y >= h - 1 - filled ? green : face;
      if (image.pixel(x, y) != want) QFAIL(qPrintable(Where(x, y, image.pixel(x, y), want)));
    }
  }
}

// All 128 bytes of the upper half, both ways, against the system's CP1251 converter; 0x98,
// which the code page leaves unassigned (glibc rejects it, Windows reads it as U+0098), stands
// for U+0098.
void TestPlatform::win1251HighHalfAgainstTheSystem() {
  QVERIFY(SystemReading('A') == u'A');
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::optional<char16_t> reading = SystemReading(b);
    char16_t out = 0;
    if (b == 0x98) {
      QVERIFY(!reading || *reading == 0x0098);
      out = 0x0098;
    } else {
      QVERIFY2(reading, qPrintable(QString::number(b, 16)));
      out = *reading;
    }
    const std::string byte(1, char(b));
    QVERIFY2(Win1251ToUnicode(byte) == QString(QChar(out)),
             qPrintable(QStringLiteral("0x%1 reads as U+%2, expected U+%3")
                            .arg(b, 2, 16)
                            .arg(Win1251ToUnicode(byte).at(0).unicode(), 4, 16, QChar('0'))
                            .arg(uint(out), 4, 16, QChar('0'))));
    QVERIFY2(UnicodeToWin1251(QString(QChar(out))) == byte,
             qPrintable(QStringLiteral("U+%1 is not written as 0x%2")
                            .arg(uint(out), 4, 16, QChar('0'))
                            .arg(b, 2, 16)));
  }
  // The lower half is ASCII.
  QCOMPARE(Win1251ToUnicode("Ris/q1 \x7f"), QString("Ris/q1 \x7f"));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
