// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Exceptions.h"
#include "platform/Image.h"
#include "platform/JPEGImage.h"
#include "support/JpegWriter.h"
#include "support/TestSupport.h"

#include <jerror.h>
#include <jpeglib.h>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using TBytes = TJpegBytes;

// The test pictures: four flat quadrants, so that each can be checked at its centre.
const QRgb kQuadrants[4] = {qRgb(220, 30, 30), qRgb(30, 200, 60), qRgb(40, 60, 210),
                            qRgb(240, 240, 240)};

// qGray weighs red, green and blue 11:16:5 and divides by 32, so the red quadrant (220, 30, 30)
// gives 3050 / 32 = 95.
int Gray(QRgb c) { return qGray(c); }

// Encodes the quadrant picture with libjpeg's compressor.
TBytes Encode(int width, int height, const TJpegOptions& options = {}) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  // The right and bottom quadrants take what the halving leaves over, so an odd size is covered
  // too: a width of 1001 splits into 500 and 501. The image starts out uninitialised, and a gap
  // would encode stray pixels.
  const int left = width / 2, top = height / 2;
  painter.fillRect(0, 0, left, top, kQuadrants[0]);
  painter.fillRect(left, 0, width - left, top, kQuadrants[1]);
  painter.fillRect(0, top, left, height - top, kQuadrants[2]);
  painter.fillRect(left, top, width - left, height - top, kQuadrants[3]);
  // Painting has to be finished before the encoder reads the image.
  painter.end();
  return EncodeJpeg(image, options);
}

// The first marker after the scan data that starts at start (stuffed FF 00 and restart
// markers are part of the data).
size_t ScanDataEnd(const TBytes& jpeg, size_t start) {
  // The bound p + 1 keeps the look at the following byte inside the data. Without a closing marker
  // the whole length is returned, which still suits the halving in TruncatedInFirstScan.
  for (size_t p = start; p + 1 < jpeg.size(); ++p) {
    if (jpeg[p] == 0xFF && jpeg[p + 1] != 0 && (jpeg[p + 1] < 0xD0 || jpeg[p + 1] > 0xD7)) return p;
  }
  return jpeg.size();
}

// An extended sequential frame of 12-bit samples, as medical scanners write them.
TBytes WithTwelveBitFrame(TBytes jpeg) {
  // The offset is that of the marker's FF byte: the marker code follows at +1, two length bytes at
  // +2 and the sample precision at +4. The argument is a copy, so the caller's picture stays
  // intact.
  const size_t sof = JpegFrameHeader(jpeg);
  jpeg[sof + 1] = 0xC1;
  jpeg[sof + 4] = 12;
  return jpeg;
}

// Cuts the first scan in the middle of its data.
TBytes TruncatedInFirstScan(const TBytes& jpeg) {
  const size_t start = JpegScanDataStart(jpeg);
  // Scan data from 600 to 1000 would be cut at 800. Everything after the cut goes too, so a
  // progressive picture loses its later scans along with the end marker.
  const size_t middle = start + (ScanDataEnd(jpeg, start) - start) / 2;
  return TBytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(middle));
}

// The length comes from strlen, so the text must not contain a zero byte; the terminator is left
// out.
TBytes Bytes(const char* text) { return TBytes(text, text + std::strlen(text)); }

