// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks that the fuzz targets run on every input, and that tests/tst_fuzzregress.cpp runs
// again on every committed regression input. Each returns an empty string when the input
// passed, otherwise what went wrong; a crash or a sanitizer report is a failure as well.
// Only the errors that hostile input may rightly cause (EJPEG, EConvertError) are caught.

#include "app/QuestionFile.h"
#include "platform/Exceptions.h"
#include "platform/JPEGImage.h"
#include "platform/RunTime.h"

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>
#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>

namespace fuzz {

// Told about outcomes that the instrumented code does not branch on (decoder error codes,
// output scales), so that the fuzzer can tell such inputs apart. Null outside the fuzzer.
inline void (*Observe)(int kind, long value) = nullptr;

inline void Note(int kind, long value) {
  if (Observe) Observe(kind, value);
}

// The read size of TQuestionFile; the second pass of the question-file check moves a point of
// the input onto this boundary.
constexpr size_t kQuestionFileChunk = 64 * 1024;

// What StrToInt must give for a text, worked out from the accepted grammar: blanks, one
// optional sign, then decimal digits or a hexadecimal prefix and digits, and nothing else.
inline bool ExpectedInteger(const std::string& text, int32_t& value) {
  size_t p = text.find_first_not_of(' ');
  if (p == std::string::npos) return false;
  bool negative = false;
  if (text[p] == '+' || text[p] == '-') negative = text[p++] == '-';
  bool hex = false;
  if (p < text.size() && (text[p] == '$' || text[p] == 'x' || text[p] == 'X')) {
    hex = true;
    p += 1;
  } else if (text.compare(p, 2, "0x") == 0 || text.compare(p, 2, "0X") == 0) {
    hex = true;
    p += 2;
  }
  const std::string digits = text.substr(std::min(p, text.size()));
  const char* allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
  if (digits.empty() || digits.find_first_not_of(allowed) != std::string::npos) return false;
  const size_t first = digits.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? "" : digits.substr(first);
  if (significant.size() > (hex ? 8u : 10u)) return false;
  const int64_t magnitude =
      significant.empty() ? 0 : std::stoll(significant, nullptr, hex ? 16 : 10);
  if (hex) {
    const uint32_t bits = static_cast<uint32_t>(negative ? -magnitude : magnitude);
    value = static_cast<int32_t>(bits >= 0x80000000u ? int64_t{bits} - (int64_t{1} << 32)
                                                     : int64_t{bits});
    return true;
  }
  const int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
  value = static_cast<int32_t>(signedValue);
  return true;
}

// Checks StrToInt on one line against the grammar, its error text and a read back of its value.
inline std::string IntegerFault(const std::string& line) {
  int32_t expected = 0;
  const bool valid = ExpectedInteger(line, expected);
  int32_t got = 0;
  try {
    got = StrToInt(line);
  } catch (const EConvertError& e) {
    if (valid) return "StrToInt rejected a whole number";
    // Lines of up to 300 bytes are quoted whole, longer ones by their first 300 and "…".
    const std::string quoted = line.size() <= 300 ? line : line.substr(0, 300) + "\x85";
    if (e.Message() != "'" + quoted + "' is not a valid integer value")
      return "StrToInt's error does not quote the line as it should";
    return "";
  }
  if (!valid) return "StrToInt accepted " + std::to_string(got) + " from no whole number";
  if (got != expected)
    return "StrToInt gave " + std::to_string(got) + " for " + std::to_string(expected);
  if (StrToInt(std::to_string(got)) != got) return "StrToInt does not read back its value";
  return "";
}

// The UTF-8 of Windows-1251 bytes by the C library's converter, independent of the program's
// own code page table. The converter knows no 0x98, which the code page leaves unassigned and
// the program keeps as U+0098.
inline std::string Utf8ByIconv(const std::string& bytes) {
  static const iconv_t converter = iconv_open("UTF-8", "CP1251");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP1251 converter");
  std::string utf8;
  for (size_t start = 0;;) {
    const size_t found = bytes.find('\x98', start);
    const size_t stop = found == std::string::npos ? bytes.size() : found;
    std::string in = bytes.substr(start, stop - start);
    std::string out(in.size() * 3, '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    if (::iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == size_t(-1))
      throw std::runtime_error("CP1251 conversion failed");
    utf8.append(out.data(), out.size() - outLeft);
    if (found == std::string::npos) return utf8;
    utf8 += "\xC2\x98";
    start = found + 1;
  }
}

// Checks the paths a line gives as a picture name: none for a name holding a NUL; else first
// the name in UTF-8 with each backslash as a folder separator, then the bytes with separators,
// then (for a name with a backslash) the bytes as they are, each between "Ris/" and ".jpg".
inline std::string PictureFault(const std::string& line) {
  const std::vector<std::string> paths = PictureCandidatePaths(line);
  if (line.find('\0') != std::string::npos) {
    if (!paths.empty()) return "a picture name with a NUL byte gives a path";
    if (!PicturePath(line).empty()) return "a picture name with a NUL byte names a file";
    return "";
  }
  std::string separated = line;
  std::replace(separated.begin(), separated.end(), '\\', '/');
  std::vector<std::string> expected = {"Ris/" + Utf8ByIconv(separated) + ".jpg"};
  for (const std::string& form : {separated, line}) {
    const std::string path = "Ris/" + form + ".jpg";
    if (std::find(expected.begin(), expected.end(), path) == expected.end())
      expected.push_back(path);
  }
  if (paths != expected) return "the picture paths differ from the rule";
  return "";
}

// The one scratch folder of this process, made under TMPDIR (or /tmp) on first use: every
// file a check writes goes below it, and it goes with all it holds when the process exits.
inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/velmor-fuzz-XXXXXX";
    if (!::mkdtemp(path.data())) throw std::runtime_error("mkdtemp failed");
    return path;
  }();
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return true;
  }();
  (void)removedAtExit;
  return folder;
}

