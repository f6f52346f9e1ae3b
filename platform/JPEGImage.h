#pragma once

#include <QImage>
#include <cstddef>
#include <string>
#include <vector>

// What the headers of a JPEG stream say about it.
struct TJPEGInfo {
  int Width = 0;
  int Height = 0;
  int Components = 0;
  bool Progressive = false;
};

// Headers that claim more pixels than this are rejected with the decoder's "image too big" code,
// before any pixel memory is taken.
constexpr long long kJPEGMaxPixels = 128LL * 1024 * 1024;

// The most memory the decoder may take for whole-image buffers (the coefficients of a
// progressive picture); a picture that needs more fails with the decoder's own error.
constexpr long kJPEGMaxDecoderMemory = 512L * 1024 * 1024;

// The largest picture file that is read: far above any real question picture, and a bound
// for a file that keeps growing while it is read.
constexpr long long kJPEGMaxFileBytes = 1024LL * 1024 * 1024;

// Reads the headers of a JPEG stream held in memory. Throws EJPEG ("JPEG error #%d" with the
// decoder's message code) for a stream that the decoder rejects or that claims an absurd size.
TJPEGInfo ReadJPEGHeader(const unsigned char* data, size_t size);

// Decodes a JPEG stream at the smallest decoder scale whose output still covers
// minWidth x minHeight (full size when even that is smaller), as a 32-bit RGB image.
// Truncated data shows flat grey; warnings are ignored. A stream of more scans than the
// picture's size makes sensible to read is taken as ending where that work runs out, as if it
// were truncated there. Throws EJPEG.
QImage DecodeJPEG(const unsigned char* data, size_t size, int minWidth, int minHeight);

// A JPEG picture: the file is read whole on load and its headers read at once; the pixels are
// decoded when the picture is first drawn, for the size it is drawn at.
class TJPEGImage {
public:
  // Throws EFOpenError ("Cannot open file ""%s"". %s") or EJPEG. A failed load leaves the
  // picture as it was.
  void LoadFromFile(const std::string& path);
  // Same as LoadFromFile for bytes already in memory (built-in pictures).
  void LoadFromBytes(std::vector<unsigned char> data);

  bool Empty() const;
  int Width() const;
  int Height() const;
  // Counts the successful loads, so that a viewer can tell that its picture changed.
  int ChangeCount() const;

  // The decoded pixels for drawing at width x height; decoded on first use, again only when
  // a larger size is asked for. Throws EJPEG (42 for a picture of no bytes).
  const QImage& Pixels(int width, int height);

private:
  std::vector<unsigned char> FData;
  TJPEGInfo FInfo;
  bool FLoaded = false;
  int FChangeCount = 0;
  QImage FPixels;
};
