// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window, driven as she uses it: a starter file made and opened, the file saved
// in place and by rename with mistakes in it, the findings and the question they select, the
// preview on the quiz's own buttons, the quiz made, cancelled and played, and another folder
// checked. The expected findings are literal texts; what the window makes is judged by the
// real velmor-quiz check, run as a program.
#include "MakerWindow.h"
#include "QuestionPreview.h"
#include "Translations.h"
#include "controls/xpButton.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

struct TStart {
  QString Program;
  QStringList Arguments;
  QString Folder;
};

// A window whose dialog boxes answer from the test and which starts no program.
struct TFixture {
  QTemporaryDir Dir;
  TMakerWindow Window{qEnvironmentVariable("VELMOR_QUIZ"), "velmor"};
  QString NewFile;
  QString CheckFolder;
  QList<QUrl> Opened;
  QList<TStart> Started;

  TFixture() {
    Window.ChooseNewFile = [this] { return NewFile; };
    Window.ChooseSourceFile = [] { return QString(); };
    Window.ChooseQuizFolder = [this] { return CheckFolder; };
    Window.OpenUrl = [this](const QUrl& Url) {
      Opened << Url;
      return true;
    };
    Window.StartProgram = [this](const QString& Program, const QStringList& Arguments,
                                 const QString& Folder) {
      Started << TStart{Program, Arguments, Folder};
      return true;
    };
    // The window's keys reach it while it is the active window.
    Window.show();
    Window.activateWindow();
    Active = QTest::qWaitForWindowActive(&Window);
  }
  bool Active = false;
  QString Path(const QString& Name) const { return Dir.filePath(Name); }
  QListWidget* List(const char* Name) const {
    for (auto* list : Window.findChildren<QListWidget*>())
      if (list->accessibleName() == Name) return list;
    return nullptr;
  }
  QStringList Texts(const char* Name) const {
    QStringList texts;
    QListWidget* list = List(Name);
    for (int i = 0; list && i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  QPushButton* Button(const QString& Text) const {
    for (auto* button : Window.findChildren<QPushButton*>())
      if (button->text().remove('&') == Text) return button;
    return nullptr;
  }
  QString Status() const {
    for (auto* label : Window.findChildren<QLabel*>())
      if (label->accessibleName() == "Status") return label->text();
    return {};
  }
};

bool WriteUtf8(const QString& Path, const QString& Text) {
  QFile file(Path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(Text.toUtf8()) == Text.toUtf8().size();
}

// Saves as editors that write a new file and rename it over the old one do.
// QSaveFile does it as the system does it: rename(2) on Linux, a replacing move on Windows, where
// a plain rename over an existing file fails.
bool WriteByRename(const QString& Path, const QString& Text) {
  QSaveFile file(Path);
  file.setDirectWriteFallback(false);
  return file.open(QIODevice::WriteOnly) && file.write(Text.toUtf8()) == Text.toUtf8().size() &&
         file.commit();
}

struct TCheckRun {
  int Status = -1;
  QString Out;
};

TCheckRun RunCheck(const QString& Folder) {
  QProcess process;
  process.start(qEnvironmentVariable("VELMOR_QUIZ"), {"check", Folder});
  TCheckRun run;
  if (!process.waitForFinished(60000)) return run;
  run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Out = QString::fromUtf8(process.readAllStandardOutput()).replace("\r\n", "\n");
  return run;
}

const char kBroken[] =
    "? Перше питання\n"
    "+ Київ ☺\n"
    "- Львів\n"
    "- Одеса\n"
    "- Одеса\n"
    "- Дніпро\n"
    "\n"
    "? Друге питання\n"
    "+ Сім\n"
    "- П'ять\n";

const char kMended[] =
    "? Перше питання\n"
    "+ Київ\n"
    "- Львів\n"
    "- Одеса\n"
    "- Харків\n"
    "- Дніпро\n"
    "\n"
    "? Друге питання\n"
    "+ Сім\n"
    "- П'ять\n"
    "- Шість\n"
    "- Вісім\n"
    "- R&D\n";

}  // namespace

class TestMaker : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY2(!qEnvironmentVariable("VELMOR_QUIZ").isEmpty(), "VELMOR_QUIZ");
    // The expected texts are the English ones, whatever the machine's language.
    InstallTranslations(*QCoreApplication::instance(), QLocale::c());
  }

