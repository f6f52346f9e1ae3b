// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Check.h"
#include "Source.h"

#include <iosfwd>
#include <string>
#include <vector>

struct TMakeOptions {
  std::string Source;
  std::string Folder = ".";
  std::string Language = "uk";  // "uk" or "ru"
  TSourceFormat Format = TSourceFormat::Detect;
  bool Substitute = false;
  bool Force = false;
  bool Launcher = false;
  // Prints "progress: N/M" on its own line after each question drawn, for a window to show.
  bool Progress = false;
};

// `velmor-quiz make`: writes FOLDER/Ris from the source and checks it. Returns the exit status:
// 0 made, 1 errors in the source or in what would be written, 2 could not run. Needs a
// QApplication.
int MakeQuiz(const TMakeOptions& options, std::ostream& out, std::ostream& err);

// A finding of make in the source: its line and column (1-based, 0 when none) and its text as
// make prints it after "error: " or "warning: ", the question's number before it when it has one.
struct TSourceFinding {
  int Line = 0;
  int Column = 0;
  TSeverity Severity = TSeverity::Error;
  std::string Text;
};

// What make finds in the source without writing anything: every error it would print, and the
// warnings about the answers that the check of the made quiz adds, in the order of their lines.
// Every picture is drawn, to find the texts that do not fit. Returns 0 (no errors), 1 (errors),
// or 2 (could not run, the reason in Failure). Needs a QApplication.
int CheckSource(const TMakeOptions& options, std::vector<TSourceFinding>& findings,
                std::string& failure);