// Built from the range and not from a C string, because encoded data contains zero bytes.
std::string AsString(const TBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The largest difference in one channel, not a sum, with alpha ignored: (220, 30, 30) against
// (212, 33, 30) is 8.
int ColorDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// The centre of each quadrant of a picture of that size, with the colour expected there.
void CheckQuadrants(const QImage& image, bool gray, int tolerance) {
  // The points follow the size of the decoded image, so the same check serves pictures decoded or
  // drawn at another scale. For 64 x 48 they are (16, 12), (48, 12), (16, 36) and (48, 36).
  const int w = image.width();
  const int h = image.height();
  const QPoint centres[4] = {
      {w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
  for (int i = 0; i < 4; ++i) {
    const int g = Gray(kQuadrants[i]);
    const QRgb expected = gray ? qRgb(g, g, g) : kQuadrants[i];
    const QRgb actual = image.pixel(centres[i]);
    // A failure here marks the running test as failed but returns only from this function, so the
    // calling test goes on to its next statement.
    QVERIFY2(ColorDistance(actual, expected) <= tolerance,
             qPrintable(QStringLiteral("quadrant %1: #%2, expected #%3")
                            .arg(i)
                            .arg(actual & 0xFFFFFF, 6, 16, QChar('0'))
                            .arg(expected & 0xFFFFFF, 6, 16, QChar('0'))));
  }
}

// A macro and not a function, so that a failed check returns from the test itself. An exception of
// another type passes through to the caller. The argument code is evaluated more than once and
// must have no side effects.
#define QVERIFY_JPEG_ERROR(statement, code)                                                   \
  do {                                                                                        \
    try {                                                                                     \
      statement;                                                                              \
      QFAIL("no EJPEG was thrown");                                                           \
    } catch (const EJPEG& error) {                                                            \
      QCOMPARE(error.Code, (code));                                                           \
      QCOMPARE(QString::fromStdString(error.Message()), QString("JPEG error #%1").arg(code)); \
    }                                                                                         \
  } while (false)

}  // namespace

// QFETCH and addColumn carry values in a QVariant, which needs these types declared. The
// declarations must stand in the global namespace, outside the unnamed one above, and before the
// first use.
Q_DECLARE_METATYPE(TJpegOptions)
Q_DECLARE_METATYPE(TBytes)

class TestJPEG : public QObject {
  Q_OBJECT

private slots:
  // Qt Test finds the slots by name: it calls the one ending in _data first, then runs its partner
  // once for each row. Renaming one of a pair without the other separates the test from its data.
  void decodesKindsOfJPEG_data();
  void decodesKindsOfJPEG();
  void rejectsBadHeadersAndKeepsPicture_data();
  void rejectsBadHeadersAndKeepsPicture();
  void acceptsHeadersUpToPixelLimit();
  void failsAtFirstDraw_data();
  void failsAtFirstDraw();
  void truncatedDataShowsGrey_data();
  void truncatedDataShowsGrey();
  void decodesWithoutEndMarker_data();
  void decodesWithoutEndMarker();
  void decodesAtSmallestCoveringScale_data();
  void decodesAtSmallestCoveringScale();
  void decodesAgainOnlyForLargerSize();
  void openErrorNamesFullPath_data();
  void openErrorNamesFullPath();

  // From here on the tests go through the TImage control, which adds painting, posted events and
  // error reports to the decoding tested above.
  void imageStretchesPictureOverControl();
  void imageWithoutPictureShowsWhatLiesBeneath();
  void imageReportsDrawErrorOnceAfterPaint();
  void imageShowsLoadedPictureOnceEventIsOver();
  void imageVisibleIsItsOwnFlag();
  void imageLoadsBuiltInPicture();
};

void TestJPEG::decodesKindsOfJPEG_data() {
  QTest::addColumn<TJpegOptions>("encoding");
  QTest::addColumn<bool>("gray");
  // The expected greyness is derived from the encoding, so a row cannot contradict itself.
  auto row = [](const char* name, TJpegOptions e) {
    QTest::newRow(name) << e << (e.Color == TJpegColor::Gray);
  };
  // Options are filled by position, and the ones left out keep their defaults. The rows show the
  // order: colour, progressive, arithmetic, restart markers, sampling, and last the Adobe
  // inversion of CMYK.
  row("baseline", {});
  row("progressive", {TJpegColor::RGB, true});
  row("grayscale", {TJpegColor::Gray});
  row("grayscale progressive", {TJpegColor::Gray, true});
  row("CMYK inverted by Adobe", {TJpegColor::CMYK});
  row("CMYK plain", {TJpegColor::CMYK, false, false, 0, 0, false});
  row("YCCK", {TJpegColor::YCCK});
  row("CMYK progressive", {TJpegColor::CMYK, true});
  row("restart markers", {TJpegColor::RGB, false, false, 1});
  row("arithmetic", {TJpegColor::RGB, false, true});
  row("arithmetic progressive", {TJpegColor::RGB, true, true});
  row("4:4:4", {TJpegColor::RGB, false, false, 0, 1});
}

void TestJPEG::decodesKindsOfJPEG() {
  QFETCH(TJpegOptions, encoding);
  QFETCH(bool, gray);
  TJPEGImage picture;
  picture.LoadFromBytes(Encode(64, 48, encoding));
  QCOMPARE(picture.Width(), 64);
  QCOMPARE(picture.Height(), 48);
  // Asked for at its own size, the picture is not scaled, so the size must match exactly. The
  // colours get a tolerance of 8 because the encoding is lossy.
  const QImage& pixels = picture.Pixels(64, 48);
  QCOMPARE(pixels.size(), QSize(64, 48));
  QCOMPARE(pixels.format(), QImage::Format_RGB32);
  CheckQuadrants(pixels, gray, 8);
}

void TestJPEG::rejectsBadHeadersAndKeepsPicture_data() {
  QTest::addColumn<TBytes>("bytes");
  QTest::addColumn<int>("code");
  // Its size differs from the 64 x 48 picture loaded first in the test, so a rejected header that
  // overwrote the old size would be noticed.
  const TBytes good = Encode(40, 24);
  QTest::newRow("not a JPEG") << Bytes("GIF89a this is no JPEG") << 53;
  QTest::newRow("only the start marker")
      << TBytes(good.begin(), good.begin() + 2) << int(JERR_NO_IMAGE);
  QTest::newRow("12-bit samples") << WithTwelveBitFrame(good) << int(JERR_BAD_PRECISION);
  // Only the size fields in the header are changed; the file itself stays small, so the claim
  // alone must be enough for the refusal.
  QTest::newRow("absurd size") << WithJpegFrameSize(good, 60000, 60000) << int(JERR_IMAGE_TOO_BIG);
  // 16384 x 12289 is one row more than the 16384 x 12288 = 201,326,592 pixels that
  // acceptsHeadersUpToPixelLimit expects to pass. The two tests pin the limit from both sides.
  QTest::newRow("just over the pixel limit")
      << WithJpegFrameSize(good, 16384, 12289) << int(JERR_IMAGE_TOO_BIG);
}

void TestJPEG::rejectsBadHeadersAndKeepsPicture() {
  QFETCH(TBytes, bytes);
  QFETCH(int, code);
  TJPEGImage picture;
  picture.LoadFromBytes(Encode(64, 48));
  // The error must come from loading, before a draw. The checks after it show that the earlier
  // picture kept its size and can still be decoded.
  QVERIFY_JPEG_ERROR(picture.LoadFromBytes(bytes), code);
  QVERIFY(!picture.Empty());
  QCOMPARE(picture.Width(), 64);
  QCOMPARE(picture.Height(), 48);
  CheckQuadrants(picture.Pixels(64, 48), false, 8);
}

// Up to the largest camera photos: 200 MP phone sensors write 16320 x 12240.
void TestJPEG::acceptsHeadersUpToPixelLimit() {
  for (auto [width, height] : {std::pair{16384, 12288}, std::pair{16320, 12240}}) {
    const TBytes bytes = WithJpegFrameSize(Encode(40, 24), width, height);
    // Only the header is read. The scan data still belongs to a 40 x 24 picture, so decoding it at
    // the claimed size would prove nothing.
    QCOMPARE(ReadJPEGHeader(bytes.data(), bytes.size()).Height, height);
  }
}

void TestJPEG::failsAtFirstDraw_data() {
  QTest::addColumn<TBytes>("bytes");
  QTest::addColumn<int>("code");
  QTest::newRow("empty file") << TBytes() << 42;
  // Within the pixel limit, but its coefficients (two bytes per sample) would need about
  // 700 MB: the decoder's memory limit stops it before anything is taken.
  QTest::newRow("progressive over the memory limit")
      << WithJpegFrameSize(Encode(64, 48, {TJpegColor::RGB, true, false, 0, 1}), 11000, 11000)
      << int(JERR_NO_BACKING_STORE);
  // A real 24 MP photo's file is megabytes; a kilobyte that claims one gets no 72 MB buffer.
  QTest::newRow("kilobyte claiming a 24 MP progressive picture")
      << WithJpegFrameSize(Encode(64, 48, {TJpegColor::RGB, true}), 6000, 4000)
      << int(JERR_NO_BACKING_STORE);
}

void TestJPEG::failsAtFirstDraw() {
  QFETCH(TBytes, bytes);
  QFETCH(int, code);
  QTemporaryDir dir;
  const QString path = dir.filePath("picture.jpg");
  QVERIFY(WriteFileBytes(path, AsString(bytes)));
  TJPEGImage picture;
  // Loading must succeed for these files, even the one without any bytes, which does not count as
  // an empty picture afterwards. The error surfaces only when pixels are asked for.
  picture.LoadFromFile(path.toStdString());
  QVERIFY(!picture.Empty());
  QVERIFY_JPEG_ERROR(picture.Pixels(227, 209), code);
}

void TestJPEG::truncatedDataShowsGrey_data() {
  QTest::addColumn<TBytes>("bytes");
  // The value that missing pixels decode to: 128 is the middle of the range. For CMYK, half ink
  // and half black multiply to 128 * 128 / 255 = 64.
  QTest::addColumn<int>("grey");
  // Applies only to the pixel near the top that did arrive. The grey rows are held to a fixed
  // distance of 2.
  QTest::addColumn<int>("tolerance");
  QTest::newRow("baseline") << TruncatedInFirstScan(Encode(64, 256)) << 128 << 8;
  // The first scan of a progressive picture is a coarse first approximation.
  QTest::newRow("progressive") << TruncatedInFirstScan(Encode(64, 256, {TJpegColor::RGB, true}))
                               << 128 << 24;
  // Missing CMYK data is half of every ink, black included.
  QTest::newRow("CMYK") << TruncatedInFirstScan(Encode(64, 256, {TJpegColor::CMYK})) << 64 << 8;
  // Arithmetic-coded blocks past the end of the data would decode as noise.
  QTest::newRow("arithmetic") << TruncatedInFirstScan(
                                     Encode(64, 256, {TJpegColor::RGB, false, true, 0, 1}))
                              << 128 << 8;
  QTest::newRow("arithmetic progressive")
      << TruncatedInFirstScan(Encode(64, 256, {TJpegColor::RGB, true, true})) << 128 << 24;
}

void TestJPEG::truncatedDataShowsGrey() {
  QFETCH(TBytes, bytes);
  QFETCH(int, grey);
  QFETCH(int, tolerance);
  TJPEGImage picture;
  picture.LoadFromBytes(bytes);
  // A tall picture, so that the cut falls about half way down.
  const QImage& pixels = picture.Pixels(64, 256);
  QCOMPARE(pixels.size(), QSize(64, 256));
  // The first rows arrived and keep their colour; the last ones are missing.
  QVERIFY(ColorDistance(pixels.pixel(2, 2), kQuadrants[0]) <= tolerance);
  // The last 32 of 256 rows lie well below a cut near the middle, so the check doesn't depend on
  // where exactly the data ends.
  for (int y = 224; y < 256; ++y) {
    for (int x = 0; x < 64; ++x)
      QVERIFY2(ColorDistance(pixels.pixel(x, y), qRgb(grey, grey, grey)) <= 2,
               qPrintable(QStringLiteral("pixel %1,%2 is #%3")
                              .arg(x)
                              .arg(y)
                              .arg(pixels.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))));
  }
}

// A Huffman-coded stream that lacks only its end marker reads past its end while its last
// blocks still have all their data: the end of the data is no reason to drop any of them.
// (An arithmetic-coded one cannot be told from a truncated one and shows grey where it ended.)
void TestJPEG::decodesWithoutEndMarker_data() {
  QTest::addColumn<TJpegOptions>("encoding");
  QTest::newRow("baseline") << TJpegOptions{};
  QTest::newRow("progressive") << TJpegOptions{TJpegColor::RGB, true};
  QTest::newRow("restart markers") << TJpegOptions{TJpegColor::RGB, false, false, 1};
}

void TestJPEG::decodesWithoutEndMarker() {
  QFETCH(TJpegOptions, encoding);
  TBytes bytes = Encode(64, 48, encoding);
  // Makes sure that the two bytes removed next are exactly the end marker FF D9, with no scan data
  // among them.
  QCOMPARE(bytes[bytes.size() - 1], 0xD9);
  bytes.resize(bytes.size() - 2);
  TJPEGImage picture;
  picture.LoadFromBytes(bytes);
  CheckQuadrants(picture.Pixels(64, 48), false, 8);
}

// The decoder can shrink by eighths. The expected size is the smallest n/8 at which both width and
// height cover the drawn size, or the full size if none does.
void TestJPEG::decodesAtSmallestCoveringScale_data() {
  QTest::addColumn<QSize>("picture");
  QTest::addColumn<QSize>("drawn");
  QTest::addColumn<QSize>("decoded");
  // 1/8 would give 200 x 150, too small both ways; 2/8 gives 400 x 300.
  QTest::newRow("photo at 2/8") << QSize(1600, 1200) << QSize(227, 209) << QSize(400, 300);
  QTest::newRow("large photo at 1/8") << QSize(2400, 1800) << QSize(227, 209) << QSize(300, 225);
  // At 2/8 the width of 400 would do, but the height of 150 is short of 209, so 3/8 is needed.
  QTest::newRow("height decides") << QSize(1600, 600) << QSize(227, 209) << QSize(600, 225);
  // 1001 / 8 is 125.125. Scaled sizes round up to 126, which just covers; rounding down in the
  // choice of scale would pick 2/8 for nothing.
  QTest::newRow("rounded up size covers")
      << QSize(1001, 1001) << QSize(126, 126) << QSize(126, 126);
  // 6/8 gives 192 x 180, too small, while 7/8 gives exactly 224 wide and 210 high.
  QTest::newRow("at 7/8") << QSize(256, 240) << QSize(224, 209) << QSize(224, 210);
  QTest::newRow("small picture at full size")
      << QSize(200, 150) << QSize(227, 209) << QSize(200, 150);
  // Its 200 rows never reach 209, so the full size is used although 2/8 would cover the width.
  QTest::newRow("too low for any scale") << QSize(1600, 200) << QSize(227, 209) << QSize(1600, 200);
}

void TestJPEG::decodesAtSmallestCoveringScale() {
  QFETCH(QSize, picture);
  QFETCH(QSize, drawn);
  QFETCH(QSize, decoded);
  const TBytes bytes = Encode(picture.width(), picture.height());
  const QImage image = DecodeJPEG(bytes.data(), bytes.size(), drawn.width(), drawn.height());
  QCOMPARE(image.size(), decoded);
  CheckQuadrants(image, false, 8);
}

void TestJPEG::decodesAgainOnlyForLargerSize() {
  TJPEGImage picture;
  picture.LoadFromBytes(Encode(1600, 1200));
  // The cache key identifies the image's contents: the same key later means that the stored pixels
  // were handed out again without decoding.
  const qint64 first = picture.Pixels(227, 209).cacheKey();
  QCOMPARE(picture.Pixels(227, 209).size(), QSize(400, 300));
  QCOMPARE(picture.Pixels(100, 80).cacheKey(), first);
  // One pixel wider than the stored 400 forces a new decode, at 3/8.
  QCOMPARE(picture.Pixels(401, 300).size(), QSize(600, 450));
  QCOMPARE(picture.Pixels(5000, 5000).size(), QSize(1600, 1200));
  const qint64 full = picture.Pixels(5000, 5000).cacheKey();
  // The full size does not cover 6000 either, but no larger one exists, so it must not be decoded
  // again at every draw.
  QCOMPARE(picture.Pixels(6000, 6000).cacheKey(), full);

  // A new picture has to discard the stored pixels: the old 1600 x 1200 ones would cover this
  // request and be returned by mistake.
  picture.LoadFromBytes(Encode(64, 48));
  QCOMPARE(picture.Pixels(227, 209).size(), QSize(64, 48));
}

void TestJPEG::openErrorNamesFullPath_data() {
  // The names are relative to the current folder, and one starts with "./", so the message must
  // show a path both completed and tidied.
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("reason");
#ifdef _WIN32
  // Windows' codes: 267, a folder's name where a file's belongs, and 2, file not found.
  QTest::newRow("folder") << "folder.jpg" << SystemText(267);
  QTest::newRow("missing") << "./missing.jpg" << SystemText(2);
#else
  QTest::newRow("folder") << "folder.jpg"
                          << "Is a directory";
  QTest::newRow("missing") << "./missing.jpg"
                           << "No such file or directory";
#endif
}

void TestJPEG::openErrorNamesFullPath() {
  QFETCH(QString, name);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir("folder.jpg"));
  // The current folder belongs to the whole process, so it is remembered here. The expected path
  // below starts from currentPath() and not dir.path(), as the system may report the folder
  // differently, for example with links resolved.
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir.path()));
  // As the system writes it, with "\" between folders on Windows.
  const QString fullPath =
      QDir::toNativeSeparators(QDir::currentPath() + "/" + QDir::cleanPath(name));

  TJPEGImage picture;
  picture.LoadFromBytes(Encode(64, 48));
  // Stays empty if nothing is thrown, which then fails the comparison below.
  std::string message;
  try {
    picture.LoadFromFile(name.toStdString());
  } catch (const EFOpenError& error) {
    message = error.Message();
  }
  // Restored before the comparisons, since a failing one returns at once and would leave later
  // tests in a deleted folder.
  QDir::setCurrent(previous);
  QCOMPARE(QString::fromStdString(message),
           QString("Cannot open file \"%1\". %2").arg(fullPath, reason));
  QCOMPARE(picture.Width(), 64);
}

