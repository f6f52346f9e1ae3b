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
// A stretch of the stream held in memory.
struct TPiece {
  size_t Offset;
  size_t Length;
};

struct TDecoder {
  jpeg_decompress_struct Info;
  jpeg_error_mgr Errors;
  jpeg_progress_mgr Progress;
  jpeg_source_mgr Source;
  jmp_buf Escape;
  int Code;
  bool ScansCut;
  // Set at the first read past the end of the data, with the row of blocks being read then.
  bool DataEnded;
  JDIMENSION DataEndRow;
  // The stream, fed to the library as these pieces of it, one after the other.
  const unsigned char* Data;
  const TPiece* Pieces;
  size_t PieceCount;
  size_t NextPiece;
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
  // The source answers the next read with an end-of-image marker.
  info->src->bytes_in_buffer = 0;
  decoder->ScansCut = true;
}

// The source: the pieces in turn, then, as libjpeg's own memory source does, a warning and an
// end-of-image marker for every read past the end.
void InitSource(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr info) {
  static const JOCTET kEnd[2] = {0xFF, JPEG_EOI};
  auto* d = static_cast<TDecoder*>(info->client_data);
  while (!d->ScansCut && d->NextPiece < d->PieceCount) {
    const TPiece& piece = d->Pieces[d->NextPiece++];
    if (piece.Length == 0) continue;
    info->src->next_input_byte = d->Data + piece.Offset;
    info->src->bytes_in_buffer = piece.Length;
    return TRUE;
  }
  WARNMS(info, JWRN_JPEG_EOF);
  info->src->next_input_byte = kEnd;
  info->src->bytes_in_buffer = 2;
  return TRUE;
}

void SkipInput(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  jpeg_source_mgr* source = info->src;
  while (static_cast<size_t>(count) > source->bytes_in_buffer) {
    count -= static_cast<long>(source->bytes_in_buffer);
    FillInput(info);
  }
  source->next_input_byte += count;
  source->bytes_in_buffer -= static_cast<size_t>(count);
}

void TermSource(j_decompress_ptr) {}

// Feeds the stream from the offset it has reached on as the given pieces.
void SetPieces(TDecoder* d, const TPiece* pieces, size_t count) {
  d->Pieces = pieces;
  d->PieceCount = count;
  d->NextPiece = 0;
  d->Source.bytes_in_buffer = 0;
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
  d->Source.init_source = InitSource;
  d->Source.fill_input_buffer = FillInput;
  d->Source.skip_input_data = SkipInput;
  d->Source.resync_to_restart = jpeg_resync_to_restart;
  d->Source.term_source = TermSource;
  d->Info.src = &d->Source;
  d->Data = data;
  // As libjpeg's own memory source does.
  if (size == 0) ERREXIT(&d->Info, JERR_INPUT_EMPTY);
  jpeg_read_header(&d->Info, TRUE);
  return true;
}

// Starts the stream again from its beginning, as one piece.
bool ReopenStream(TDecoder* d, const TPiece* whole) {
  if (setjmp(d->Escape)) return false;
  jpeg_abort_decompress(&d->Info);
  SetPieces(d, whole, 1);
  jpeg_read_header(&d->Info, TRUE);
  return true;
}

