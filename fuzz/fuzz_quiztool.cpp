// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the teacher's tool on a source or a quiz folder from the input, and the
// quiz window playing what it made or checked.

#include "fuzz/FuzzMain.h"
#include "fuzz/quiztool_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Run(fuzz::QuizToolFault, data, size);
  return 0;
}