// A file in the scratch folder, rewritten for each input and opened again by its path, so
// that TQuestionFile reads it as it reads a question file, with its own existence test, open
// and read calls.
inline std::string WriteInputFile(const std::string& bytes) {
  static const std::string path = ScratchFolder() + "/vopruk.txt";
  static const int handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (handle < 0) throw std::runtime_error("cannot make " + path);
  // Overwriting and then cutting keeps the file's pages, which is cheaper than emptying it.
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n =
        ::pwrite(handle, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n <= 0) throw std::runtime_error("pwrite failed");
    done += static_cast<size_t>(n);
  }
  if (::ftruncate(handle, static_cast<off_t>(bytes.size())) != 0)
    throw std::runtime_error("ftruncate failed");
  return path;
}

// The text of the physical line [begin, lineFeed) by the rule: a Ctrl-Z ends it and carriage
// returns are dropped. Built with memchr, so that the fuzzer's instrumentation does not cost a
// call per byte of a long line.
inline std::string ExpectedLine(const char* begin, const char* lineFeed) {
  const void* ctrlZ = std::memchr(begin, '\x1a', static_cast<size_t>(lineFeed - begin));
  const char* end = ctrlZ ? static_cast<const char*>(ctrlZ) : lineFeed;
  std::string text;
  for (const char* run = begin; run < end;) {
    const void* cr = std::memchr(run, '\r', static_cast<size_t>(end - run));
    const char* runEnd = cr ? static_cast<const char*>(cr) : end;
    text.append(run, runEnd);
    run = runEnd + 1;
  }
  return text;
}

// Reads the bytes back through TQuestionFile and compares every line with the rule; past the
// end every read must give an empty line.
inline std::string LinesFault(const std::string& bytes, bool convert) {
  TQuestionFile file;
  file.Open(WriteInputFile(bytes));
  const char* const end = bytes.data() + bytes.size();
  const char* begin = bytes.data();
  for (size_t index = 0;; ++index) {
    const void* found = std::memchr(begin, '\n', static_cast<size_t>(end - begin));
    const char* lineFeed = found ? static_cast<const char*>(found) : end;
    const std::string expected = ExpectedLine(begin, lineFeed);
    const std::string line = file.ReadLine();
    if (line != expected)
      return "line " + std::to_string(index) + " reads as " + std::to_string(line.size()) +
             " bytes, expected " + std::to_string(expected.size());
    if (convert) {
      std::string fault = IntegerFault(line);
      if (fault.empty()) fault = PictureFault(line);
      if (!fault.empty()) return "line " + std::to_string(index) + ": " + fault;
    }
    if (lineFeed == end) break;
    begin = lineFeed + 1;
  }
  for (int i = 0; i < 3; ++i) {
    if (!file.ReadLine().empty()) return "a read past the end gave a non-empty line";
  }
  file.Close();
  return "";
}

// The bytes in front of the input that put offset 'at' of it at the reader's chunk boundary:
// a line whose text a Ctrl-Z ends at once, so that it costs little to read, then 64 letters of
// a line that the input's first line continues.
inline std::string BoundaryFiller(size_t at) {
  const size_t length = kQuestionFileChunk - at;
  constexpr size_t kTail = 64;
  if (length < kTail + 2) return std::string(length, 'A');
  return '\x1a' + std::string(length - kTail - 2, 'A') + '\n' + std::string(kTail, 'B');
}

