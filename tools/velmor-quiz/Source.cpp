// SPDX-License-Identifier: GPL-3.0-or-later
#include "Source.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Turns the text of a quiz source into questions with the line and column of each part. Line ends
// are made uniform, the format is chosen if the caller left it open, and one of two line-by-line
// parsers runs. Faults are collected in Errors and parsing goes on, so one run can report many;
// questions may be returned beside errors, and a caller has to look at both. Lines and columns
// count from 1; a column of 0 stands for the whole line, and a line of 0 marks a right answer or
// picture not yet seen.
const QRegularExpression kAikenOption(R"(^\s*([A-Za-z])[.)]\s+(.*?)\s*$)");
// The word must be in capitals, while the letter may be in either case.
const QRegularExpression kAikenAnswer(R"(^\s*ANSWER:\s*([A-Za-z])\s*$)");

// For a blank line the result equals the line's length, which ParseVelmor uses to skip it.
int LeadingBlanks(const QString& line) {
  int i = 0;
  while (i < line.size() && line[i].isSpace()) ++i;
  return i;
}

// The column (1-based, in characters, a surrogate pair counting once) of a string index.
int ColumnOf(const QString& line, int index) {
  int column = 1;
  for (int i = 0; i < index && i < line.size(); ++i) {
    // The second half of a surrogate pair adds nothing: in an emoji, a space and "a", the "a" has
    // string index 3 but column 3, not 4.
    if (!(line[i].isLowSurrogate() && i > 0 && line[i - 1].isHighSurrogate())) ++column;
  }
  return column;
}

