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
  bool MultipleScans = false;
  std::vector<JSAMPLE> Row;
};

[[noreturn]] void Fail(j_common_ptr Common) {
  std::longjmp(static_cast<TEndDecoder*>(Common->client_data)->Escape, 1);
}

// libjpeg says JWRN_JPEG_EOF when its source runs dry and then supplies an end marker itself.
void Note(j_common_ptr Common, int Level) {
  auto* decoder = static_cast<TEndDecoder*>(Common->client_data);
  if (Level >= 0 || Common->err->msg_code != JWRN_JPEG_EOF || decoder->Ended) return;
  decoder->Ended = true;
  decoder->EndRow = static_cast<int>(decoder->Info.output_scanline);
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
  decoder->Row.resize(static_cast<size_t>(info.output_width) * info.output_components);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[] = {decoder->Row.data()};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  const TJPEGEarlyEnd end{decoder->EndRow, static_cast<int>(info.output_height),
                          decoder->MultipleScans};
  jpeg_destroy_decompress(&info);
  if (!decoder->Ended) return std::nullopt;
  return end;
}