  void starterFileOpensCheckedAndInTheEditor_data() {
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("uk") << false
                        << QStringList{"1. Яка столиця України?", "2. Скільки днів у тижні?"};
    QTest::newRow("ru") << true
                        << QStringList{"1. Какая столица Украины?", "2. Сколько дней в неделе?"};
  }
  void starterFileOpensCheckedAndInTheEditor() {
    QFETCH(bool, russian);
    QFETCH(QStringList, questions);
    TFixture f;
    f.NewFile = f.Path("history.txt");
    QVERIFY(f.Active);
    if (russian) QTest::keyClick(&f.Window, Qt::Key_R, Qt::AltModifier);
    // A radio button's Alt key clicks it as a short animation.
    QTRY_COMPARE(f.Window.Language(), russian ? "ru" : "uk");
    QTest::keyClick(&f.Window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(f.Texts("Questions"), questions);
    QCOMPARE(f.Texts("Findings"), QStringList());
    QCOMPARE(f.Opened, QList<QUrl>{QUrl::fromLocalFile(f.NewFile)});
    QCOMPARE(QDir::fromNativeSeparators(f.Window.QuizFolder()), f.Path("history"));
    QFile file(f.NewFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().startsWith("# A line \"? ...\" begins a question"));
  }

  // Each save is checked again, whether the editor writes the file in place or renames a new
  // one over it (which ends the watch of the old file).
  void everySaveIsCheckedAgain_data() {
    QTest::addColumn<bool>("rename");
    QTest::newRow("in place") << false;
    QTest::newRow("by rename") << true;
  }
  void everySaveIsCheckedAgain() {
    QFETCH(bool, rename);
    TFixture f;
    const QString source = f.Path("geo.txt");
    QVERIFY(WriteUtf8(source, kMended));
    f.Window.OpenSource(source);
    QCOMPARE(f.Texts("Findings"), QStringList());
    const auto save = [&](const char* Text) {
      QSignalSpy checked(&f.Window, &TMakerWindow::SourceChecked);
      QVERIFY(rename ? WriteByRename(source, Text) : WriteUtf8(source, Text));
      QVERIFY(checked.wait(5000));
    };
    save(kBroken);
    const QStringList expected{
        "line 2, column 8: error: \"☺\" (U+263A) is not in Windows-1251, the quiz's code page, "
        "and has no near character there: leave it out",
        "line 5: warning: question 1: the wrong answer \"Одеса\" twice: two buttons look the "
        "same [duplicate-answer]",
        "line 8: error: this question has 1 wrong answer; the quiz needs exactly four (lines "
        "\"- ...\")"};
    QCOMPARE(f.Texts("Findings"), expected);
    QCOMPARE(f.Texts("Questions"), (QStringList{"1. Перше питання", "2. Друге питання"}));
    // The second save proves that the watch survived the first.
    save(kMended);
    QCOMPARE(f.Texts("Findings"), QStringList());
    QVERIFY2(f.Status().contains("2 questions, no errors"), qPrintable(f.Status()));
  }

  void findingSelectsItsQuestion() {
    TFixture f;
    QVERIFY(WriteUtf8(f.Path("geo.txt"), kBroken));
    f.Window.OpenSource(f.Path("geo.txt"));
    QListWidget* findings = f.List("Findings");
    QListWidget* questions = f.List("Questions");
    QCOMPARE(findings->count(), 3);
    const int expected[] = {0, 0, 1};
    for (int i : {2, 0, 1}) {
      QTest::mouseClick(findings->viewport(), Qt::LeftButton, {},
                        findings->visualItemRect(findings->item(i)).center());
      QCOMPARE(questions->currentRow(), expected[i]);
    }
  }

  // The answers on the quiz's own buttons, as make writes them: Windows-1251, "&" doubled.
  void previewShowsTheQuestionAsThePupilSeesIt() {
    TFixture f;
    QVERIFY(WriteUtf8(f.Path("geo.txt"), kMended));
    f.Window.OpenSource(f.Path("geo.txt"));
    f.List("Questions")->setCurrentRow(1);
    auto* preview = f.Window.findChild<TQuestionPreview*>();
    QVERIFY(preview);
    QStringList captions;
    for (TxpButton* button : preview->Answers())
      captions << QString::fromLatin1(QByteArray::fromStdString(button->Caption()).toHex(' '));
    QCOMPARE(captions, (QStringList{"d1 b3 ec", "cf 27 ff f2 fc", "d8 b3 f1 f2 fc",
                                    "c2 b3 f1 b3 ec", "52 26 26 44"}));
    QLabel* picture = nullptr;
    for (auto* label : preview->findChildren<QLabel*>())
      if (label->accessibleName() == "Picture of the question") picture = label;
    QVERIFY(picture);
    QCOMPARE(picture->pixmap().size(), QSize(227, 209));
    QCOMPARE(picture->accessibleDescription(), "Друге питання");
  }

  // Made, the quiz passes velmor-quiz check; Play starts the quiz in its folder.
  void makeThenPlay() {
    TFixture f;
    QVERIFY(WriteUtf8(f.Path("geo.txt"), kMended));
    f.Window.OpenSource(f.Path("geo.txt"));
    QVERIFY(f.Active);
    QVERIFY(!f.Button("Play")->isEnabled());
    QSignalSpy finished(&f.Window, &TMakerWindow::MakeFinished);
    QTest::keyClick(&f.Window, Qt::Key_F5);
    QVERIFY(f.Window.Making());
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.front().front().toInt(), 0);
    const TCheckRun check = RunCheck(f.Path("geo"));
    QCOMPARE(check.Status, 0);
    QVERIFY2(check.Out.contains("Ris/vopruk.txt: playable, 2 questions, count 2, 0 errors"),
             qPrintable(check.Out));
    QTest::keyClick(&f.Window, Qt::Key_F6);
    QCOMPARE(f.Started.size(), 1);
    QCOMPARE(f.Started[0].Program, "velmor");
    QCOMPARE(f.Started[0].Arguments, QStringList());
    QCOMPARE(QDir(f.Started[0].Folder).canonicalPath(), QDir(f.Path("geo")).canonicalPath());
  }

