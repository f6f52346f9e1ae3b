// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JPEGImage.h"

#include "platform/Exceptions.h"
#include "platform/PlainFile.h"
#include "platform/Win1251.h"

#include <QString>
#include <algorithm>
#include <csetjmp>
#include <cstdint>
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
void LimitScans(j_common_ptr Common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(Common);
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

boolean FillInput(j_decompress_ptr Info) {
  static const JOCTET kEnd[2] = {0xFF, JPEG_EOI};
  auto* d = static_cast<TDecoder*>(Info->client_data);
  while (!d->ScansCut && d->NextPiece < d->PieceCount) {
    const TPiece& piece = d->Pieces[d->NextPiece++];
    if (piece.Length == 0) continue;
    Info->src->next_input_byte = d->Data + piece.Offset;
    Info->src->bytes_in_buffer = piece.Length;
    return TRUE;
  }
  WARNMS(Info, JWRN_JPEG_EOF);
  Info->src->next_input_byte = kEnd;
  Info->src->bytes_in_buffer = 2;
  return TRUE;
}

void SkipInput(j_decompress_ptr Info, long Count) {
  if (Count <= 0) return;
  jpeg_source_mgr* source = Info->src;
  while (static_cast<size_t>(Count) > source->bytes_in_buffer) {
    Count -= static_cast<long>(source->bytes_in_buffer);
    FillInput(Info);
  }
  source->next_input_byte += Count;
  source->bytes_in_buffer -= static_cast<size_t>(Count);
}

void TermSource(j_decompress_ptr) {}

// Feeds the stream from the offset it has reached on as the given pieces.
void SetPieces(TDecoder* D, const TPiece* Pieces, size_t Count) {
  D->Pieces = Pieces;
  D->PieceCount = Count;
  D->NextPiece = 0;
  D->Source.bytes_in_buffer = 0;
}

[[noreturn]] void ErrorExit(j_common_ptr Info) {
  auto* decoder = static_cast<TDecoder*>(Info->client_data);
  decoder->Code = Info->err->msg_code;
  longjmp(decoder->Escape, 1);
}

// Warnings and trace messages are ignored, corrupt data then decodes as far as it goes; only
// the end of the data is noted.
void EmitMessage(j_common_ptr Common, int Level) {
  if (Level >= 0 || Common->err->msg_code != JWRN_JPEG_EOF) return;
  auto* decoder = static_cast<TDecoder*>(Common->client_data);
  if (decoder->DataEnded) return;
  decoder->DataEnded = true;
  decoder->DataEndRow = reinterpret_cast<j_decompress_ptr>(Common)->input_iMCU_row;
}
void OutputMessage(j_common_ptr) {}

// QImage::Format_RGB32 holds 0xFFRRGGBB in native byte order; the alpha variants guarantee
// the 0xFF byte, the X variants leave it undefined.
constexpr J_COLOR_SPACE kRGB32Space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

bool OpenStream(TDecoder* D, const unsigned char* Data, size_t Size, bool KeepComments) {
  D->Info.err = jpeg_std_error(&D->Errors);
  D->Errors.error_exit = ErrorExit;
  D->Errors.emit_message = EmitMessage;
  D->Errors.output_message = OutputMessage;
  D->Info.client_data = D;
  if (setjmp(D->Escape)) return false;
  jpeg_create_decompress(&D->Info);
  D->Info.mem->max_memory_to_use = JPEGDecoderMemoryLimit(Size);
  D->Progress.progress_monitor = LimitScans;
  D->Info.progress = &D->Progress;
  D->Source.init_source = InitSource;
  D->Source.fill_input_buffer = FillInput;
  D->Source.skip_input_data = SkipInput;
  D->Source.resync_to_restart = jpeg_resync_to_restart;
  D->Source.term_source = TermSource;
  D->Info.src = &D->Source;
  D->Data = Data;
  // As libjpeg's own memory source does.
  if (Size == 0) ERREXIT(&D->Info, JERR_INPUT_EMPTY);
  if (KeepComments) jpeg_save_markers(&D->Info, JPEG_COM, 0xFFFF);
  jpeg_read_header(&D->Info, TRUE);
  return true;
}

// Starts the stream again from its beginning, as one piece.
bool ReopenStream(TDecoder* D, const TPiece* Whole) {
  if (setjmp(D->Escape)) return false;
  jpeg_abort_decompress(&D->Info);
  SetPieces(D, Whole, 1);
  jpeg_read_header(&D->Info, TRUE);
  return true;
}

bool IsCMYK(const jpeg_decompress_struct& Info) {
  return Info.jpeg_color_space == JCS_CMYK || Info.jpeg_color_space == JCS_YCCK;
}

// Picks the smallest scale n/8 whose output covers the wanted size, n = 8 at most. The
// library's own rounding of the output size decides.
bool ChooseScale(TDecoder* D, unsigned MinWidth, unsigned MinHeight) {
  if (setjmp(D->Escape)) return false;
  jpeg_decompress_struct& info = D->Info;
  info.out_color_space = IsCMYK(info) ? JCS_CMYK : kRGB32Space;
  info.scale_denom = 8;
  for (info.scale_num = 1; info.scale_num < 8; ++info.scale_num) {
    jpeg_calc_output_dimensions(&info);
    if (info.output_width >= MinWidth && info.output_height >= MinHeight) break;
  }
  return true;
}

// Reads a stream of several scans whole and prepares the output.
bool StartDecompress(TDecoder* D) {
  if (setjmp(D->Escape)) return false;
  jpeg_start_decompress(&D->Info);
  return true;
}

// Whether the output estimates coefficients from the neighbouring blocks, as the library does
// for a progressive picture whose scans leave some of the first coefficients inexact (a file
// cut short): the estimates then depend on every coefficient decoded. This is the library's
// own test, taken wider (all of the first ten coefficients).
bool SmoothsBlocks(const jpeg_decompress_struct& Info) {
  if (!Info.do_block_smoothing || !Info.progressive_mode || !Info.coef_bits) return false;
  bool inexact = false;
  for (int c = 0; c < Info.num_components; ++c) {
    if (Info.coef_bits[c][0] < 0) return false;
    for (int k = 1; k < 10; ++k) inexact = inexact || Info.coef_bits[c][k] != 0;
  }
  return inexact;
}

size_t Segment16(const unsigned char* P) { return size_t(P[0]) << 8 | P[1]; }

// The end of the entropy-coded data that starts at `from`: the first marker that is neither a
// stuffed FF 00 nor a restart marker, at the first of the fill bytes before it.
size_t ScanDataEnd(const unsigned char* Data, size_t Size, size_t From) {
  for (size_t p = From; p < Size; ++p) {
    const void* mark = std::memchr(Data + p, 0xFF, Size - p);
    if (!mark) return Size;
    p = static_cast<size_t>(static_cast<const unsigned char*>(mark) - Data);
    size_t q = p + 1;
    while (q < Size && Data[q] == 0xFF) ++q;
    if (q == Size) return Size;
    if (Data[q] != 0 && (Data[q] < JPEG_RST0 || Data[q] > JPEG_RST0 + 7)) return p;
    p = q;
  }
  return Size;
}

// At the 1/8 scale a component drawn one pixel per block needs only the first coefficient of
// each block, which only the DC scans (Ss = 0) carry; its AC scans are most of a progressive
// stream's decoding work. Returns the pieces of the stream without the coded data of those AC
// scans, from `from` on. Every marker segment stays, scan headers too, so the library checks
// and counts the scans exactly as in the whole stream; a scan left without data decodes as
// zeros. Empty when there is nothing to leave out. A stream it cannot follow is kept whole
// from there on.
std::vector<TPiece> WithoutACData(const jpeg_decompress_struct& Info, const unsigned char* Data,
                                  size_t Size, size_t From) {
  std::vector<TPiece> pieces;
  if (!Info.progressive_mode || Info.arith_code) return pieces;
  auto dcOnly = [&Info](int Id) {
    int found = -1;
    for (int c = 0; c < Info.num_components; ++c) {
      if (Info.comp_info[c].component_id != Id) continue;
      if (found >= 0) return false;
      found = c;
    }
    return found >= 0 && Info.comp_info[found].DCT_scaled_size == 1;
  };
  size_t kept = From;
  size_t p = 2;
  while (p + 1 < Size) {
    if (Data[p] != 0xFF) break;
    size_t q = p + 1;
    while (q < Size && Data[q] == 0xFF) ++q;
    if (q + 2 >= Size) break;
    const unsigned char code = Data[q];
    if (code == JPEG_EOI) break;
    if (code == 0x01 || (code >= JPEG_RST0 && code <= JPEG_RST0 + 7)) {
      p = q + 1;
      continue;
    }
    const size_t end = q + 1 + Segment16(Data + q + 1);
    if (end > Size) break;
    p = end;
    if (code != 0xDA) continue;
    const size_t components = Data[q + 3];
    if (q + 4 + 2 * components >= end) break;
    const int ss = Data[q + 4 + 2 * components];
    const size_t dataEnd = ScanDataEnd(Data, Size, end);
    if (ss > 0 && components == 1 && dcOnly(Data[q + 4]) && dataEnd > std::max(end, From)) {
      const size_t cut = std::max(end, From);
      if (cut > kept) pieces.push_back({kept, cut - kept});
      kept = dataEnd;
    }
    p = dataEnd;
  }
  if (pieces.empty() && kept == From) return pieces;
  if (kept < Size) pieces.push_back({kept, Size - kept});
  return pieces;
}

// The first output row that truncated data leaves without content. Past the end of the data,
// Huffman-coded blocks decode as empty, flat grey, which is what missing data must show.
// Arithmetic-coded blocks decode as noise instead, so such a stream keeps nothing from the row
// of blocks where its data ended on, whichever scan it was in; the caller fills that in grey.
JDIMENSION FirstMissingRow(const jpeg_decompress_struct& Info, const TDecoder& D) {
  if (!D.DataEnded || !Info.arith_code) return Info.output_height;
  const JDIMENSION rowsPerBlockRow =
      static_cast<JDIMENSION>(Info.max_v_samp_factor * Info.min_DCT_scaled_size);
  return std::min(Info.output_height, D.DataEndRow * rowsPerBlockRow);
}

// Decodes the rows straight into the image's scanlines, until the rows that have content.
bool ReadRows(TDecoder* D, unsigned char* Bits, size_t Stride) {
  if (setjmp(D->Escape)) return false;
  jpeg_decompress_struct& info = D->Info;
  while (info.output_scanline < FirstMissingRow(info, *D)) {
    JSAMPROW rows[16];
    const JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
    for (JDIMENSION i = 0; i < count; ++i) rows[i] = Bits + (info.output_scanline + i) * Stride;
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
  [[noreturn]] static void Fail(int Code) {
    throw EJPEG(Code, "JPEG error #" + std::to_string(Code));
  }

  void Open(const unsigned char* Data, size_t Size, bool KeepComments = false) {
    FWhole = {0, Size};
    SetPieces(&D, &FWhole, 1);
    if (!OpenStream(&D, Data, Size, KeepComments)) Fail();
    const long long pixels = static_cast<long long>(D.Info.image_width) * D.Info.image_height;
    if (pixels > kJPEGMaxPixels) Fail(JERR_IMAGE_TOO_BIG);
  }

  // Reads the stream and prepares the output at the scale that covers the wanted size, through
  // the AC scans' data only where the output needs it. Where leaving it out could change a
  // pixel (the library's smoothing of a cut-short stream), the whole stream is read again.
  void Start(unsigned MinWidth, unsigned MinHeight) {
    if (!ChooseScale(&D, MinWidth, MinHeight)) Fail();
    // Where the headers ended; past the end of the stream the library reads an end marker of
    // the source's own, and then nothing is left out.
    const auto next = reinterpret_cast<uintptr_t>(D.Info.src->next_input_byte);
    const auto begin = reinterpret_cast<uintptr_t>(D.Data);
    FPieces.clear();
    if (next >= begin && next <= begin + FWhole.Length)
      FPieces = WithoutACData(D.Info, D.Data, FWhole.Length, next - begin);
    if (FPieces.empty()) {
      if (!StartDecompress(&D)) Fail();
      return;
    }
    SetPieces(&D, FPieces.data(), FPieces.size());
    if (!StartDecompress(&D)) Fail();
    if (!SmoothsBlocks(D.Info)) return;
    D.ScansCut = false;
    D.DataEnded = false;
    if (!ReopenStream(&D, &FWhole) || !ChooseScale(&D, MinWidth, MinHeight) || !StartDecompress(&D))
      Fail();
  }

  TDecoder D;

private:
  TPiece FWhole{};
  std::vector<TPiece> FPieces;
};

// Turns the decoder's CMYK bytes into RGB in place. Files with an Adobe marker (APP14)
// store the inks inverted, 255 meaning no ink; others store them as they are.
void CMYKToRGB(QImage& Image, int Rows, bool Inverted) {
  const int flip = Inverted ? 0 : 255;
  for (int y = 0; y < Rows; ++y) {
    uchar* bytes = Image.scanLine(y);
    auto* pixels = reinterpret_cast<QRgb*>(bytes);
    for (int x = 0; x < Image.width(); ++x, bytes += 4) {
      const int k = bytes[3] ^ flip;
      const int r = ((bytes[0] ^ flip) * k + 127) / 255;
      const int g = ((bytes[1] ^ flip) * k + 127) / 255;
      const int b = ((bytes[2] ^ flip) * k + 127) / 255;
      pixels[x] = qRgb(r, g, b);
    }
  }
}

[[noreturn]] void ThrowOpenError(const std::string& Path, int Error) {
  throw EFOpenError(FileNameToWin1251(AbsolutePath(Path)), SystemErrorText(Error));
}

TJPEGData ReadWholeFile(const std::string& Path) {
  TPlainFile file;
  if (const int error = file.Open(Path)) ThrowOpenError(Path, error);
  if (file.Size() > kJPEGMaxFileBytes) ThrowOpenError(Path, kErrorFileTooLarge);

  // The file is taken as it is when opened: its size then is read, straight into memory that
  // is not cleared first, and whatever is written to it meanwhile is not. One more read of a
  // byte reports a file that cannot be read at all, whatever its size says.
  const size_t size = static_cast<size_t>(std::max<int64_t>(file.Size(), 0));
  TJPEGData data(size);
  size_t filled = 0;
  for (;;) {
    unsigned char probe;
    unsigned char* to = filled < size ? data.data() + filled : &probe;
    int error = 0;
    const int64_t got = file.Read(to, filled < size ? size - filled : 1, error);
    if (got < 0) ThrowOpenError(Path, error);
    if (got == 0 || filled == size) break;
    filled += static_cast<size_t>(got);
  }
  // A file that shrank meanwhile ends where its data ended.
  data.resize(filled);
  return data;
}

}  // namespace

TJPEGInfo ReadJPEGHeader(const unsigned char* Data, size_t Size) {
  TDecoderHolder decoder;
  decoder.Open(Data, Size, true);
  const jpeg_decompress_struct& info = decoder.D.Info;
  TJPEGInfo result;
  result.Width = static_cast<int>(info.image_width);
  result.Height = static_cast<int>(info.image_height);
  result.Components = info.num_components;
  result.Progressive = info.progressive_mode != 0;
  // The first comment that carries a question's text counts.
  const size_t prefix = sizeof(kJPEGQuestionTextPrefix) - 1;
  for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) {
    if (m->marker != JPEG_COM || m->data_length < prefix ||
        std::memcmp(m->data, kJPEGQuestionTextPrefix, prefix) != 0)
      continue;
    result.QuestionText.assign(reinterpret_cast<const char*>(m->data) + prefix,
                               m->data_length - prefix);
    break;
  }
  return result;
}

