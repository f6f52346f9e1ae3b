// Builds a quiz from one UTF-8 source file: the Ukrainian and Russian question files in
// Windows-1251 with CR LF line ends, and one picture per question and language that shows the
// question's text. The source format is described at the top of sample/questions.txt.
//
// Usage: make_question_pictures SOURCE_FILE OUTPUT_FOLDER
// Writes vopruk.txt, voprru.txt and ID + "uk.jpg", ID + "ru.jpg" for every question.

#include "ToolSupport.h"
#include "platform/Win1251.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextStream>

#include <array>
#include <vector>

namespace {

// The question picture is shown stretched over the question area, which has this size.
constexpr int kPictureWidth = 227;
constexpr int kPictureHeight = 209;

// Answers are drawn on buttons 255 pixels wide in a 13-pixel bold sans-serif font; a little
// room is left for the button's border.
constexpr int kAnswerMaxChars = 35;
constexpr int kAnswerMaxPixels = 245;

struct Language {
  QString key;          // the source key of the question text and the picture name suffix
  QString fileName;     // the question file that the program reads for this language
  QString numberLabel;  // the header of a picture: question %1 of %2
};

const std::array<Language, 2> kLanguages = {{
    {QStringLiteral("uk"), QStringLiteral("vopruk.txt"), QStringLiteral("Питання %1 з %2")},
    {QStringLiteral("ru"), QStringLiteral("voprru.txt"), QStringLiteral("Вопрос %1 из %2")},
}};

// One question in both languages; index 0 is Ukrainian, 1 Russian.
struct Question {
  int line = 0;  // where its block starts in the source, for messages
  QString id;
  std::array<QString, 2> text;
  std::array<QString, 2> right;
  std::vector<std::array<QString, 2>> wrong;
};

class SourceError : public ToolError {
public:
  SourceError(const QString& source, int line, const QString& message)
      : ToolError(QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message)) {}
};

QString ReadUtf8(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ToolError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder(file.readAll());
  if (decoder.hasError()) throw ToolError(QStringLiteral("%1 is not valid UTF-8").arg(path));
  return text;
}

// Splits "uk text | ru text" into its two halves.
std::array<QString, 2> SplitPair(const QString& source, int line, const QString& value) {
  const QStringList halves = value.split(QLatin1Char('|'));
  if (halves.size() != 2)
    throw SourceError(source, line, QStringLiteral("expected \"Ukrainian | Russian\""));
  return {halves[0].trimmed(), halves[1].trimmed()};
}

std::vector<Question> ParseSource(const QString& source) {
  static const QRegularExpression keyLine(QStringLiteral("^([a-z]+):\\s*(.*)$"));
  static const QRegularExpression validId(QStringLiteral("^[A-Za-z0-9_-]+$"));
  std::vector<Question> questions;
  bool inBlock = false;
  const QStringList lines = ReadUtf8(source).split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const int lineNumber = i + 1;
    const QString line = lines[i].trimmed();
    if (line.startsWith(QLatin1Char('#'))) continue;
    if (line.isEmpty()) {
      inBlock = false;
      continue;
    }
    const QRegularExpressionMatch match = keyLine.match(line);
    if (!match.hasMatch())
      throw SourceError(source, lineNumber, QStringLiteral("expected \"key: value\""));
    const QString key = match.captured(1), value = match.captured(2).trimmed();
    if (!inBlock) {
      if (key != QLatin1String("id"))
        throw SourceError(source, lineNumber, QStringLiteral("a question must begin with \"id:\""));
      if (!validId.match(value).hasMatch())
        throw SourceError(
            source, lineNumber,
            QStringLiteral("id may hold only Latin letters, digits, \"_\" and \"-\""));
      Question q;
      q.line = lineNumber;
      q.id = value;
      questions.push_back(q);
      inBlock = true;
      continue;
    }
    Question& q = questions.back();
    if (key == QLatin1String("uk") || key == QLatin1String("ru")) {
      QString& text = q.text[key == QLatin1String("uk") ? 0 : 1];
      if (!text.isEmpty())
        throw SourceError(source, lineNumber, QStringLiteral("\"%1:\" given twice").arg(key));
      text = QString(value).replace(QLatin1String("\\n"), QLatin1String("\n"));
    } else if (key == QLatin1String("right")) {
      if (!q.right[0].isEmpty())
        throw SourceError(source, lineNumber, QStringLiteral("a question has one right answer"));
      q.right = SplitPair(source, lineNumber, value);
    } else if (key == QLatin1String("wrong")) {
      q.wrong.push_back(SplitPair(source, lineNumber, value));
    } else {
      throw SourceError(source, lineNumber, QStringLiteral("unknown key \"%1\"").arg(key));
    }
  }
  return questions;
}

// The first character of a text that Windows-1251 lacks, or a null character when it has all.
QChar FirstUnencodable(const QString& text) {
  for (QChar ch : text) {
    if (UnicodeCharToWin1251(ch) == 0) return ch;
  }
  return QChar();
}

// The Windows-1251 bytes of an answer; throws on a character that the code page lacks.
std::string AnswerBytes(const QString& answer) {
  const QChar bad = FirstUnencodable(answer);
  if (!bad.isNull())
    throw ToolError(QStringLiteral("answer \"%1\" holds U+%2, which Windows-1251 lacks")
                        .arg(answer)
                        .arg(bad.unicode(), 4, 16, QLatin1Char('0')));
  return UnicodeToWin1251(answer);
}

