// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/JpegWriter.h"

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

// Turns rows of samples into a JPEG stream held in memory, then finds or changes marker segments
// in such streams. The QImage overload of EncodeJpeg only converts pixels and passes a row
// callback to the other overload, which does the compressing. JpegSegment is the one walker over
// marker segments; the header look-ups and WithJpegFrameSize rest on it and on its offsets. No
// state is kept between calls.
int JpegComponents(TJpegColor color) {
  switch (color) {
    case TJpegColor::Gray:
      return 1;
    case TJpegColor::CMYK:
    case TJpegColor::YCCK:
      return 4;
    case TJpegColor::RGB:
      break;
  }
  return 3;
}

TJpegBytes EncodeJpeg(int width, int height, const TJpegOptions& options,
                      const TJpegRowFiller& fill) {
  // jpeg_std_error installs libjpeg's default handler, which ends the process on a fatal error, so
  // no error return needs handling below.
  jpeg_compress_struct c{};
  jpeg_error_mgr errors{};
  c.err = jpeg_std_error(&errors);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  // With out null, libjpeg allocates the buffer and grows it as needed. The pointer and size are
  // final only after jpeg_finish_compress.
  jpeg_mem_dest(&c, &out, &outSize);

  const bool gray = options.Color == TJpegColor::Gray;
  const bool cmyk = options.Color == TJpegColor::CMYK || options.Color == TJpegColor::YCCK;
  c.image_width = static_cast<JDIMENSION>(width);
  c.image_height = static_cast<JDIMENSION>(height);
  c.input_components = JpegComponents(options.Color);
  c.in_color_space = gray ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  // Needs the input colour space and component count set above. It fills in every other parameter,
  // so each override has to come after it.
  jpeg_set_defaults(&c);
  if (options.Color == TJpegColor::YCCK) jpeg_set_colorspace(&c, JCS_YCCK);
  // Comes after jpeg_set_colorspace, which sets this flag itself and would undo the choice.
  if (options.AdobeMarker) c.write_Adobe_marker = *options.AdobeMarker ? TRUE : FALSE;
  jpeg_set_quality(&c, options.Quality, TRUE);
  if (options.LumaSampling > 0)
    c.comp_info[0].h_samp_factor = c.comp_info[0].v_samp_factor = options.LumaSampling;
  if (options.LumaVerticalSampling > 0) c.comp_info[0].v_samp_factor = options.LumaVerticalSampling;
  // The compressor keeps a pointer into this vector, so it lives until the end of the function and
  // is handed over only once it has stopped growing. A scan can name at most four components, the
  // size of component_index.
  std::vector<jpeg_scan_info> scans;
  for (const TJpegScan& scan : options.Scans) {
    jpeg_scan_info info{};
    info.comps_in_scan = static_cast<int>(scan.Components.size());
    for (size_t i = 0; i < scan.Components.size(); ++i)
      info.component_index[i] = scan.Components[i];
    info.Ss = scan.Ss;
    info.Se = scan.Se;
    info.Ah = scan.Ah;
    info.Al = scan.Al;
    scans.push_back(info);
  }
  // A script of scans takes precedence over Progressive. The simple progression depends on the
  // number of components, so the colour space is settled first.
  if (options.Progressive && scans.empty()) jpeg_simple_progression(&c);
  if (!scans.empty()) {
    c.scan_info = scans.data();
    c.num_scans = static_cast<int>(scans.size());
  }
  c.arith_code = options.Arithmetic ? TRUE : FALSE;
  c.optimize_coding = options.Optimized ? TRUE : FALSE;
  c.restart_in_rows = options.RestartRows;
  jpeg_start_compress(&c, TRUE);

  std::vector<JSAMPLE> row(static_cast<size_t>(width) * static_cast<size_t>(c.input_components));
  // jpeg_write_scanlines advances next_scanline, which ends the loop; the one row buffer is
  // refilled each time.
  while (c.next_scanline < c.image_height) {
    fill(static_cast<int>(c.next_scanline), row.data());
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  // Copied after the finish, which flushes the last bytes. Destroying the compressor does not free
  // the buffer, so that is done separately.
  TJpegBytes bytes(out, out + outSize);
  jpeg_destroy_compress(&c);
  std::free(out);
  return bytes;
}

TJpegBytes EncodeJpeg(const QImage& image, const TJpegOptions& options) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const bool adobe = options.AdobeMarker.value_or(true);
  // XOR with 255 equals 255 minus the value: red 200 gives ink 55, stored as 200 with the marker
  // and as 55 without it.
  const int flip = adobe ? 255 : 0;
  return EncodeJpeg(rgb.width(), rgb.height(), options, [&](int y, unsigned char* p) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb q = line[x];
      switch (options.Color) {
        case TJpegColor::Gray:
          *p++ = static_cast<unsigned char>(qGray(q));
          break;
        case TJpegColor::CMYK:
        case TJpegColor::YCCK:
          *p++ = static_cast<unsigned char>((255 - qRed(q)) ^ flip);
          *p++ = static_cast<unsigned char>((255 - qGreen(q)) ^ flip);
          *p++ = static_cast<unsigned char>((255 - qBlue(q)) ^ flip);
          *p++ = static_cast<unsigned char>(0 ^ flip);
          break;
        case TJpegColor::RGB:
          *p++ = static_cast<unsigned char>(qRed(q));
          *p++ = static_cast<unsigned char>(qGreen(q));
          *p++ = static_cast<unsigned char>(qBlue(q));
          break;
      }
    }
  });
}