void TestJPEG::imageStretchesPictureOverControl() {
  QTemporaryDir dir;
  const QString path = dir.filePath("q.jpg");
  QVERIFY(WriteFileBytes(path, AsString(Encode(1600, 600))));
  QWidget window;
  TImage image(&window);
  image.SetBounds(10, 20, 227, 209);
  image.LoadFromFile(path.toStdString());
  // A loaded picture is shown only after the posted events have run; without this call the grab
  // would come out without it.
  QCoreApplication::sendPostedEvents();
  const QImage shown = image.grab().toImage();
  QCOMPARE(shown.size(), QSize(227, 209));
  QVERIFY(image.PaintCount() > 0);
  // Squeezed to the control's shape: neither cut off nor letterboxed.
  CheckQuadrants(shown, false, 8);
}

void TestJPEG::imageWithoutPictureShowsWhatLiesBeneath() {
  QWidget window;
  window.resize(100, 100);
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(10, 200, 30));
  window.setPalette(palette);
  TImage image(&window);
  image.SetBounds(10, 10, 50, 50);
  // Were the control to fill its background, it would show in this colour.
  palette.setColor(QPalette::Window, QColor(250, 0, 0));
  image.setPalette(palette);
  // The window is grabbed, not the control, because the point is what shows through. Pixel (30,
  // 30) lies inside the control, which spans 10 to 59 both ways.
  const QImage shown = window.grab().toImage();
  // Without a paint of the control, the window's colour would prove nothing.
  QVERIFY(image.PaintCount() > 0);
  QCOMPARE(shown.pixel(30, 30), qRgb(10, 200, 30));
}