void CheckQuestion(const QString& source, const Question& q, const QFontMetrics& buttonFont) {
  const auto fail = [&](const QString& message) {
    throw SourceError(source, q.line, QStringLiteral("question %1: %2").arg(q.id, message));
  };
  for (int lang = 0; lang < 2; ++lang) {
    if (q.text[lang].isEmpty()) fail(QStringLiteral("no \"%1:\" text").arg(kLanguages[lang].key));
    if (q.right[lang].isEmpty()) fail(QStringLiteral("no right answer"));
  }
  if (q.wrong.size() != 4)
    fail(QStringLiteral("%1 wrong answers instead of 4").arg(q.wrong.size()));
  for (int lang = 0; lang < 2; ++lang) {
    QStringList answers{q.right[lang]};
    for (const auto& pair : q.wrong) answers << pair[lang];
    for (const QString& a : answers) {
      if (a.isEmpty()) fail(QStringLiteral("an empty answer"));
      if (a.contains(QLatin1Char('&')))
        fail(QStringLiteral("answer \"%1\" holds \"&\", which the button takes as a mnemonic")
                 .arg(a));
      if (a.size() > kAnswerMaxChars || buttonFont.horizontalAdvance(a) > kAnswerMaxPixels)
        fail(QStringLiteral("answer \"%1\" is too long for an answer button").arg(a));
      if (answers.count(a) > 1) fail(QStringLiteral("answer \"%1\" appears twice").arg(a));
      const QChar bad = FirstUnencodable(a);
      if (!bad.isNull())
        fail(QStringLiteral("answer \"%1\" holds U+%2, which Windows-1251 lacks")
                 .arg(a)
                 .arg(bad.unicode(), 4, 16, QLatin1Char('0')));
    }
  }
}

// A question picture: a light card with a small header "question n of N" and the question in
// large dark letters, wrapped at word boundaries and set in the largest size that fits.
QImage DrawQuestion(const QString& text, const QString& header) {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient paper(0, 0, 0, kPictureHeight);
  paper.setColorAt(0, QColor(255, 253, 242));
  paper.setColorAt(1, QColor(243, 239, 218));
  p.fillRect(image.rect(), paper);
  p.setPen(QColor(184, 176, 140));
  p.drawRect(QRectF(1.5, 1.5, kPictureWidth - 3, kPictureHeight - 3));

  const QFont headerFont = RequireFont(QStringLiteral("Liberation Sans"), 12, false, true);
  p.setFont(headerFont);
  p.setPen(QColor(110, 104, 70));
  p.drawText(QRect(8, 6, kPictureWidth - 16, 18), Qt::AlignCenter, header);
  p.drawLine(QPointF(24, 27.5), QPointF(kPictureWidth - 24, 27.5));

  const QRect area(10, 32, kPictureWidth - 20, kPictureHeight - 42);
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  for (int size = 26; size >= 11; --size) {
    const QFont font = RequireFont(QStringLiteral("Liberation Sans"), size, true);
    const QFontMetrics metrics(font);
    for (QChar ch : text) {
      if (ch != QLatin1Char('\n') && !metrics.inFont(ch))
        throw ToolError(QStringLiteral("the font has no glyph for U+%1 in \"%2\"")
                            .arg(ch.unicode(), 4, 16, QLatin1Char('0'))
                            .arg(text));
    }
    const QRect needed = metrics.boundingRect(area, flags, text);
    if (needed.width() <= area.width() && needed.height() <= area.height()) {
      p.setFont(font);
      p.setPen(QColor(20, 33, 61));
      p.drawText(area, flags, text);
      p.end();
      return image;
    }
  }
  throw ToolError(QStringLiteral("question \"%1\" does not fit its picture").arg(text));
}

void WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.flush())
    throw ToolError(QStringLiteral("cannot write %1").arg(path));
}

// The question file of one language: the count, then per question its picture name, the
// right answer and the four wrong ones, each line ended by CR LF.
std::string QuestionFileBytes(const std::vector<Question>& questions, int lang) {
  const std::string eol = "\r\n";
  std::string bytes = std::to_string(questions.size()) + eol;
  for (const Question& q : questions) {
    bytes += UnicodeToWin1251(q.id + kLanguages[lang].key) + eol;
    bytes += AnswerBytes(q.right[lang]) + eol;
    for (const auto& pair : q.wrong) bytes += AnswerBytes(pair[lang]) + eol;
  }
  return bytes;
}

void Run(const QString& source, const QString& folder) {
  const std::vector<Question> questions = ParseSource(source);
  if (questions.empty()) throw ToolError(QStringLiteral("%1 holds no question").arg(source));
  if (questions.size() > 255)
    throw ToolError(QStringLiteral("the program counts at most 255 questions"));
  const QFontMetrics buttonFont(RequireFont(QStringLiteral("Liberation Sans"), 13, true));
  QStringList ids;
  for (const Question& q : questions) {
    if (ids.contains(q.id))
      throw SourceError(source, q.line, QStringLiteral("id %1 is used twice").arg(q.id));
    ids << q.id;
    CheckQuestion(source, q, buttonFont);
  }

  const int total = static_cast<int>(questions.size());
  for (int lang = 0; lang < 2; ++lang) {
    for (int i = 0; i < total; ++i) {
      const Question& q = questions[static_cast<size_t>(i)];
      const QString header = kLanguages[lang].numberLabel.arg(i + 1).arg(total);
      SaveImage(DrawQuestion(q.text[lang], header),
                OutputPath(folder, q.id + kLanguages[lang].key + QStringLiteral(".jpg")), "JPG",
                92);
    }
    WriteBytes(OutputPath(folder, kLanguages[lang].fileName), QuestionFileBytes(questions, lang));
  }
  QTextStream(stdout) << "make_question_pictures: " << total << " questions written to " << folder
                      << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    QTextStream(stderr) << "usage: make_question_pictures SOURCE_FILE OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    Run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  } catch (const std::exception& e) {
    QTextStream(stderr) << "make_question_pictures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