size_t JpegSegment(const TJpegBytes& jpeg, bool (*wanted)(unsigned char code)) {
  // Starts behind the two-byte start marker. A segment's length counts its own two bytes but not
  // the marker, hence the extra 2: an APP1 of length 34 at offset 2 leads to offset 38.
  size_t p = 2;
  while (p + 4 <= jpeg.size() && jpeg[p] == 0xFF) {
    if (wanted(jpeg[p + 1])) return p;
    p += 2 + (size_t(jpeg[p + 2]) << 8 | jpeg[p + 3]);
  }
  return 0;
}

size_t JpegFrameHeader(const TJpegBytes& jpeg) {
  return JpegSegment(jpeg, [](unsigned char c) {
    return c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
  });
}

size_t JpegScanHeader(const TJpegBytes& jpeg) {
  return JpegSegment(jpeg, [](unsigned char c) { return c == 0xDA; });
}

size_t JpegScanDataStart(const TJpegBytes& jpeg) {
  // The stream must contain a scan header, as the offset is used without a test for 0.
  const size_t sos = JpegScanHeader(jpeg);
  return sos + 2 + (size_t(jpeg[sos + 2]) << 8 | jpeg[sos + 3]);
}

TJpegBytes WithJpegFrameSize(TJpegBytes jpeg, int width, int height) {
  // After the marker come two length bytes and one of precision, so height lies at 5 and width at
  // 7, high byte first: 300 is stored as 1, 44. The coded data stays as it was.
  const size_t sof = JpegFrameHeader(jpeg);
  jpeg[sof + 5] = static_cast<unsigned char>(height >> 8);
  jpeg[sof + 6] = static_cast<unsigned char>(height);
  jpeg[sof + 7] = static_cast<unsigned char>(width >> 8);
  jpeg[sof + 8] = static_cast<unsigned char>(width);
  return jpeg;
}

TJpegBytes WithExifOrientation6(const TJpegBytes& jpeg) {
  static const unsigned char app1[] = {
      0xFF, 0xE1, 0x00, 0x22,                          // APP1, 34 bytes long
      'E',  'x',  'i',  'f',  0x00, 0x00,              // EXIF header
      'M',  'M',  0x00, 0x2A, 0x00, 0x00, 0x00, 0x08,  // big-endian TIFF, first IFD at 8
      0x00, 0x01,                                      // one entry:
      0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01,  // orientation, one SHORT,
      0x00, 0x06, 0x00, 0x00,                          // of value 6
      0x00, 0x00, 0x00, 0x00,                          // no next IFD
  };
  TJpegBytes result(jpeg.size() + sizeof app1);
  std::copy(jpeg.begin(), jpeg.begin() + 2, result.begin());
  std::copy(std::begin(app1), std::end(app1), result.begin() + 2);
  std::copy(jpeg.begin() + 2, jpeg.end(), result.begin() + 2 + sizeof app1);
  return result;
}