  // A make cancelled while it draws leaves the quiz made before it as it was.
  void cancelLeavesTheOldQuiz() {
    TFixture f;
    QVERIFY(WriteUtf8(f.Path("geo.txt"), kMended));
    f.Window.OpenSource(f.Path("geo.txt"));
    QSignalSpy finished(&f.Window, &TMakerWindow::MakeFinished);
    f.Window.MakeQuiz();
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.takeFirst().front().toInt(), 0);
    QFile before(f.Path("geo/Ris/vopruk.txt"));
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = before.readAll();

    // Large photos make each question take a while to draw.
    QImage photo(3000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(f.Path("photo.png")));
    QString many;
    for (int i = 0; i < 255; ++i)
      many += QString("? Питання %1\npicture: photo.png\n+ a\n- b\n- c\n- d\n- e\n").arg(i + 1);
    QSignalSpy checked(&f.Window, &TMakerWindow::SourceChecked);
    QVERIFY(WriteUtf8(f.Path("geo.txt"), many));
    QVERIFY(checked.wait(60000));
    f.Window.MakeQuiz();
    auto* progress = f.Window.findChild<QProgressBar*>();
    QTRY_VERIFY2_WITH_TIMEOUT(progress->maximum() == 255 && progress->value() >= 1,
                              qPrintable(f.Status()), 60000);
    QVERIFY(progress->isVisible());
    QTest::keyClick(&f.Window, Qt::Key_Escape);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.front().front().toInt(), -1);
    QVERIFY(f.Button("Make the quiz")->isEnabled());
    QFile after(f.Path("geo/Ris/vopruk.txt"));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), oldBytes);
    QCOMPARE(RunCheck(f.Path("geo")).Status, 0);
  }

  // "Check a quiz folder…" lists what velmor-quiz check prints for the same folder.
  void checkAQuizFolder() {
    TFixture f;
    QVERIFY(QDir().mkpath(f.Path("old/Ris")));
    QFile file(f.Path("old/Ris/vopruk.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("3\r\nq1\r\n\xC0\r\n\xC1\r\n\xC2\r\n\xC3\r\n\xC4\r\n");
    file.close();
    f.CheckFolder = f.Path("old");
    QVERIFY(f.Active);
    QTest::keyClick(&f.Window, Qt::Key_K, Qt::ControlModifier);
    const TCheckRun check = RunCheck(f.Path("old"));
    QCOMPARE(check.Status, 1);
    QCOMPARE(f.Texts("Findings"), check.Out.split('\n', Qt::SkipEmptyParts));
  }

  void droppedFileIsOpened() {
    TFixture f;
    QVERIFY(WriteUtf8(f.Path("dropped.txt"), kMended));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(f.Path("dropped.txt"))});
    // A drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&f.Window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&f.Window, &drop);
    QCOMPARE(f.Window.Source(), QFileInfo(f.Path("dropped.txt")).absoluteFilePath());
    QCOMPARE(f.Texts("Questions").size(), 2);
  }

  // A screen reader names every control that takes the focus.
  void everyControlHasAnAccessibleName() {
    TFixture f;
    for (QWidget* widget : f.Window.findChildren<QWidget*>()) {
      if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible()) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY(accessible);
      QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), widget->metaObject()->className());
    }
  }

  void windowSpeaksTheSystemsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("make");
    QTest::newRow("uk") << "uk_UA"
                        << "Укладач вікторин Velmor"
                        << "Скласти вікторину";
    QTest::newRow("ru") << "ru_RU"
                        << "Составитель викторин Velmor"
                        << "Составить викторину";
    QTest::newRow("en") << "en_GB"
                        << "Velmor Quiz Maker"
                        << "Make the quiz";
  }
  void windowSpeaksTheSystemsLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, make);
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QLocale(locale)));
    TMakerWindow window("velmor-quiz", "velmor");
    QVERIFY(!InstallTranslations(*QCoreApplication::instance(), QLocale::c()));
    QCOMPARE(window.windowTitle(), title);
    QStringList buttons;
    for (auto* button : window.findChildren<QPushButton*>()) buttons << button->text().remove('&');
    QVERIFY2(buttons.contains(make), qPrintable(buttons.join(" | ")));
  }
};

QTEST_MAIN(TestMaker)
#include "tst_maker.moc"