// The input is read as a question file twice: as it is, with every line also converted as a
// count line and taken as a picture name, and behind a filler that puts one of its bytes (chosen by
// its first byte) at the reader's chunk boundary.
inline std::string QuestionFileFault(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string fault = LinesFault(bytes, true);
  if (!fault.empty() || size == 0 || size >= kQuestionFileChunk) return fault;
  fault = LinesFault(BoundaryFiller(data[0] % size) + bytes, false);
  return fault.empty() ? "" : "behind the filler, " + fault;
}

// The output of a decode asked to cover wanted: a whole 1/8 to 8/8 scale of the picture that
// covers the wanted size, or the full picture when nothing smaller does, opaque everywhere.
inline std::string DecodedFault(const QImage& image, const TJPEGInfo& info, int wantedWidth,
                                int wantedHeight) {
  if (image.isNull() || image.format() != QImage::Format_RGB32) return "no 32-bit RGB image";
  int scale = 1;
  auto scaled = [](int full, int n) { return static_cast<int>((int64_t{full} * n + 7) / 8); };
  while (scale <= 8 && (image.width() != scaled(info.Width, scale) ||
                        image.height() != scaled(info.Height, scale)))
    ++scale;
  if (scale > 8) return "the image is no whole scale of the picture";
  Note(3, scale);
  const bool covers = image.width() >= wantedWidth && image.height() >= wantedHeight;
  if (!covers && (image.width() != info.Width || image.height() != info.Height))
    return "the image is too small for the size asked";
  if (scale > 1 && scaled(info.Width, scale - 1) >= wantedWidth &&
      scaled(info.Height, scale - 1) >= wantedHeight)
    return "a smaller scale would have covered the size asked";
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (std::any_of(row, row + image.width(), [](QRgb c) { return qAlpha(c) != 255; }))
      return "a pixel is not opaque";
  }
  return "";
}

// libjpeg alone, with its defaults and the program's memory allowance, decoding the whole
// stream at 1/8 into 32-bit pixels: the oracle for the program's progressive decode at 1/8,
// which leaves out the AC data that the output does not use. Null on an error.
struct TPlainDecoder {
  jpeg_decompress_struct Info{};
  jpeg_error_mgr Errors{};
  jmp_buf Escape;
};

inline bool PlainDecodeRows(TPlainDecoder* d, QImage* image) {
  if (setjmp(d->Escape)) return false;
  jpeg_start_decompress(&d->Info);
  *image = QImage(static_cast<int>(d->Info.output_width), static_cast<int>(d->Info.output_height),
                  QImage::Format_RGB32);
  while (d->Info.output_scanline < d->Info.output_height) {
    JSAMPROW row = image->scanLine(static_cast<int>(d->Info.output_scanline));
    if (jpeg_read_scanlines(&d->Info, &row, 1) != 1) return false;
  }
  return true;
}

inline bool PlainOpen(TPlainDecoder* d, const unsigned char* data, size_t size) {
  d->Info.err = jpeg_std_error(&d->Errors);
  d->Errors.error_exit = [](j_common_ptr info) {
    longjmp(static_cast<TPlainDecoder*>(info->client_data)->Escape, 1);
  };
  d->Errors.emit_message = [](j_common_ptr, int) {};
  d->Info.client_data = d;
  if (setjmp(d->Escape)) return false;
  jpeg_create_decompress(&d->Info);
  d->Info.mem->max_memory_to_use = JPEGDecoderMemoryLimit(size);
  jpeg_mem_src(&d->Info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&d->Info, TRUE);
  d->Info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  d->Info.scale_num = 1;
  d->Info.scale_denom = 8;
  return true;
}

inline QImage PlainDecodeAtOneEighth(const unsigned char* data, size_t size) {
  TPlainDecoder d;
  QImage image;
  const bool ok = PlainOpen(&d, data, size) && PlainDecodeRows(&d, &image);
  jpeg_destroy_decompress(&d.Info);
  return ok ? image : QImage();
}

