// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// What `velmor-quiz check` finds in a quiz folder: the question files and pictures read the way
// the quiz reads them, through the quiz's own opener (which never waits on a pipe), with its
// line rules, count conversion, existence test and JPEG path. A question file is streamed a
// line at a time, each line kept by its first 64 KB, so that a file of any size costs little
// memory; each picture is read once.

// A note tells of something the pupil never sees; it counts neither as an error nor a warning.
enum class TSeverity { Warning, Error, Note };

// A line's number in a question file, from 1: a file of more than 2^31 lines (a few gigabytes of
// empty lines) is still counted right.
using TLineNumber = int64_t;

struct TFinding {
  std::string File;      // relative to the quiz folder, "Ris/vopruk.txt"
  TLineNumber Line = 0;  // 1-based; 0 when the finding is about the whole file
  int Question = 0;      // 1-based question block; 0 when outside any block
  TSeverity Severity = TSeverity::Error;
  std::string Kind;  // short stable name, printed in brackets at the end
  std::string Text;  // UTF-8
};

struct TFileSummary {
  std::string File;
  bool Present = false;
  int Errors = 0;
  int Warnings = 0;
  int Questions = 0;  // question blocks the quiz asks
  std::string Count;  // the count line as the quiz reads it (UTF-8), empty when absent
  bool CountValid = false;
  int CountValue = 0;
};

struct TCheckReport {
  std::vector<TFinding> Findings;
  std::vector<TFileSummary> Files;
  int Errors() const;
};

// Raised when the check cannot run at all (no Ris folder to read).
struct TCheckFailure {
  std::string Text;
};

// Checks FOLDER/Ris. Needs a QApplication for the answer buttons' font. Throws TCheckFailure.
TCheckReport CheckFolder(const std::string& folder);

// Prints every finding as "Ris/vopruk.txt:14: question 3: error: ... [kind]", then one summary
// line per question file.
void PrintReport(const TCheckReport& report, std::ostream& out);

// One finding as a line of the report, "WHERE: question N: error: TEXT [kind]", in the teacher's
// language; a Question of 0 leaves out "question N: ". Make prints its findings the same way.
std::string FindingLine(const std::string& where, int question, TSeverity severity,
                        const std::string& text, const std::string& kind);

// The findings of one question's answers as the quiz's answer buttons show them (Windows-1251
// bytes, the right answer first), each with the index of its answer. Needs a QApplication.
struct TAnswerFinding {
  size_t Index = 0;
  TSeverity Severity = TSeverity::Error;
  std::string Kind;
  std::string Text;
};

class TAnswerButtonMetrics;

// An answer line as check reads it: a line longer than what is kept of it is known by its
// length and by digests of it whole (Digest) and of its case-folded form without trailing
// blanks (FoldedDigest), which a line kept whole leaves empty.
struct TAnswerText {
  std::string Text;
  uint64_t Length = 0;
  std::string Digest, FoldedDigest;
};

class TAnswerCheck {
public:
  TAnswerCheck();
  ~TAnswerCheck();
  // Widths false leaves out the answers' widths, which mean nothing for text that the quiz
  // reads in another encoding than it was written in.
  std::vector<TAnswerFinding> Findings(const std::vector<std::string>& Answers, bool Widths = true);
  std::vector<TAnswerFinding> Findings(const std::vector<TAnswerText>& Answers, bool Widths = true);

private:
  std::unique_ptr<TAnswerButtonMetrics> FMetrics;
};