void TestJPEG::imageReportsDrawErrorOnceAfterPaint() {
  RecordingReporter reporter;
  QTemporaryDir dir;
  const QString empty = dir.filePath("empty.jpg");
  const QString good = dir.filePath("good.jpg");
  QVERIFY(WriteFileBytes(empty, std::string()));
  QVERIFY(WriteFileBytes(good, AsString(Encode(64, 48))));
  QWidget window;
  TImage image(&window);
  image.SetBounds(0, 0, 64, 48);

  image.LoadFromFile(empty.toStdString());
  QCoreApplication::sendPostedEvents();
  image.grab();
  // The paint has met the error but must not report it from inside the paint event; the report
  // waits for the event loop below.
  QVERIFY(reporter.Texts.empty());
  QCoreApplication::processEvents();
  QCOMPARE(reporter.Texts.size(), size_t(1));
  QCOMPARE(QString::fromStdString(reporter.Texts[0]), QString("JPEG error #42."));

  // Further paints of the same broken picture must stay silent, or each repaint would bring up the
  // error again.
  image.grab();
  image.grab();
  QCoreApplication::processEvents();
  QCOMPARE(reporter.Texts.size(), size_t(1));

  image.LoadFromFile(good.toStdString());
  QCoreApplication::sendPostedEvents();
  CheckQuadrants(image.grab().toImage(), false, 8);
  // After a good picture, loading the broken file again counts as a new failure and is reported
  // once more.
  image.LoadFromFile(empty.toStdString());
  QCoreApplication::sendPostedEvents();
  image.grab();
  QCoreApplication::processEvents();
  QCOMPARE(reporter.Texts.size(), size_t(2));
}

