#include "platform/JPEGImage.h"

#include "platform/Exceptions.h"
#include "platform/Win1251.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

// The decoder and everything its error exit needs, plain C data only: the library leaves a
// failing call by longjmp, and that jump must cross no C++ frame with a destructor. Each
// function below that calls into the library therefore sets its own jump target, keeps no C++
// objects, and reports failure by its result; the C++ caller then throws.
struct TDecoder {
  jpeg_decompress_struct Info;
  jpeg_error_mgr Errors;
  jpeg_progress_mgr Progress;
  jmp_buf Escape;
  int Code;
  bool ScansCut;
  // Set at the first read past the end of the data, with the row of blocks being read then.
  bool DataEnded;
  JDIMENSION DataEndRow;
};

// Reading a scan visits every block of the picture, and a few kilobytes can hold hundreds of
// nearly empty scans of a picture that claims the largest size allowed: seconds of work for
// nothing. Past this many block visits the rest of the stream is dropped, as if the file ended
// there. Real pictures stay well below it: ten scans of the largest picture are a quarter of it.
constexpr long long kMaxScanBlockVisits = 1LL << 27;

// Called by the library before each step of reading a stream of several scans.
void LimitScans(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  auto* decoder = static_cast<TDecoder*>(info->client_data);
  if (decoder->ScansCut) return;
  long long blocks = 0;
  for (int i = 0; i < info->num_components; ++i) {
    blocks += static_cast<long long>(info->comp_info[i].width_in_blocks) *
              info->comp_info[i].height_in_blocks;
  }
  if (blocks * info->input_scan_number <= kMaxScanBlockVisits) return;
  // The memory source answers a read past its end with an end-of-image marker.
  info->src->bytes_in_buffer = 0;
  decoder->ScansCut = true;
}

[[noreturn]] void ErrorExit(j_common_ptr info) {
  auto* decoder = static_cast<TDecoder*>(info->client_data);
  decoder->Code = info->err->msg_code;
  longjmp(decoder->Escape, 1);
}

// Warnings and trace messages are ignored, corrupt data then decodes as far as it goes; only
// the end of the data is noted.
void EmitMessage(j_common_ptr common, int level) {
  if (level >= 0 || common->err->msg_code != JWRN_JPEG_EOF) return;
  auto* decoder = static_cast<TDecoder*>(common->client_data);
  if (decoder->DataEnded) return;
  decoder->DataEnded = true;
  decoder->DataEndRow = reinterpret_cast<j_decompress_ptr>(common)->input_iMCU_row;
}
void OutputMessage(j_common_ptr) {}

// QImage::Format_RGB32 holds 0xFFRRGGBB in native byte order; the alpha variants guarantee
// the 0xFF byte, the X variants leave it undefined.
constexpr J_COLOR_SPACE kRGB32Space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

bool OpenStream(TDecoder* d, const unsigned char* data, size_t size) {
  d->Info.err = jpeg_std_error(&d->Errors);
  d->Errors.error_exit = ErrorExit;
  d->Errors.emit_message = EmitMessage;
  d->Errors.output_message = OutputMessage;
  d->Info.client_data = d;
  if (setjmp(d->Escape)) return false;
  jpeg_create_decompress(&d->Info);
  d->Info.mem->max_memory_to_use = JPEGDecoderMemoryLimit(size);
  d->Progress.progress_monitor = LimitScans;
  d->Info.progress = &d->Progress;
  jpeg_mem_src(&d->Info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&d->Info, TRUE);
  return true;
}

