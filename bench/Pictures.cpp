#include "Bench.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace bench {
namespace {

// A fast generator for the noise; the content only has to be the same on every run.
struct TNoise {
  uint64_t State = 0x9E3779B97F4A7C15ull;
  uint32_t Next() {
    State ^= State << 13;
    State ^= State >> 7;
    State ^= State << 17;
    return static_cast<uint32_t>(State);
  }
};

// Smooth colour gradients along each axis plus a few grey levels of noise per pixel, as a
// camera photo of a plain scene looks to the encoder.
class TContent {
public:
  TContent(int width, int height) : FWidth(width) {
    for (int c = 0; c < 3; ++c) {
      FAlongX[c].resize(size_t(width));
      FAlongY[c].resize(size_t(height));
      for (int x = 0; x < width; ++x)
        FAlongX[c][size_t(x)] = 60.0 * std::sin(6.2832 * (x / double(width)) * (1.3 + c) + c);
      for (int y = 0; y < height; ++y)
        FAlongY[c][size_t(y)] = 50.0 * std::cos(6.2832 * (y / double(height)) * (0.7 + c) - c);
    }
  }

  // Fills one row of RGB pixels.
  void Row(int y, unsigned char* rgb) {
    for (int x = 0; x < FWidth; ++x) {
      const uint32_t noise = FNoise.Next();
      for (int c = 0; c < 3; ++c) {
        const int n = int((noise >> (8 * c)) & 31) - 16;
        const double v = 128.0 + FAlongX[c][size_t(x)] + FAlongY[c][size_t(y)] + n;
        rgb[3 * x + c] = static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v);
      }
    }
  }

private:
  int FWidth;
  std::vector<double> FAlongX[3];
  std::vector<double> FAlongY[3];
  TNoise FNoise;
};

} // namespace

bool WritePicture(TPicture& picture, const std::string& folder) {
  picture.Path = folder + "/" + picture.Name + ".jpg";
  const bool truncated = picture.Kind == TKind::Truncated;

  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* memory = nullptr;
  unsigned long memorySize = 0;
  FILE* file = nullptr;
  if (truncated) {
    jpeg_mem_dest(&info, &memory, &memorySize);
  } else {
    file = std::fopen(picture.Path.c_str(), "wb");
    if (!file) return false;
    jpeg_stdio_dest(&info, file);
  }

  info.image_width = JDIMENSION(picture.Width);
  info.image_height = JDIMENSION(picture.Height);
  switch (picture.Kind) {
  case TKind::Grayscale:
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    break;
  case TKind::CMYK:
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    break;
  default:
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
  }
  jpeg_set_defaults(&info);
  // Inverted CMYK stored as YCCK with an Adobe marker, as print workflows write it.
  if (picture.Kind == TKind::CMYK) jpeg_set_colorspace(&info, JCS_YCCK);
  jpeg_set_quality(&info, 90, TRUE);
  if (picture.Kind == TKind::Progressive) jpeg_simple_progression(&info);
  if (picture.Kind == TKind::Restart) info.restart_in_rows = 1;
  jpeg_start_compress(&info, TRUE);

  TContent content(picture.Width, picture.Height);
  std::vector<unsigned char> rgb(size_t(picture.Width) * 3);
  std::vector<unsigned char> row(size_t(picture.Width) * size_t(info.input_components));
  while (info.next_scanline < info.image_height) {
    content.Row(int(info.next_scanline), rgb.data());
    const size_t n = size_t(picture.Width);
    if (info.input_components == 1) {
      for (size_t x = 0; x < n; ++x)
        row[x] = static_cast<unsigned char>((rgb[3 * x] * 77 + rgb[3 * x + 1] * 150 +
                                             rgb[3 * x + 2] * 29) >> 8);
    } else if (info.input_components == 4) {
      for (size_t x = 0; x < n; ++x) {
        const unsigned char k = static_cast<unsigned char>(255 - (rgb[3 * x + 1] >> 2));
        row[4 * x] = rgb[3 * x];
        row[4 * x + 1] = rgb[3 * x + 1];
        row[4 * x + 2] = rgb[3 * x + 2];
        row[4 * x + 3] = k;
      }
    } else {
      row = rgb;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);

  if (truncated) {
    // The first half of the stream: the decoder meets the end of data in the middle of the
    // picture and has to fill the rest itself.
    const size_t kept = memorySize / 2;
    file = std::fopen(picture.Path.c_str(), "wb");
    const bool ok = file && std::fwrite(memory, 1, kept, file) == kept;
    std::free(memory);
    if (!ok) {
      if (file) std::fclose(file);
      return false;
    }
  }
  picture.FileSize = size_t(std::ftell(file));
  return std::fclose(file) == 0;
}

} // namespace bench
