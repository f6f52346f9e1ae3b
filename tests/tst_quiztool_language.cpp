// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-quiz speaks the teacher's language: the real program, run with the language of a
// Ukrainian, a Russian and an English (C) session in its environment, on a broken source and a
// broken quiz folder. The expected lines are written out here in each language.
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two questions with the wrong number of wrong answers (two, then six), so that Ukrainian and
// Russian show two of their counted forms, after a line that comes before any question.
const char kSource[] =
    "intro\n"
    "? Столиця України?\n"
    "+ Київ\n"
    "- Львів\n"
    "- Одеса\n"
    "? Найдовша річка?\n"
    "+ Дніпро\n"
    "- a\n- b\n- c\n- d\n- e\n- f\n";

// A Ukrainian question file whose count says 2 for its one question, whose picture is missing,
// and no Russian one.
const char kQuestionFile[] = "2\r\nq1\r\nKyiv\r\nLviv\r\nOdesa\r\nKharkiv\r\nDnipro\r\n";

TToolRun RunIn(const QString& folder, const QString& locale, const QStringList& arguments) {
  // A copy of the test's own environment: the rest of the session, such as PATH, passes through,
  // while the changes below reach the child process alone and no later row.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // LANGUAGE would name a language of its own before LANG and LC_ALL.
  environment.remove("LANGUAGE");
  // LC_ALL outranks LC_MESSAGES by the POSIX rules; with the variable gone, the session's own
  // value cannot show through in whatever order the program looks.
  environment.remove("LC_MESSAGES");
  // LANG and LC_ALL get the same value, so the row's locale holds whichever of them is read.
  environment.insert("LANG", locale);
  environment.insert("LC_ALL", locale);
  QProcess process;
  // Environment and working directory are taken up when the process starts, so both must be set
  // before start().
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder);
  process.start(qEnvironmentVariable("VELMOR_QUIZ"), arguments);
  return FinishedToolRun(process);
}

}  // namespace

// Qt Test pairs each test here with its _data function and runs it once for each row, fetching the
// columns by name. The make, check and usage tests share the files that initTestCase puts in FDir;
// errorsLeft writes its own source, since that differs from row to row.
class TestQuizToolLanguage : public QObject {
  Q_OBJECT

private slots:
  // Runs once, before the tests. A failure or a skip here keeps all of them from running, so none
  // meets a half-made folder.
  void initTestCase() {
    QVERIFY2(!qEnvironmentVariable("VELMOR_QUIZ").isEmpty(), "VELMOR_QUIZ");
#ifdef _WIN32
    QSKIP("on Windows velmor-quiz follows the user's display language, which no variable sets");
#endif
    QVERIFY(FDir.isValid());
    QFile source(FDir.filePath("quiz.txt"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write(kSource);
    // Closing flushes what QFile has buffered, so the tool, a separate process, finds the whole
    // source. The question file below is closed by its destructor when the function returns.
    source.close();
    // Makes both levels at once; opening a QFile for writing creates no missing folder.
    QVERIFY(QDir(FDir.path()).mkpath("folder/Ris"));
    QFile questions(FDir.filePath("folder/Ris/vopruk.txt"));
    QVERIFY(questions.open(QIODevice::WriteOnly));
    questions.write(kQuestionFile);
  }

  void make_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("uk") << "uk_UA.UTF-8"
                        << "quiz.txt:1:1: помилка: цей рядок стоїть перед першим питанням; "
                           "починайте кожне питання рядком \"? текст питання\"\n"
                           "quiz.txt:2: помилка: це питання має 2 неправильні відповіді; "
                           "вікторині потрібно рівно чотири (рядки \"- ...\")\n"
                           "quiz.txt:6: помилка: це питання має 6 неправильних відповідей; "
                           "вікторині потрібно рівно чотири (рядки \"- ...\")\n";
    QTest::newRow("ru") << "ru_RU.UTF-8"
                        << "quiz.txt:1:1: ошибка: эта строка стоит перед первым вопросом; "
                           "начинайте каждый вопрос строкой \"? текст вопроса\"\n"
                           "quiz.txt:2: ошибка: у этого вопроса 2 неправильных ответа; викторине "
                           "нужно ровно четыре (строки \"- ...\")\n"
                           "quiz.txt:6: ошибка: у этого вопроса 6 неправильных ответов; викторине "
                           "нужно ровно четыре (строки \"- ...\")\n";
    // English has the same plural for 2 and 6; its singular is tested by the 51 errors of
    // errorsLeft.
    QTest::newRow("C") << "C"
                       << "quiz.txt:1:1: error: this line comes before the first question; begin "
                          "each question with a line \"? question text\"\n"
                          "quiz.txt:2: error: this question has 2 wrong answers; the quiz needs "
                          "exactly four (lines \"- ...\")\n"
                          "quiz.txt:6: error: this question has 6 wrong answers; the quiz needs "
                          "exactly four (lines \"- ...\")\n";
  }

  void make() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const TToolRun run = RunIn(FDir.path(), locale, {"make", "quiz.txt", "made"});
    QCOMPARE(run.Status, 1);
    QCOMPARE(run.Err, expected);
    // A refused source must leave no quiz behind. The rows share the folder, so a Ris left by one
    // row would fail the later ones too.
    QVERIFY(!QFileInfo::exists(FDir.filePath("made/Ris")));
  }