// The rest of a line after a mark, blanks around it removed, with where it begins.
TSourceText After(const QString& line, int lineNumber, int markEnd) {
  int start = markEnd;
  while (start < line.size() && line[start].isSpace()) ++start;
  // For "+  Kyiv" with markEnd 1 the text is "Kyiv" at column 4. When nothing follows the mark the
  // text is empty, and the callers test for that.
  return {line.mid(start).trimmed(), lineNumber, ColumnOf(line, start)};
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// Runs after the last line, since a question's answers may go on until the next "?". An empty
// answer line is not stored, so it is reported once there and again here through the count it
// leaves short.
void CheckAnswerCounts(TSource& source) {
  for (const TSourceQuestion& q : source.Questions) {
    if (q.Right.Line == 0)
      source.Errors.push_back(
          {q.Line, 0,
           Utf8(QCoreApplication::translate(
               "velmor-quiz", "this question has no right answer (a line \"+ ...\")"))});
    if (q.Wrong.size() != 4)
      source.Errors.push_back({q.Line, 0,
                               Utf8(QCoreApplication::translate(
                                   "velmor-quiz",
                                   "this question has %n wrong answers; the quiz needs exactly "
                                   "four (lines \"- ...\")",
                                   nullptr, int(q.Wrong.size())))});
  }
}

TSource ParseVelmor(const QStringList& lines) {
  TSource source;
  source.Format = TSourceFormat::Velmor;
  TSourceQuestion* current = nullptr;
  bool answersBegun = false;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const int number = i + 1;
    const int lead = LeadingBlanks(line);
    // Blank lines and lines that begin with "#" are skipped anywhere, so neither ends a question.
    if (lead == line.size() || line[lead] == '#') continue;
    const QChar mark = line[lead];
    if (mark == '?') {
      source.Questions.push_back({});
      // The pointer is taken anew after each push_back, because growing the list may move the
      // questions already in it.
      current = &source.Questions.back();
      current->Line = number;
      const TSourceText text = After(line, number, lead + 1);
      if (!text.Text.isEmpty()) {
        current->Text << text.Text;
        current->TextLines.push_back(text);
      }
      answersBegun = false;
      continue;
    }
    if (!current) {
      source.Errors.push_back(
          {number, ColumnOf(line, lead),
           Utf8(QCoreApplication::translate("velmor-quiz",
                                            "this line comes before the first "
                                            "question; begin each question "
                                            "with a line \"? question text\""))});
      continue;
    }
    // The first character that is not blank decides, so a text line "-5 degrees" is read as the
    // wrong answer "5 degrees".
    if (mark == '+' || mark == '-') {
      const TSourceText answer = After(line, number, lead + 1);
      answersBegun = true;
      if (answer.Text.isEmpty()) {
        source.Errors.push_back(
            {number, 0, Utf8(QCoreApplication::translate("velmor-quiz", "an empty answer"))});
      } else if (mark == '-') {
        current->Wrong.push_back(answer);
      } else if (current->Right.Line != 0) {
        source.Errors.push_back(
            {number, ColumnOf(line, lead),
             Utf8(QCoreApplication::translate("velmor-quiz",
                                              "a second right answer; a question has "
                                              "exactly one (the right answer of "
                                              "line %1)")
                      .arg(current->Right.Line))});
      } else {
        current->Right = answer;
      }
      continue;
    }
    // Tested before answersBegun, so a picture may also stand among or after the answers. The 8
    // below is the length of "picture:".
    if (line.mid(lead).startsWith(QLatin1String("picture:"), Qt::CaseInsensitive)) {
      const TSourceText picture = After(line, number, lead + 8);
      if (picture.Text.isEmpty())
        source.Errors.push_back(
            {number, 0,
             Utf8(QCoreApplication::translate("velmor-quiz", "\"picture:\" names no file"))});
      else if (current->Picture.Line != 0)
        source.Errors.push_back(
            {number, 0,
             Utf8(QCoreApplication::translate("velmor-quiz",
                                              "a second picture; a question has at most one"))});
      else
        current->Picture = picture;
      continue;
    }
    if (answersBegun) {
      source.Errors.push_back(
          {number, ColumnOf(line, lead),
           Utf8(QCoreApplication::translate("velmor-quiz",
                                            "question text among the answers; "
                                            "answers begin with \"+\" or \"-\", "
                                            "a new question with \"?\""))});
      continue;
    }
    // Text and TextLines grow together, so the same index in both means the same line.
    current->Text << line.trimmed();
    current->TextLines.push_back({line.trimmed(), number, ColumnOf(line, lead)});
  }
  for (const TSourceQuestion& q : source.Questions) {
    // Checked only now because a "?" alone on its line may take its text from the lines below it.
    if (q.Text.isEmpty())
      source.Errors.push_back(
          {q.Line, 0,
           Utf8(QCoreApplication::translate("velmor-quiz", "this question has no text"))});
  }
  CheckAnswerCounts(source);
  return source;
}