bool IsCMYK(const jpeg_decompress_struct& info) {
  return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// Picks the smallest scale n/8 whose output covers the wanted size, n = 8 at most, and
// starts the decompression. The library's own rounding of the output size decides.
bool StartDecompress(TDecoder* d, unsigned minWidth, unsigned minHeight) {
  if (setjmp(d->Escape)) return false;
  jpeg_decompress_struct& info = d->Info;
  info.out_color_space = IsCMYK(info) ? JCS_CMYK : kRGB32Space;
  info.scale_denom = 8;
  for (info.scale_num = 1; info.scale_num < 8; ++info.scale_num) {
    jpeg_calc_output_dimensions(&info);
    if (info.output_width >= minWidth && info.output_height >= minHeight) break;
  }
  jpeg_start_decompress(&info);
  return true;
}

// The first output row that truncated data leaves without content. Past the end of the data,
// Huffman-coded blocks decode as empty, flat grey, which is what missing data must show.
// Arithmetic-coded blocks decode as noise instead, so such a stream keeps nothing from the row
// of blocks where its data ended on, whichever scan it was in; the caller fills that in grey.
JDIMENSION FirstMissingRow(const jpeg_decompress_struct& info, const TDecoder& d) {
  if (!d.DataEnded || !info.arith_code) return info.output_height;
  const JDIMENSION rowsPerBlockRow =
      static_cast<JDIMENSION>(info.max_v_samp_factor * info.min_DCT_scaled_size);
  return std::min(info.output_height, d.DataEndRow * rowsPerBlockRow);
}

// Decodes the rows straight into the image's scanlines, until the rows that have content.
bool ReadRows(TDecoder* d, unsigned char* bits, size_t stride) {
  if (setjmp(d->Escape)) return false;
  jpeg_decompress_struct& info = d->Info;
  while (info.output_scanline < FirstMissingRow(info, *d)) {
    JSAMPROW rows[16];
    const JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
    for (JDIMENSION i = 0; i < count; ++i) rows[i] = bits + (info.output_scanline + i) * stride;
    // The memory source never suspends; no rows would mean a stuck decoder.
    if (jpeg_read_scanlines(&info, rows, count) == 0) break;
  }
  return true;
}

// Owns a decoder for the C++ side; the library calls stay in the functions above.
class TDecoderHolder {
public:
  TDecoderHolder() : D() {}
  ~TDecoderHolder() { jpeg_destroy_decompress(&D.Info); }
  TDecoderHolder(const TDecoderHolder&) = delete;
  TDecoderHolder& operator=(const TDecoderHolder&) = delete;

  [[noreturn]] void Fail() const { Fail(D.Code); }
  [[noreturn]] static void Fail(int code) {
    throw EJPEG(code, "JPEG error #" + std::to_string(code));
  }

  void Open(const unsigned char* data, size_t size) {
    if (!OpenStream(&D, data, size)) Fail();
    const long long pixels = static_cast<long long>(D.Info.image_width) * D.Info.image_height;
    if (pixels > kJPEGMaxPixels) Fail(JERR_IMAGE_TOO_BIG);
  }

  TDecoder D;
};

// Turns the decoder's CMYK bytes into RGB in place. Files with an Adobe marker (APP14)
// store the inks inverted, 255 meaning no ink; others store them as they are.
void CMYKToRGB(QImage& image, int rows, bool inverted) {
  const int flip = inverted ? 0 : 255;
  for (int y = 0; y < rows; ++y) {
    uchar* bytes = image.scanLine(y);
    auto* pixels = reinterpret_cast<QRgb*>(bytes);
    for (int x = 0; x < image.width(); ++x, bytes += 4) {
      const int k = bytes[3] ^ flip;
      const int r = ((bytes[0] ^ flip) * k + 127) / 255;
      const int g = ((bytes[1] ^ flip) * k + 127) / 255;
      const int b = ((bytes[2] ^ flip) * k + 127) / 255;
      pixels[x] = qRgb(r, g, b);
    }
  }
}

std::string FullPath(const std::string& path) {
  std::string full = path;
  if (full.empty() || full[0] != '/') {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer)) full = std::string(buffer) + "/" + path;
  }
  // Latin-1 keeps every byte as it is, so the cleaning leaves the name's encoding alone.
  return QDir::cleanPath(QString::fromLatin1(full.data(), static_cast<qsizetype>(full.size())))
      .toLatin1()
      .toStdString();
}

[[noreturn]] void ThrowOpenError(const std::string& path, int error) {
  throw EFOpenError("Cannot open file \"" + FileNameToWin1251(FullPath(path)) + "\". " +
                    std::strerror(error));
}

class TFileHandle {
public:
  explicit TFileHandle(int handle) : FHandle(handle) {}
  ~TFileHandle() { ::close(FHandle); }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  int Get() const { return FHandle; }

private:
  int FHandle;
};

