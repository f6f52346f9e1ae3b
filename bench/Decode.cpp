// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace bench {
namespace {

// The bench's decodes only meet files it wrote itself: an error ends the run with the
// library's message (its default error exit), and warnings about the truncated picture are
// silenced as the program silences them.
void Quiet(j_common_ptr, int) {}

// Reads the file whole with one read into an uninitialised buffer, the cheapest way to have
// its bytes in memory, and opens the decoder on them.
struct TFileDecoder {
  jpeg_decompress_struct Info;
  jpeg_error_mgr Errors;
  // The decoder reads straight from this buffer and keeps no copy, so it must live as long as
  // Info.
  std::unique_ptr<unsigned char[]> Data;

  explicit TFileDecoder(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0) Fail(path);
    const size_t size = size_t(status.st_size);
    Data.reset(new unsigned char[size]);
    size_t filled = 0;
    // One read may return fewer bytes than asked for, so the rest is fetched in turn; an end of
    // file before the size from fstat counts as a failure.
    while (filled < size) {
      const ssize_t got = ::read(file, Data.get() + filled, size - filled);
      if (got <= 0) Fail(path);
      filled += size_t(got);
    }
    ::close(file);

    // The error manager has to be in place before the decoder is created, since creation already
    // reports errors through it. Quiet goes in after jpeg_std_error, which fills in every handler.
    Info.err = jpeg_std_error(&Errors);
    Errors.emit_message = Quiet;
    jpeg_create_decompress(&Info);
    jpeg_mem_src(&Info, Data.get(), static_cast<unsigned long>(size));
    jpeg_read_header(&Info, TRUE);
  }
  ~TFileDecoder() { jpeg_destroy_decompress(&Info); }
  // Info.err points at Errors inside the same object, so a copy would refer to the other object's
  // handlers.
  TFileDecoder(const TFileDecoder&) = delete;
  TFileDecoder& operator=(const TFileDecoder&) = delete;

  [[noreturn]] static void Fail(const std::string& path) {
    std::fprintf(stderr, "bench: cannot read %s\n", path.c_str());
    std::exit(1);
  }

  bool CMYK() const {
    return Info.jpeg_color_space == JCS_CMYK || Info.jpeg_color_space == JCS_YCCK;
  }

  // Needs a started decoder and room for output_height rows of stride bytes. The library may
  // deliver fewer than the 16 rows offered and advances output_scanline itself, so the row
  // pointers are worked out anew each time.
  void ReadAll(unsigned char* bits, size_t stride) {
    while (Info.output_scanline < Info.output_height) {
      JSAMPROW rows[16];
      const JDIMENSION count = std::min<JDIMENSION>(16, Info.output_height - Info.output_scanline);
      for (JDIMENSION i = 0; i < count; ++i) rows[i] = bits + (Info.output_scanline + i) * stride;
      if (jpeg_read_scanlines(&Info, rows, count) == 0) break;
    }
    jpeg_finish_decompress(&Info);
  }
};

}  // namespace

// No samples give 0, which is how a picture without a naive run gets its "not measured" value.
double Best(const std::vector<double>& samples) {
  return samples.empty() ? 0 : *std::min_element(samples.begin(), samples.end());
}

void FloorDecode(const std::string& path, int minWidth, int minHeight, int* width, int* height) {
  TFileDecoder d(path);
  // libjpeg does not convert CMYK to BGRA, so such files stay CMYK; both take four bytes a pixel,
  // which the stride below relies on.
  d.Info.out_color_space = d.CMYK() ? JCS_CMYK : JCS_EXT_BGRA;
  d.Info.scale_denom = 8;
  // Takes the smallest scale in eighths that covers both minimums. For 227 x 209, a 1600 x 1200
  // picture gives 200 x 150 at 1/8, too small, and 400 x 300 at 2/8, which is taken. If none up to
  // 7/8 is enough, the loop ends at 8/8, the full size.
  for (d.Info.scale_num = 1; d.Info.scale_num < 8; ++d.Info.scale_num) {
    jpeg_calc_output_dimensions(&d.Info);
    if (d.Info.output_width >= JDIMENSION(minWidth) &&
        d.Info.output_height >= JDIMENSION(minHeight))
      break;
  }
  jpeg_start_decompress(&d.Info);
  const size_t stride = size_t(d.Info.output_width) * 4;
  std::unique_ptr<unsigned char[]> bits(new unsigned char[stride * d.Info.output_height]);
  *width = int(d.Info.output_width);
  *height = int(d.Info.output_height);
  d.ReadAll(bits.get(), stride);
}

void NaiveDecodeAndScale(const std::string& path, int width, int height) {
  TFileDecoder d(path);
  d.Info.out_color_space = d.CMYK() ? JCS_CMYK : JCS_EXT_BGRA;
  jpeg_start_decompress(&d.Info);
  QImage full(int(d.Info.output_width), int(d.Info.output_height), QImage::Format_RGB32);
  d.ReadAll(full.bits(), size_t(full.bytesPerLine()));
  const QImage scaled = full.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (scaled.isNull()) std::exit(1);
}

// Only the header is read. Each component's size in 8 x 8 blocks is rounded up: at 227 x 209 with
// chroma halved both ways, luma takes 29 x 27 blocks and each chroma component 15 x 14, together
// 1203 blocks of 128 bytes, or 153984.
size_t CoefficientBufferBytes(const std::string& path) {
  TFileDecoder d(path);
  size_t bytes = 0;
  for (int c = 0; c < d.Info.num_components; ++c) {
    const jpeg_component_info& comp = d.Info.comp_info[c];
    const size_t across = (size_t(d.Info.image_width) * size_t(comp.h_samp_factor) +
                           size_t(d.Info.max_h_samp_factor) * 8 - 1) /
                          (size_t(d.Info.max_h_samp_factor) * 8);
    const size_t down = (size_t(d.Info.image_height) * size_t(comp.v_samp_factor) +
                         size_t(d.Info.max_v_samp_factor) * 8 - 1) /
                        (size_t(d.Info.max_v_samp_factor) * 8);
    bytes += across * down * sizeof(JBLOCK);
  }
  return bytes;
}

}  // namespace bench