bool IsCMYK(const jpeg_decompress_struct& info) {
  return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// Picks the smallest scale n/8 whose output covers the wanted size, n = 8 at most. The
// library's own rounding of the output size decides.
bool ChooseScale(TDecoder* d, unsigned minWidth, unsigned minHeight) {
  if (setjmp(d->Escape)) return false;
  jpeg_decompress_struct& info = d->Info;
  info.out_color_space = IsCMYK(info) ? JCS_CMYK : kRGB32Space;
  info.scale_denom = 8;
  for (info.scale_num = 1; info.scale_num < 8; ++info.scale_num) {
    jpeg_calc_output_dimensions(&info);
    if (info.output_width >= minWidth && info.output_height >= minHeight) break;
  }
  return true;
}

// Reads a stream of several scans whole and prepares the output.
bool StartDecompress(TDecoder* d) {
  if (setjmp(d->Escape)) return false;
  jpeg_start_decompress(&d->Info);
  return true;
}

// Whether the output estimates coefficients from the neighbouring blocks, as the library does
// for a progressive picture whose scans leave some of the first coefficients inexact (a file
// cut short): the estimates then depend on every coefficient decoded. This is the library's
// own test, taken wider (all of the first ten coefficients).
bool SmoothsBlocks(const jpeg_decompress_struct& info) {
  if (!info.do_block_smoothing || !info.progressive_mode || !info.coef_bits) return false;
  bool inexact = false;
  for (int c = 0; c < info.num_components; ++c) {
    if (info.coef_bits[c][0] < 0) return false;
    for (int k = 1; k < 10; ++k) inexact = inexact || info.coef_bits[c][k] != 0;
  }
  return inexact;
}

size_t Segment16(const unsigned char* p) { return size_t(p[0]) << 8 | p[1]; }

// The end of the entropy-coded data that starts at `from`: the first marker that is neither a
// stuffed FF 00 nor a restart marker, at the first of the fill bytes before it.
size_t ScanDataEnd(const unsigned char* data, size_t size, size_t from) {
  for (size_t p = from; p < size; ++p) {
    const void* mark = std::memchr(data + p, 0xFF, size - p);
    if (!mark) return size;
    p = static_cast<size_t>(static_cast<const unsigned char*>(mark) - data);
    size_t q = p + 1;
    while (q < size && data[q] == 0xFF) ++q;
    if (q == size) return size;
    if (data[q] != 0 && (data[q] < JPEG_RST0 || data[q] > JPEG_RST0 + 7)) return p;
    p = q;
  }
  return size;
}

// At the 1/8 scale a component drawn one pixel per block needs only the first coefficient of
// each block, which only the DC scans (Ss = 0) carry; its AC scans are most of a progressive
// stream's decoding work. Returns the pieces of the stream without the coded data of those AC
// scans, from `from` on. Every marker segment stays, scan headers too, so the library checks
// and counts the scans exactly as in the whole stream; a scan left without data decodes as
// zeros. Empty when there is nothing to leave out. A stream it cannot follow is kept whole
// from there on.
std::vector<TPiece> WithoutACData(const jpeg_decompress_struct& info, const unsigned char* data,
                                  size_t size, size_t from) {
  std::vector<TPiece> pieces;
  if (!info.progressive_mode || info.arith_code) return pieces;
  auto dcOnly = [&info](int id) {
    int found = -1;
    for (int c = 0; c < info.num_components; ++c) {
      if (info.comp_info[c].component_id != id) continue;
      if (found >= 0) return false;
      found = c;
    }
    return found >= 0 && info.comp_info[found].DCT_scaled_size == 1;
  };
  size_t kept = from;
  size_t p = 2;
  while (p + 1 < size) {
    if (data[p] != 0xFF) break;
    size_t q = p + 1;
    while (q < size && data[q] == 0xFF) ++q;
    if (q + 2 >= size) break;
    const unsigned char code = data[q];
    if (code == JPEG_EOI) break;
    if (code == 0x01 || (code >= JPEG_RST0 && code <= JPEG_RST0 + 7)) {
      p = q + 1;
      continue;
    }
    const size_t end = q + 1 + Segment16(data + q + 1);
    if (end > size) break;
    p = end;
    if (code != 0xDA) continue;
    const size_t components = data[q + 3];
    if (q + 4 + 2 * components >= end) break;
    const int ss = data[q + 4 + 2 * components];
    const size_t dataEnd = ScanDataEnd(data, size, end);
    if (ss > 0 && components == 1 && dcOnly(data[q + 4]) && dataEnd > std::max(end, from)) {
      const size_t cut = std::max(end, from);
      if (cut > kept) pieces.push_back({kept, cut - kept});
      kept = dataEnd;
    }
    p = dataEnd;
  }
  if (pieces.empty() && kept == from) return pieces;
  if (kept < size) pieces.push_back({kept, size - kept});
  return pieces;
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
    FWhole = {0, size};
    SetPieces(&D, &FWhole, 1);
    if (!OpenStream(&D, data, size)) Fail();
    const long long pixels = static_cast<long long>(D.Info.image_width) * D.Info.image_height;
    if (pixels > kJPEGMaxPixels) Fail(JERR_IMAGE_TOO_BIG);
  }

  // Reads the stream and prepares the output at the scale that covers the wanted size, through
  // the AC scans' data only where the output needs it. Where leaving it out could change a
  // pixel (the library's smoothing of a cut-short stream), the whole stream is read again.
  void Start(unsigned minWidth, unsigned minHeight) {
    if (!ChooseScale(&D, minWidth, minHeight)) Fail();
    const size_t reached = D.Info.src->next_input_byte - D.Data;
    FPieces = WithoutACData(D.Info, D.Data, FWhole.Length, reached);
    if (FPieces.empty()) {
      if (!StartDecompress(&D)) Fail();
      return;
    }
    SetPieces(&D, FPieces.data(), FPieces.size());
    if (!StartDecompress(&D)) Fail();
    if (!SmoothsBlocks(D.Info)) return;
    D.ScansCut = false;
    D.DataEnded = false;
    if (!ReopenStream(&D, &FWhole) || !ChooseScale(&D, minWidth, minHeight) || !StartDecompress(&D))
      Fail();
  }

  TDecoder D;

private:
  TPiece FWhole{};
  std::vector<TPiece> FPieces;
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
  decoder.Start(static_cast<unsigned>(std::max(minWidth, 0)),
                static_cast<unsigned>(std::max(minHeight, 0)));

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
