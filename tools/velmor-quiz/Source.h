// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// A teacher's quiz source, read from UTF-8 text: our own format or the Aiken exchange format.

// A piece of the source text and where it begins: line and column (1-based, in characters).
struct TSourceText {
  QString Text;
  int Line = 0;
  int Column = 0;
};

struct TSourceQuestion {
  int Line = 0;                        // where the question begins
  QStringList Text;                    // the question's lines
  std::vector<TSourceText> TextLines;  // the same lines with where each begins
  TSourceText Picture;                 // empty when the question has none
  TSourceText Right;
  std::vector<TSourceText> Wrong;
};

enum class TSourceFormat { Detect, Velmor, Aiken };

// A problem in the source, as "LINE:COLUMN: TEXT" (column 0: none) relative to the source file.
struct TSourceError {
  int Line = 0;
  int Column = 0;
  std::string Text;
};

struct TSource {
  std::vector<TSourceQuestion> Questions;
  std::vector<TSourceError> Errors;
  TSourceFormat Format = TSourceFormat::Velmor;
};

// Parses the text of a source file. Every question must come out with one right and four wrong
// answers; what does not is reported in Errors, each problem once.
TSource ParseSource(const QString& text, TSourceFormat format);