// The program's 1/8 decode of a Huffman-coded progressive picture in colour or grey must equal
// libjpeg's own decode of the whole stream pixel for pixel. Streams of so many scans that the
// program stops reading them early (far beyond real pictures) are passed over.
inline std::string OneEighthFault(const QImage& decoded, const unsigned char* jpeg, size_t length,
                                  const TJPEGInfo& info) {
  if (!info.Progressive || info.Components == 4) return "";
  auto eighth = [](int full) { return (full + 7) / 8; };
  if (decoded.width() != eighth(info.Width) || decoded.height() != eighth(info.Height)) return "";
  size_t scans = 0;
  for (size_t p = 0; p + 1 < length; ++p) scans += jpeg[p] == 0xFF && jpeg[p + 1] == 0xDA;
  const long long blocks =
      static_cast<long long>(eighth(info.Width)) * eighth(info.Height) * info.Components;
  if (static_cast<long long>(scans) * blocks > (1LL << 26)) return "";
  for (size_t p = 0; p + 1 < length; ++p) {
    // Arithmetic coding (SOF9 to SOF15) fills what is missing itself.
    if (jpeg[p] == 0xFF && jpeg[p + 1] >= 0xC9 && jpeg[p + 1] <= 0xCF && jpeg[p + 1] != 0xCC)
      return "";
  }
  const QImage plain = PlainDecodeAtOneEighth(jpeg, length);
  if (plain.isNull()) return "";
  Note(6, 1);
  if (plain.size() != decoded.size()) return "the 1/8 decode has another size than libjpeg's";
  for (int y = 0; y < plain.height(); ++y) {
    if (std::memcmp(plain.constScanLine(y), decoded.constScanLine(y),
                    static_cast<size_t>(plain.width()) * 4) != 0)
      return "the 1/8 decode differs from libjpeg's in row " + std::to_string(y);
  }
  return "";
}

// The first two bytes give the size to decode for (1 + each byte, so 1 to 256 each way), the
// rest is the JPEG stream. The stream goes through the header reader, the decoder and the
// picture class.
inline std::string JPEGFault(const uint8_t* data, size_t size) {
  if (size < 2) return "";
  const int wantedWidth = 1 + data[0];
  const int wantedHeight = 1 + data[1];
  const unsigned char* jpeg = data + 2;
  const size_t length = size - 2;

  TJPEGInfo info;
  int headerError = 0;
  try {
    info = ReadJPEGHeader(jpeg, length);
  } catch (const EJPEG& e) {
    headerError = e.Code;
    Note(1, e.Code);
  }

  if (headerError != 0) {
    // Bad headers fail every way in, with the same code, and leave a picture as it was.
    try {
      DecodeJPEG(jpeg, length, wantedWidth, wantedHeight);
      return "DecodeJPEG decoded a stream whose headers fail";
    } catch (const EJPEG& e) {
      if (e.Code != headerError) return "DecodeJPEG failed with another code than the headers";
    }
    TJPEGImage picture;
    try {
      picture.LoadFromBytes(std::vector<unsigned char>(jpeg, jpeg + length));
      return length == 0 ? "" : "LoadFromBytes took a stream whose headers fail";
    } catch (const EJPEG& e) {
      if (e.Code != headerError) return "LoadFromBytes failed with another code than the headers";
    }
    return picture.Empty() ? "" : "a failed load left the picture loaded";
  }

  if (info.Width <= 0 || info.Height <= 0 ||
      static_cast<long long>(info.Width) * info.Height > kJPEGMaxPixels)
    return "the headers passed with a size of " + std::to_string(info.Width) + "x" +
           std::to_string(info.Height);
  Note(2, info.Components * 2 + (info.Progressive ? 1 : 0));

  std::string fault;
  try {
    const QImage decoded = DecodeJPEG(jpeg, length, wantedWidth, wantedHeight);
    fault = DecodedFault(decoded, info, wantedWidth, wantedHeight);
    if (fault.empty()) fault = OneEighthFault(decoded, jpeg, length, info);
  } catch (const EJPEG& e) {
    Note(4, e.Code);
  }
  if (!fault.empty()) return "DecodeJPEG: " + fault;

  // The picture is drawn at the crossed-over size, then at a smaller one, which must reuse it.
  TJPEGImage picture;
  picture.LoadFromBytes(std::vector<unsigned char>(jpeg, jpeg + length));
  if (picture.Width() != info.Width || picture.Height() != info.Height)
    return "the picture's size differs from its headers";
  try {
    const QImage& pixels = picture.Pixels(wantedHeight, wantedWidth);
    fault = DecodedFault(pixels, info, wantedHeight, wantedWidth);
    if (!fault.empty()) return "Pixels: " + fault;
    const qint64 key = pixels.cacheKey();
    if (picture.Pixels(1, 1).cacheKey() != key) return "a smaller drawing decoded again";
  } catch (const EJPEG& e) {
    Note(5, e.Code);
  }
  return "";
}

}  // namespace fuzz