TJPEGData ReadWholeFile(const std::string& path) {
  // Non-blocking, so that a pipe put in the picture's place cannot hang the open.
  const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (handle < 0) ThrowOpenError(path, errno);
  TFileHandle file(handle);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) ThrowOpenError(path, errno);
  if (S_ISDIR(info.st_mode)) ThrowOpenError(path, EISDIR);
  // A device such as /dev/zero would be read until memory runs out.
  if (!S_ISREG(info.st_mode)) ThrowOpenError(path, ENOENT);
  if (info.st_size > kJPEGMaxFileBytes) ThrowOpenError(path, EFBIG);

  // The file is taken as it is when opened: its size then is read, straight into memory that
  // is not cleared first, and whatever is written to it meanwhile is not. One more read of a
  // byte reports a file that cannot be read at all, whatever its size says.
  const size_t size = static_cast<size_t>(std::max<off_t>(info.st_size, 0));
  TJPEGData data(size);
  size_t filled = 0;
  for (;;) {
    unsigned char probe;
    unsigned char* to = filled < size ? data.data() + filled : &probe;
    const ssize_t got = ::read(file.Get(), to, filled < size ? size - filled : 1);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowOpenError(path, errno);
    }
    if (got == 0 || filled == size) break;
    filled += static_cast<size_t>(got);
  }
  // A file that shrank meanwhile ends where its data ended.
  data.resize(filled);
  return data;
}

}  // namespace

TJPEGInfo ReadJPEGHeader(const unsigned char* data, size_t size) {
  TDecoderHolder decoder;
  decoder.Open(data, size);
  const jpeg_decompress_struct& info = decoder.D.Info;
  TJPEGInfo result;
  result.Width = static_cast<int>(info.image_width);
  result.Height = static_cast<int>(info.image_height);
  result.Components = info.num_components;
  result.Progressive = info.progressive_mode != 0;
  return result;
}

QImage DecodeJPEG(const unsigned char* data, size_t size, int minWidth, int minHeight) {
  TDecoderHolder decoder;
  decoder.Open(data, size);
  if (!StartDecompress(&decoder.D, static_cast<unsigned>(std::max(minWidth, 0)),
                       static_cast<unsigned>(std::max(minHeight, 0))))
    decoder.Fail();

  const jpeg_decompress_struct& info = decoder.D.Info;
  QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
               QImage::Format_RGB32);
  if (image.isNull()) TDecoderHolder::Fail(JERR_OUT_OF_MEMORY);
  if (!ReadRows(&decoder.D, image.bits(), static_cast<size_t>(image.bytesPerLine())))
    decoder.Fail();

  // The rows that got no content show what the decoder makes of missing data: 128 in every
  // channel, which for CMYK means half of every ink.
  const int rows =
      static_cast<int>(std::min(info.output_scanline, FirstMissingRow(info, decoder.D)));
  if (IsCMYK(info)) {
    for (int y = rows; y < image.height(); ++y)
      std::memset(image.scanLine(y), 128, static_cast<size_t>(image.width()) * 4);
    CMYKToRGB(image, image.height(), info.saw_Adobe_marker != 0);
  } else {
    for (int y = rows; y < image.height(); ++y)
      std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width(), qRgb(128, 128, 128));
  }
  return image;
}

long JPEGDecoderMemoryLimit(size_t fileBytes) {
  constexpr long long kFloor = 64LL * 1024 * 1024;
  constexpr long long kCeiling = 640LL * 1024 * 1024;
  const long long proportional =
      static_cast<long long>(std::min<size_t>(fileBytes, kCeiling)) * 128;
  return static_cast<long>(std::clamp(proportional, kFloor, kCeiling));
}

void TJPEGImage::LoadFromFile(const std::string& path) { Load(ReadWholeFile(path)); }

void TJPEGImage::LoadFromBytes(const std::vector<unsigned char>& data) {
  Load(TJPEGData(data.begin(), data.end()));
}

void TJPEGImage::Load(TJPEGData data) {
  // A stream of no bytes loads; the decoder reports it when the picture is first drawn.
  const TJPEGInfo info = data.empty() ? TJPEGInfo() : ReadJPEGHeader(data.data(), data.size());
  FData = std::move(data);
  FInfo = info;
  FLoaded = true;
  FPixels = QImage();
  ++FChangeCount;
}

bool TJPEGImage::Empty() const { return !FLoaded; }

int TJPEGImage::Width() const { return FInfo.Width; }

int TJPEGImage::Height() const { return FInfo.Height; }

int TJPEGImage::ChangeCount() const { return FChangeCount; }

const QImage& TJPEGImage::Pixels(int width, int height) {
  if (!FLoaded) return FPixels;
  if (!FPixels.isNull()) {
    const bool covers = FPixels.width() >= width && FPixels.height() >= height;
    const bool fullSize = FPixels.width() == FInfo.Width && FPixels.height() == FInfo.Height;
    if (covers || fullSize) return FPixels;
  }
  FPixels = DecodeJPEG(FData.data(), FData.size(), width, height);
  return FPixels;
}
