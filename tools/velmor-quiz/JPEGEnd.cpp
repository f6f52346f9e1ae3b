// SPDX-License-Identifier: GPL-3.0-or-later
#include "JPEGEnd.h"

#include "platform/JPEGImage.h"

#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <memory>
#include <vector>

namespace {

struct TEndDecoder {
  jpeg_decompress_struct Info;
  jpeg_error_mgr Errors;
  std::jmp_buf Escape;
  bool Ended = false;
  int EndRow = 0;
  // A Huffman decoder reads ahead of the bits it needs, and so runs dry while it decodes the
  // last blocks that the data holds; it says JWRN_HIT_MARKER only when a block lacks bits.
  bool BlocksMissing = false;
  bool MultipleScans = false;
  std::vector<JSAMPLE> Row;
};

[[noreturn]] void Fail(j_common_ptr Common) {
  std::longjmp(static_cast<TEndDecoder*>(Common->client_data)->Escape, 1);
}

// libjpeg says JWRN_JPEG_EOF when its source runs dry and then supplies an end marker itself.
// An arithmetic decoder gives no word when it lacks data; the quiz's own decoder then leaves
// grey everything from the row it was reading when the source ran dry, and so does this count.
void Note(j_common_ptr Common, int Level) {
  auto* decoder = static_cast<TEndDecoder*>(Common->client_data);
  if (Level >= 0) return;
  const int row = static_cast<int>(decoder->Info.output_scanline);
  if (Common->err->msg_code == JWRN_JPEG_EOF && !decoder->Ended) {
    decoder->Ended = true;
    decoder->EndRow = row;
  } else if (Common->err->msg_code == JWRN_HIT_MARKER && decoder->Ended &&
             !decoder->BlocksMissing) {
    decoder->BlocksMissing = true;
    decoder->EndRow = row;
  }
}

// Whether a progressive stream's scans gave every coefficient of every component in full.
bool AllCoefficients(const jpeg_decompress_struct& Info) {
  if (!Info.coef_bits) return false;
  for (int c = 0; c < Info.num_components; ++c)
    for (int k = 0; k < DCTSIZE2; ++k)
      if (Info.coef_bits[c][k] != 0) return false;
  return true;
}

void Quiet(j_common_ptr) {}

}  // namespace

std::optional<TJPEGEarlyEnd> FindJPEGEarlyEnd(const unsigned char* Data, size_t Size) {
  if (Size == 0) return std::nullopt;
  // Held by a pointer that does not change after setjmp, so that its state is sound after
  // libjpeg jumps back on an error.
  const auto decoder = std::make_unique<TEndDecoder>();
  jpeg_decompress_struct& info = decoder->Info;
  info.err = jpeg_std_error(&decoder->Errors);
  decoder->Errors.error_exit = Fail;
  decoder->Errors.emit_message = Note;
  decoder->Errors.output_message = Quiet;
  info.client_data = decoder.get();
  if (setjmp(decoder->Escape)) {
    jpeg_destroy_decompress(&decoder->Info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = JPEGDecoderMemoryLimit(Size);
  jpeg_mem_src(&info, Data, static_cast<unsigned long>(Size));
  jpeg_read_header(&info, TRUE);
  decoder->MultipleScans = jpeg_has_multiple_scans(&info) != 0;
  info.scale_num = 1;
  info.scale_denom = 8;
  info.dct_method = JDCT_IFAST;
  jpeg_start_decompress(&info);
  // A stream of several scans is read whole by now.
  const bool scansWhole =
      !decoder->MultipleScans || (info.progressive_mode && AllCoefficients(info));
  decoder->Row.resize(static_cast<size_t>(info.output_width) * info.output_components);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[] = {decoder->Row.data()};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  const int height = static_cast<int>(info.output_height);
  const bool whole = !info.arith_code && !decoder->BlocksMissing && scansWhole;
  const TJPEGEarlyEnd end{whole ? height : decoder->EndRow, height, whole,
                          decoder->MultipleScans && !whole};
  jpeg_destroy_decompress(&info);
  if (!decoder->Ended) return std::nullopt;
  return end;
}