// A paint during the event that loaded a picture (a repaint at once elsewhere in the window
// sweeps in every region marked before it) shows the previous picture and decodes nothing.
void TestJPEG::imageShowsLoadedPictureOnceEventIsOver() {
  QTemporaryDir dir;
  const QString first = dir.filePath("first.jpg");
  const QString second = dir.filePath("second.jpg");
  QVERIFY(WriteFileBytes(first, AsString(Encode(64, 48))));
  QVERIFY(WriteFileBytes(second, AsString(Encode(64, 48, {TJpegColor::Gray}))));
  QWidget window;
  TImage image(&window);
  image.SetBounds(0, 0, 64, 48);
  image.LoadFromFile(first.toStdString());
  QCoreApplication::sendPostedEvents();
  CheckQuadrants(image.grab().toImage(), false, 8);

  // No posted events run between this load and the next grab, which stands for a paint within the
  // same event. The colour check can tell the pictures apart: red (220, 30, 30) and its grey 95
  // differ by 125.
  image.LoadFromFile(second.toStdString());
  const int paints = image.PaintCount();
  CheckQuadrants(image.grab().toImage(), false, 8);
  // Shows that the grab really painted and did not just return an earlier result.
  QVERIFY(image.PaintCount() > paints);
  QCoreApplication::sendPostedEvents();
  CheckQuadrants(image.grab().toImage(), true, 8);
}

