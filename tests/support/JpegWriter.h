// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small JPEG writer on libjpeg's own compressor, for the tests, the fuzz seed generator and
// the benchmark: one options struct for every kind of stream they need, pixels from a QImage
// or from a callback that fills one row of samples at a time, and the few marker look-ups
// that the tests use to cut or alter a written stream.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QImage;

using TJpegBytes = std::vector<unsigned char>;

// The samples given to the compressor and how they are stored: RGB as YCbCr, Gray as one
// component, CMYK as four inks, YCCK as four inks converted by libjpeg.
enum class TJpegColor { RGB, Gray, CMYK, YCCK };

// One scan of a progressive script: the components by index, the coefficient band Ss..Se and
// the successive-approximation bits Ah, Al, as in libjpeg's jpeg_scan_info.
struct TJpegScan {
  std::vector<int> Components;
  int Ss = 0, Se = 0, Ah = 0, Al = 0;
};

struct TJpegOptions {
  TJpegColor Color = TJpegColor::RGB;
  bool Progressive = false;
  bool Arithmetic = false;
  int RestartRows = 0;
  // Sampling of the first component, set whatever the colour space: 1 for 4:4:4, 2 for
  // 4:2:0; 0 keeps libjpeg's default for the colour space.
  int LumaSampling = 0;
  // Unset keeps libjpeg's choice (an Adobe marker for CMYK and YCCK only).
  std::optional<bool> AdobeMarker = std::nullopt;
  bool Optimized = false;
  int Quality = 95;  // on libjpeg's scale, whose default is 75
  // A progressive stream's scans; empty takes libjpeg's simple progression.
  std::vector<TJpegScan> Scans = {};
  // The first component's vertical sampling where it differs from LumaSampling: 2 across and
  // 1 down is 4:2:2.
  int LumaVerticalSampling = 0;
};

// The samples a pixel has in that colour space: 3, 1, 4 and 4.
int JpegComponents(TJpegColor color);

// Fills one row (y from the top) of width samples of every component, in the order the
// colour space takes them.
using TJpegRowFiller = std::function<void(int y, unsigned char* samples)>;

TJpegBytes EncodeJpeg(int width, int height, const TJpegOptions& options,
                      const TJpegRowFiller& fill);

// The picture's colours as the options' samples: grey by qGray, and for CMYK and YCCK the
// inks without black, inverted when an Adobe marker is written, as Adobe's programs store them.
TJpegBytes EncodeJpeg(const QImage& image, const TJpegOptions& options);

// The offset of the first marker segment (FF code) whose code is wanted, 0 when none comes
// before the image data.
size_t JpegSegment(const TJpegBytes& jpeg, bool (*wanted)(unsigned char code));
// The frame header (SOF0..SOF15, which excludes DHT, JPG and DAC).
size_t JpegFrameHeader(const TJpegBytes& jpeg);
// The first scan header (SOS).
size_t JpegScanHeader(const TJpegBytes& jpeg);
// Where the first scan's coded data begins: just after its header.
size_t JpegScanDataStart(const TJpegBytes& jpeg);
// The stream with another picture size in its frame header.
TJpegBytes WithJpegFrameSize(TJpegBytes jpeg, int width, int height);
// The stream with an APP1 segment right after its start marker, holding a big-endian EXIF
// block whose only entry is the orientation tag (0x0112) with value 6: a viewer that follows
// it shows the picture turned a quarter to the right.
TJpegBytes WithExifOrientation6(const TJpegBytes& jpeg);