TSource ParseAiken(const QStringList& lines) {
  TSource source;
  source.Format = TSourceFormat::Aiken;
  int i = 0;
  // Each pass takes one question and moves i past it: text, options, then the answer line. A blank
  // line inside a question breaks it off, since these parts must follow each other directly.
  while (i < lines.size()) {
    if (lines[i].trimmed().isEmpty()) {
      ++i;
      continue;
    }
    TSourceQuestion q;
    q.Line = i + 1;
    // The question: every line up to the first option.
    while (i < lines.size() && !lines[i].trimmed().isEmpty() &&
           !kAikenOption.match(lines[i]).hasMatch() && !kAikenAnswer.match(lines[i]).hasMatch()) {
      q.Text << lines[i].trimmed();
      q.TextLines.push_back(
          {lines[i].trimmed(), i + 1, ColumnOf(lines[i], LeadingBlanks(lines[i]))});
      ++i;
    }
    std::vector<std::pair<QChar, TSourceText>> options;
    while (i < lines.size()) {
      // An option needs a blank after its mark: "b) Kyiv" gives the letter "B" and the text
      // "Kyiv", while "b)Kyiv" does not match.
      const QRegularExpressionMatch m = kAikenOption.match(lines[i]);
      if (!m.hasMatch()) break;
      options.push_back({m.captured(1).toUpper()[0],
                         {m.captured(2), i + 1, ColumnOf(lines[i], int(m.capturedStart(2)))}});
      ++i;
    }
    const QRegularExpressionMatch answer =
        i < lines.size() ? kAikenAnswer.match(lines[i]) : QRegularExpressionMatch();
    if (!answer.hasMatch()) {
      source.Errors.push_back(
          {i < lines.size() ? i + 1 : q.Line, 0,
           Utf8(QCoreApplication::translate("velmor-quiz",
                                            "an Aiken question ends with a line "
                                            "\"ANSWER: letter\" after its "
                                            "options"))});
      while (i < lines.size() && !lines[i].trimmed().isEmpty()) ++i;
      // The lines up to the next blank one are passed over, so that the rest of a broken question
      // is not taken for a new one.
      continue;
    }
    const QChar letter = answer.captured(1).toUpper()[0];
    ++i;
    // A missing text is reported without dropping the question, so its options are still checked.
    if (q.Text.isEmpty())
      source.Errors.push_back(
          {q.Line, 0,
           Utf8(QCoreApplication::translate("velmor-quiz", "this question has no text"))});
    if (options.size() != 5) {
      source.Errors.push_back(
          {q.Line, 0,
           Utf8(options.size() == 4
                    ? QCoreApplication::translate("velmor-quiz",
                                                  "this question has %n options; the quiz needs "
                                                  "exactly five (one right, four wrong); add a "
                                                  "fifth option, a wrong answer",
                                                  nullptr, int(options.size()))
                    : QCoreApplication::translate("velmor-quiz",
                                                  "this question has %n options; the quiz needs "
                                                  "exactly five (one right, four wrong)",
                                                  nullptr, int(options.size())))});
      // Unlike ParseVelmor, which keeps a question with a wrong count of answers, this leaves it
      // out of Questions.
      continue;
    }
    for (const auto& [key, text] : options) {
      // Both letters are in upper case by now, so "c)" matches "ANSWER: C". With options A to E, C
      // becomes the right answer and A, B, D, E the wrong ones, in that order.
      if (key == letter)
        q.Right = text;
      else
        q.Wrong.push_back(text);
    }
    if (q.Right.Line == 0) {
      // i is already past the answer line, so as a number counted from 1 it names that very line:
      // an answer at index 6 leaves i at 7, its line number.
      source.Errors.push_back(
          {i, 0,
           Utf8(QCoreApplication::translate("velmor-quiz",
                                            "the answer %1 is none of the options' letters")
                    .arg(letter))});
      continue;
    }
    source.Questions.push_back(q);
  }
  return source;
}

// Aiken text has "ANSWER:" lines and no line that begins with our question mark "?".
bool LooksLikeAiken(const QStringList& lines) {
  // Stays false without an answer line, so an empty source is parsed as Velmor.
  bool answers = false;
  for (const QString& line : lines) {
    const QString t = line.trimmed();
    if (t.startsWith('?')) return false;
    answers |= kAikenAnswer.match(line).hasMatch();
  }
  return answers;
}

}  // namespace

TSource ParseSource(const QString& text, TSourceFormat format) {
  QString body = text;
  // A byte order mark is no blank, so if left in it would hide the "?" of the first line.
  if (body.startsWith(QChar(0xFEFF))) body.remove(0, 1);
  // Pairs go first: replacing each "\r" alone would turn "\r\n" into two line ends and put every
  // later line number out.
  body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  body.replace('\r', '\n');
  QStringList lines = body.split('\n');
  // A final line end leaves an empty string after the split, which is not a line of the source.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  if (format == TSourceFormat::Detect)
    format = LooksLikeAiken(lines) ? TSourceFormat::Aiken : TSourceFormat::Velmor;
  return format == TSourceFormat::Aiken ? ParseAiken(lines) : ParseVelmor(lines);
}
