// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the quiz window driven by a list of pointer, key, focus and screen-reader
// events from the input.

#include "fuzz/FuzzMain.h"
#include "fuzz/input_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Run(fuzz::InputFault, data, size);
  return 0;
}
