// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"
#include "support/JpegWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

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

}  // namespace

bool WritePicture(TPicture& picture, const std::string& folder) {
  picture.Path = folder + "/" + picture.Name + ".jpg";
  TJpegOptions options;
  // Inverted CMYK stored as YCCK with an Adobe marker, as print workflows write it.
  options.Color = picture.Kind == TKind::Grayscale ? TJpegColor::Gray
                  : picture.Kind == TKind::CMYK    ? TJpegColor::YCCK
                                                   : TJpegColor::RGB;
  options.Quality = 90;
  options.Progressive = picture.Kind == TKind::Progressive;
  if (picture.Kind == TKind::Restart) options.RestartRows = 1;

  TContent content(picture.Width, picture.Height);
  const size_t n = size_t(picture.Width);
  std::vector<unsigned char> rgb(n * 3);
  const TJpegBytes jpeg =
      EncodeJpeg(picture.Width, picture.Height, options, [&](int y, unsigned char* row) {
        content.Row(y, rgb.data());
        if (options.Color == TJpegColor::Gray) {
          for (size_t x = 0; x < n; ++x)
            row[x] = static_cast<unsigned char>(
                (rgb[3 * x] * 77 + rgb[3 * x + 1] * 150 + rgb[3 * x + 2] * 29) >> 8);
        } else if (options.Color == TJpegColor::YCCK) {
          for (size_t x = 0; x < n; ++x) {
            row[4 * x] = rgb[3 * x];
            row[4 * x + 1] = rgb[3 * x + 1];
            row[4 * x + 2] = rgb[3 * x + 2];
            row[4 * x + 3] = static_cast<unsigned char>(255 - (rgb[3 * x + 1] >> 2));
          }
        } else {
          std::copy(rgb.begin(), rgb.end(), row);
        }
      });

  // A truncated picture keeps the first half of the stream: the decoder meets the end of data
  // in the middle of the picture and has to fill the rest itself.
  const size_t kept = picture.Kind == TKind::Truncated ? jpeg.size() / 2 : jpeg.size();
  FILE* file = std::fopen(picture.Path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(jpeg.data(), 1, kept, file) == kept;
  picture.FileSize = kept;
  return std::fclose(file) == 0 && written;
}

}  // namespace bench