void TestJPEG::imageVisibleIsItsOwnFlag() {
  QWidget window;
  TImage image(&window);
  // True although the window has not been shown yet, when Qt's own isVisible() would still be
  // false.
  QVERIFY(image.Visible());
  image.SetVisible(false);
  QVERIFY(!image.Visible());
  // Showing a window also shows its children, except those hidden explicitly, so the flag set
  // before must have reached Qt.
  window.show();
  QVERIFY(!image.isVisible());
  image.SetVisible(true);
  QVERIFY(image.Visible());
  QVERIFY(image.isVisible());
}

void TestJPEG::imageLoadsBuiltInPicture() {
  QWidget window;
  TImage image(&window);
  image.LoadFromResource(":/resources/title.jpg");
  // Read without running posted events: the picture itself changes at once, and only its display
  // waits.
  QCOMPARE(image.Picture().Width(), 224);
  QCOMPARE(image.Picture().Height(), 206);
  QVERIFY_THROWS_EXCEPTION(EFOpenError, image.LoadFromResource(":/resources/none.jpg"));
  // The failed load leaves the earlier picture in place.
  QCOMPARE(image.Picture().Width(), 224);
}

// The tests create widgets, so they need the application object that this macro sets up before
// running them.
QTEST_MAIN(TestJPEG)
#include "tst_jpeg.moc"
