// SPDX-License-Identifier: GPL-3.0-or-later
// Progressive pictures decoded at the 1/8 scale, where the program reads only the coded data
// that the output needs, against a plain libjpeg decode of the whole stream at the same scale:
// every pixel must be the same, for every scan script, sampling, colour space, restart
// interval and point where a file may be cut short.
#include "platform/Exceptions.h"
#include "platform/JPEGImage.h"
#include "support/JpegWriter.h"

#include <QImage>
#include <QtTest>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// A photo-like picture: gradients and noise in every channel, so that every band of
// coefficients carries data.
QImage Photo(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  uint32_t state = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      const int n = int(state >> 27);
      image.setPixel(x, y,
                     qRgb((x * 255 / width + n) & 255, (y * 255 / height + 3 * n) & 255,
                          ((x + y) * 127 / (width + height) + 5 * n) & 255));
    }
  }
  return image;
}

struct TPlain {
  jpeg_error_mgr Errors;
  jmp_buf Escape;
};

void PlainErrorExit(j_common_ptr info) {
  longjmp(static_cast<TPlain*>(info->client_data)->Escape, 1);
}
void Quiet(j_common_ptr, int) {}

// libjpeg alone with its defaults: the whole stream from memory at the 1/8 scale, into 32-bit
// pixels, CMYK turned into RGB by the usual rule for inverted (Adobe) inks. Null on an error.
QImage PlainDecodeAtOneEighth(const TJpegBytes& jpeg) {
  jpeg_decompress_struct info{};
  TPlain plain{};
  info.err = jpeg_std_error(&plain.Errors);
  plain.Errors.error_exit = PlainErrorExit;
  plain.Errors.emit_message = Quiet;
  info.client_data = &plain;
  QImage image;
  if (setjmp(plain.Escape)) {
    jpeg_destroy_decompress(&info);
    return QImage();
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
  info.scale_num = 1;
  info.scale_denom = 8;
  jpeg_start_decompress(&info);
  image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(int(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  if (cmyk) {
    for (int y = 0; y < image.height(); ++y) {
      uchar* p = image.scanLine(y);
      for (int x = 0; x < image.width(); ++x, p += 4) {
        const int k = p[3];
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] =
            qRgb((p[0] * k + 127) / 255, (p[1] * k + 127) / 255, (p[2] * k + 127) / 255);
      }
    }
  }
  jpeg_destroy_decompress(&info);
  return image;
}

TJpegOptions Progressive(TJpegColor color = TJpegColor::RGB) {
  TJpegOptions options;
  options.Color = color;
  options.Progressive = true;
  options.Quality = 90;
  return options;
}

using TScans = std::vector<TJpegScan>;

// DC of all three components together, then each component's AC band in one scan.
const TScans kSpectralOnly = {{{0, 1, 2}, 0, 0, 0, 0},
                              {{0}, 1, 5, 0, 0},
                              {{0}, 6, 63, 0, 0},
                              {{1}, 1, 63, 0, 0},
                              {{2}, 1, 63, 0, 0}};

// The DC coefficients in four steps of successive approximation, each component's refinements
// in scans of their own, between AC scans that are refined too.
const TScans kDeepDCRefinement = {{{0, 1, 2}, 0, 0, 0, 3}, {{0}, 1, 63, 0, 1}, {{0}, 0, 0, 3, 2},
                                  {{1}, 0, 0, 3, 2},       {{2}, 0, 0, 3, 2},  {{1}, 1, 63, 0, 0},
                                  {{0, 1, 2}, 0, 0, 2, 1}, {{2}, 1, 63, 0, 0}, {{0}, 1, 63, 1, 0},
                                  {{0, 1, 2}, 0, 0, 1, 0}};

// A DC scan per component, the AC bands in a different order.
const TScans kSeparateDC = {{{2}, 0, 0, 0, 0}, {{0}, 0, 0, 0, 0},  {{0}, 10, 63, 0, 0},
                            {{1}, 0, 0, 0, 0}, {{1}, 1, 63, 0, 0}, {{0}, 1, 9, 0, 0},
                            {{2}, 1, 63, 0, 0}};

}  // namespace

class TestProgressive : public QObject {
  Q_OBJECT

private slots:
  void matchesPlainDecodeAtOneEighth_data();
  void matchesPlainDecodeAtOneEighth();
};

void TestProgressive::matchesPlainDecodeAtOneEighth_data() {
  QTest::addColumn<TJpegBytes>("jpeg");
  const QImage photo = Photo(203, 157);
  auto row = [&photo](const char* name, const TJpegOptions& options) {
    QTest::newRow(name) << EncodeJpeg(photo, options);
  };
  TJpegOptions e = Progressive();
  row("simple progression, 4:2:0", e);
  e.LumaSampling = 1;
  row("simple progression, 4:4:4", e);
  e.LumaSampling = 2;
  e.LumaVerticalSampling = 1;
  row("simple progression, 4:2:2", e);
  e = Progressive();
  e.Scans = kSpectralOnly;
  row("spectral selection only", e);
  e.Scans = kDeepDCRefinement;
  row("DC refined in four steps", e);
  e.LumaSampling = 1;
  row("DC refined in four steps, 4:4:4", e);
  e = Progressive();
  e.Scans = kSeparateDC;
  row("a DC scan per component", e);
  e = Progressive();
  e.RestartRows = 1;
  row("restart marker every row", e);
  e.Scans = kDeepDCRefinement;
  row("restart markers, DC refined", e);
  e = Progressive();
  e.Optimized = true;
  row("optimised Huffman tables", e);
  row("grey", Progressive(TJpegColor::Gray));
  row("CMYK", Progressive(TJpegColor::CMYK));
  row("YCCK", Progressive(TJpegColor::YCCK));
  e = Progressive();
  e.Arithmetic = true;
  row("arithmetic-coded", e);

  // Cut short at every tenth of the file, and a few bytes into the data: in the DC scans, in a
  // DC refinement, in the AC scans of every component.
  for (const char* script : {"simple", "deep"}) {
    e = Progressive();
    if (QByteArray(script) == "deep") e.Scans = kDeepDCRefinement;
    const TJpegBytes whole = EncodeJpeg(photo, e);
    for (int tenth = 1; tenth < 10; ++tenth) {
      const size_t kept = whole.size() * size_t(tenth) / 10;
      QTest::addRow("%s, cut at %d/10", script, tenth)
          << TJpegBytes(whole.begin(), whole.begin() + std::ptrdiff_t(kept));
    }
    QTest::addRow("%s, cut in the first scan header", script)
        << TJpegBytes(whole.begin(), whole.begin() + std::ptrdiff_t(JpegScanHeader(whole) + 7));
    const size_t firstData = JpegScanDataStart(whole);
    QTest::addRow("%s, cut in the first scan", script)
        << TJpegBytes(whole.begin(), whole.begin() + std::ptrdiff_t(firstData + 16));
    QTest::addRow("%s, no end marker", script) << TJpegBytes(whole.begin(), whole.end() - 2);
  }
}

void TestProgressive::matchesPlainDecodeAtOneEighth() {
  QFETCH(TJpegBytes, jpeg);
  const QImage expected = PlainDecodeAtOneEighth(jpeg);
  // A stream cut in its tables fails in libjpeg, and must fail here too.
  if (expected.isNull()) {
    QVERIFY_THROWS_EXCEPTION(EJPEG, DecodeJPEG(jpeg.data(), jpeg.size(), 20, 15));
    return;
  }
  // The 1/8 scale is the smallest that covers a size of 20 x 15.
  QImage decoded;
  try {
    decoded = DecodeJPEG(jpeg.data(), jpeg.size(), 20, 15);
  } catch (const EJPEG& error) {
    QFAIL(qPrintable(QString::fromStdString(error.Message())));
  }
  QCOMPARE(decoded.size(), expected.size());
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (decoded.pixel(x, y) != expected.pixel(x, y))
        QFAIL(qPrintable(QString("pixel (%1, %2): #%3, libjpeg #%4")
                             .arg(x)
                             .arg(y)
                             .arg(decoded.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                             .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))));
    }
  }
}

QTEST_MAIN(TestProgressive)
#include "tst_progressive.moc"
