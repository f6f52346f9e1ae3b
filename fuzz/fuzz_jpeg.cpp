// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: two bytes of drawing size, then a JPEG stream for the header reader, the
// decoder and the picture class.

#include "fuzz/FuzzMain.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Run(fuzz::JPEGFault, data, size);
  return 0;
}
