// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>

// Where a JPEG stream's data runs out before its end-of-image marker, found by decoding it to
// its end with libjpeg: the rows decoded before (at the smallest scale), of how many. Nothing
// when the stream is whole, or when libjpeg rejects it outright (the quiz's own decoder then
// reports it).
struct TJPEGEarlyEnd {
  int Rows = 0;
  int Height = 0;
  // Every block was decoded from the data (Rows is Height): only what follows it, the end
  // marker, is missing.
  bool DataWhole = false;
  // The picture comes in several scans (progressive, or sequential with a scan for each
  // component), which the decoder reads whole before its first row: no row tells where the data
  // ended.
  bool Progressive = false;
};

std::optional<TJPEGEarlyEnd> FindJPEGEarlyEnd(const unsigned char* Data, size_t Size);
