// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the quiz window playing a question file and a picture from the input.

#include "fuzz/FuzzMain.h"
#include "fuzz/form_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Run(fuzz::FormFault, data, size);
  return 0;
}
