// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Source.h"

#include <iosfwd>
#include <string>

struct TMakeOptions {
  std::string Source;
  std::string Folder = ".";
  std::string Language = "uk";  // "uk" or "ru"
  TSourceFormat Format = TSourceFormat::Detect;
  bool Substitute = false;
  bool Force = false;
  bool Launcher = false;
};

// `velmor-quiz make`: writes FOLDER/Ris from the source and checks it. Returns the exit status:
// 0 made, 1 errors in the source or in what would be written, 2 could not run. Needs a
// QApplication.
int MakeQuiz(const TMakeOptions& options, std::ostream& out, std::ostream& err);
