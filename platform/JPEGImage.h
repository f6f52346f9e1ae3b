// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Leaves the elements of a vector uninitialised when it grows, so that a picture file is read
// straight into fresh memory instead of memory cleared first.
template <class T>
struct TNoInitAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = TNoInitAllocator<U>;
  };
  TNoInitAllocator() = default;
  template <class U>
  TNoInitAllocator(const TNoInitAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* P) noexcept {
    ::new (static_cast<void*>(P)) U;
  }
  template <class U, class... Args>
  void construct(U* P, Args&&... Arguments) {
    ::new (static_cast<void*>(P)) U(std::forward<Args>(Arguments)...);
  }
};

// The bytes of a picture file.
using TJPEGData = std::vector<unsigned char, TNoInitAllocator<unsigned char>>;

// What the headers of a JPEG stream say about it.
struct TJPEGInfo {
  int Width = 0;
  int Height = 0;
  int Components = 0;
  bool Progressive = false;
  // The question's text that velmor-quiz stores in the picture (see kJPEGQuestionTextPrefix),
  // UTF-8 as stored; empty when the picture carries none.
  std::string QuestionText;
};

// A picture made by velmor-quiz carries its question's text, as the teacher wrote it, in a
// comment segment (COM) of its own: these bytes, then the text in UTF-8, its lines separated by
// line feeds. Other comments are left alone. Decoders that read comments as "key: value" (Qt's
// reader does) see the key "velmor-question".
constexpr char kJPEGQuestionTextPrefix[] = "velmor-question: ";

// The limits follow what a real photo needs. The largest photos cameras take are about
// 200 MP (phone sensors that write 16320 x 12240) and 100 to 150 MP (medium-format backs), so a
// picture may have up to 16384 x 12288 pixels; headers that claim more are rejected with the
// decoder's "image too big" code before any pixel memory is taken.
constexpr long long kJPEGMaxPixels = 16384LL * 12288;

// The largest picture file that is read whole: the largest picture allowed, stored at the
// highest quality with full colour resolution, takes about 10 bits a pixel, some 250 MB.
constexpr long long kJPEGMaxFileBytes = 256LL * 1024 * 1024;

// The most memory the decoder may take for whole-image buffers (the coefficients of a
// progressive picture, 2 bytes per sample: 3 bytes a pixel at the usual 4:2:0 sampling, 6 at
// 4:4:4). The buffer of a real photo is at most about 100 times its file (a heavily compressed
// 4:2:0 photo still takes 0.25 bits a pixel), so the allowance is 128 times the file, at least
// 64 MB (any progressive picture up to 22 MP at 4:2:0, whatever its file) and at most 640 MB
// (the 4:2:0 buffer of the largest picture allowed). A picture that needs more fails with the
// decoder's own error: a few kilobytes that claim a huge progressive picture cost no more
// than 64 MB.
long JPEGDecoderMemoryLimit(size_t FileBytes);

// Reads the headers of a JPEG stream held in memory. Throws EJPEG ("JPEG error #%d" with the
// decoder's message code) for a stream that the decoder rejects or that claims an absurd size.
TJPEGInfo ReadJPEGHeader(const unsigned char* Data, size_t Size);

// Decodes a JPEG stream at the smallest decoder scale whose output still covers
// MinWidth x MinHeight (full size when even that is smaller), as a 32-bit RGB image.
// Truncated data shows flat grey; warnings are ignored. A stream of more scans than the
// picture's size makes sensible to read is taken as ending where that work runs out, as if it
// were truncated there. Throws EJPEG.
QImage DecodeJPEG(const unsigned char* Data, size_t Size, int MinWidth, int MinHeight);

// A JPEG picture: the file is read whole on load and its headers read at once; the pixels are
// decoded when the picture is first drawn, for the size it is drawn at.
class TJPEGImage {
public:
  // Throws EFOpenError ("Cannot open file ""%s"". %s") or EJPEG. A failed load leaves the
  // picture as it was.
  void LoadFromFile(const std::string& Path);
  // Same as LoadFromFile for bytes already in memory (built-in pictures).
  void LoadFromBytes(const std::vector<unsigned char>& Data);

  bool Empty() const;
  int Width() const;
  int Height() const;
  // The question's text the picture carries, UTF-8; empty when none.
  const std::string& QuestionText() const { return FInfo.QuestionText; }
  // The picture file's bytes as loaded, for a look at them that must not read the file again.
  const TJPEGData& Data() const { return FData; }
  // Counts the successful loads, so that a viewer can tell that its picture changed.
  int ChangeCount() const;

  // The decoded pixels for drawing at width x height; decoded on first use, again only when
  // a larger size is asked for. Throws EJPEG (42 for a picture of no bytes).
  const QImage& Pixels(int Width, int Height);

private:
  void Load(TJPEGData Data);

  TJPEGData FData;
  TJPEGInfo FInfo;
  bool FLoaded = false;
  int FChangeCount = 0;
  QImage FPixels;
};