QImage DecodeJPEG(const unsigned char* Data, size_t Size, int MinWidth, int MinHeight) {
  TDecoderHolder decoder;
  decoder.Open(Data, Size);
  decoder.Start(static_cast<unsigned>(std::max(MinWidth, 0)),
                static_cast<unsigned>(std::max(MinHeight, 0)));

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

long JPEGDecoderMemoryLimit(size_t FileBytes) {
  constexpr long long kFloor = 64LL * 1024 * 1024;
  constexpr long long kCeiling = 640LL * 1024 * 1024;
  const long long proportional =
      static_cast<long long>(std::min<size_t>(FileBytes, kCeiling)) * 128;
  return static_cast<long>(std::clamp(proportional, kFloor, kCeiling));
}

void TJPEGImage::LoadFromFile(const std::string& Path) { Load(ReadWholeFile(Path)); }

void TJPEGImage::LoadFromBytes(const std::vector<unsigned char>& Data) {
  Load(TJPEGData(Data.begin(), Data.end()));
}

void TJPEGImage::Load(TJPEGData Data) {
  // A stream of no bytes loads; the decoder reports it when the picture is first drawn.
  const TJPEGInfo info = Data.empty() ? TJPEGInfo() : ReadJPEGHeader(Data.data(), Data.size());
  FData = std::move(Data);
  FInfo = info;
  FLoaded = true;
  FPixels = QImage();
  ++FChangeCount;
}

bool TJPEGImage::Empty() const { return !FLoaded; }

int TJPEGImage::Width() const { return FInfo.Width; }

int TJPEGImage::Height() const { return FInfo.Height; }

int TJPEGImage::ChangeCount() const { return FChangeCount; }

const QImage& TJPEGImage::Pixels(int Width, int Height) {
  if (!FLoaded) return FPixels;
  if (!FPixels.isNull()) {
    const bool covers = FPixels.width() >= Width && FPixels.height() >= Height;
    const bool fullSize = FPixels.width() == FInfo.Width && FPixels.height() == FInfo.Height;
    if (covers || fullSize) return FPixels;
  }
  FPixels = DecodeJPEG(FData.data(), FData.size(), Width, Height);
  return FPixels;
}