  void check_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("uk") << "uk_UA.UTF-8"
                        << "Ris/vopruk.txt:2: питання 1: помилка: немає Ris/q1.jpg: вікторина "
                           "ставить \"Графічний файл не знайдено!\" на першу кнопку відповіді, "
                           "але відповіді одразу займають кнопки, тож учень не бачить жодного "
                           "повідомлення, лише титульний малюнок вікторини над відповідями "
                           "цього питання [picture-missing]\n"
                           "Ris/vopruk.txt:1: помилка: у рядку кількості стоїть 2, але у файлі 1 "
                           "питання: смуги, звання й оцінка будуть хибні; напишіть 1 "
                           "[count-mismatch]\n"
                           "Ris/voprru.txt: попередження: немає Ris/voprru.txt: учень, який "
                           "позначить \"Ru\" і натисне \"Почати\", побачить \"Текстовий файл не "
                           "знайдено!\" на першій кнопці відповіді [one-language]\n"
                           "Ris/vopruk.txt: грати не можна, 1 питання, кількість 2, 2 помилки, 0 "
                           "попереджень\n"
                           "Ris/voprru.txt: відсутній\n";
    // The summary line shows three counted forms of Russian: 1 вопрос, 2 ошибки, 0 предупреждений.
    QTest::newRow("ru") << "ru_RU.UTF-8"
                        << "Ris/vopruk.txt:2: вопрос 1: ошибка: нет Ris/q1.jpg: викторина "
                           "ставит \"Графічний файл не знайдено!\" на первую кнопку ответа, но "
                           "ответы сразу занимают кнопки, так что ученик не видит никакого "
                           "сообщения, только титульную картинку викторины над ответами этого "
                           "вопроса [picture-missing]\n"
                           "Ris/vopruk.txt:1: ошибка: в строке количества стоит 2, но в файле 1 "
                           "вопрос: полосы, звание и оценка будут неверны; напишите 1 "
                           "[count-mismatch]\n"
                           "Ris/voprru.txt: предупреждение: нет Ris/voprru.txt: ученик, который "
                           "отметит \"Ru\" и нажмёт \"Почати\", увидит \"Текстовий файл не "
                           "знайдено!\" на первой кнопке ответа [one-language]\n"
                           "Ris/vopruk.txt: играть нельзя, 1 вопрос, количество 2, 2 ошибки, 0 "
                           "предупреждений\n"
                           "Ris/voprru.txt: отсутствует\n";
    QTest::newRow("C") << "C"
                       << "Ris/vopruk.txt:2: question 1: error: there is no Ris/q1.jpg: the quiz "
                          "puts \"Графічний файл не знайдено!\" on the first answer button, but "
                          "the answers take the buttons at once, so the pupil sees no message, "
                          "only the quiz's title picture above this question's answers "
                          "[picture-missing]\n"
                          "Ris/vopruk.txt:1: error: the count line says 2 but the file holds 1 "
                          "question: the bars, the rank and the grade will be wrong; write 1 "
                          "[count-mismatch]\n"
                          "Ris/voprru.txt: warning: there is no Ris/voprru.txt: a pupil who ticks "
                          "\"Ru\" and presses \"Почати\" sees \"Текстовий файл не знайдено!\" on "
                          "the first answer button [one-language]\n"
                          "Ris/vopruk.txt: not playable, 1 question, count 2, 2 errors, 0 "
                          "warnings\n"
                          "Ris/voprru.txt: missing\n";
  }

  // The findings of check are read from standard output, unlike the errors of make, which are read
  // from standard error.
  void check() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const TToolRun run = RunIn(FDir.path(), locale, {"check", "folder"});
    QCOMPARE(run.Status, 1);
    QCOMPARE(run.Out, expected);
  }

  // The errors past the 50 shown are counted in the language's own forms; a language without
  // a translation of its own (C) counts in English's.
  void errorsLeft_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("last");
    // With 50 errors shown, 52 leave 2, 55 leave 5 and 51 leave 1: one row each for the Slavic
    // form after 2, the one after 5 and the English singular.
    QTest::newRow("uk, 2 more") << "uk_UA.UTF-8" << 52 << "velmor-quiz: і ще 2 помилки";
    QTest::newRow("ru, 5 more") << "ru_RU.UTF-8" << 55 << "velmor-quiz: и ещё 5 ошибок";
    QTest::newRow("C, 1 more") << "C" << 51 << "velmor-quiz: and 1 more error";
  }

  void errorsLeft() {
    QFETCH(QString, locale);
    QFETCH(int, errors);
    QFETCH(QString, last);
    QTemporaryDir dir;
    QFile source(dir.filePath("many.txt"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    // Each question of three wrong answers is one error.
    source.write(QByteArray("? Q\n+ a\n- b\n- c\n- d\n").repeated(errors));
    source.close();
    const TToolRun run = RunIn(dir.path(), locale, {"make", "many.txt", "made"});
    QCOMPARE(run.Status, 1);
    // Skipping empty parts drops the piece after the final line break, so last() is the closing
    // count and not an empty string.
    QCOMPARE(run.Err.split('\n', Qt::SkipEmptyParts).last(), last);
  }

  // A usage error comes before any command runs; its text and the usage after it are
  // translated too.
  void usage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("usage");
    // Only the first line of the usage is compared. The command's name stays as typed in each
    // language, while the word for the folder is translated.
    QTest::newRow("uk") << "uk_UA.UTF-8"
                        << "velmor-quiz: невідома команда \"frobnicate\""
                        << "використання: velmor-quiz check [ТЕКА]";
    QTest::newRow("ru") << "ru_RU.UTF-8"
                        << "velmor-quiz: неизвестная команда \"frobnicate\""
                        << "использование: velmor-quiz check [ПАПКА]";
    QTest::newRow("C") << "C"
                       << "velmor-quiz: unknown command \"frobnicate\""
                       << "usage: velmor-quiz check [FOLDER]";
  }

  void usage() {
    QFETCH(QString, locale);
    QFETCH(QString, error);
    QFETCH(QString, usage);
    const TToolRun run = RunIn(FDir.path(), locale, {"frobnicate"});
    // A usage error ends with 2, where a source or quiz folder with errors ends with 1.
    QCOMPARE(run.Status, 2);
    // Empty parts are kept here, so the indices below are true line numbers; the size check guards
    // them.
    const QStringList lines = run.Err.split('\n');
    QVERIFY2(lines.size() > 2, qPrintable(Describe(run)));
    QCOMPARE(lines[0], error);
    QCOMPARE(lines[1], usage);
    // Help that was asked for is a success: the same usage line, now on standard output and with
    // status 0.
    const TToolRun help = RunIn(FDir.path(), locale, {"--help"});
    QCOMPARE(help.Status, 0);
    QCOMPARE(help.Out.section('\n', 0, 0), usage);
  }

private:
  // A member, so the folder outlives each single test and is removed with the test object.
  QTemporaryDir FDir;
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestQuizToolLanguage)
#include "tst_quiztool_language.moc"
