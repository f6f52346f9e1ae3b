// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-quiz make against a second hand in its quiz folder: while make runs, a thread of this
// test keeps renaming make's work folder away and putting a symbolic link to a folder outside
// in its place, as a local user who can write into the quiz folder could. Whatever make then
// does, the folder outside keeps every file as it was, byte for byte.
#include "support/TestSupport.h"

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace {

#ifndef _WIN32
const QByteArray kSource =
    "? Яка столиця України?\n+ Київ\n- Львів\n- Одеса\n- Дніпро\n- Харків\n"
    "? 2 + 2?\n+ 4\n- 3\n- 5\n- 22\n- 0\n";

// Every entry below Folder, symbolic links not followed: a folder as "/", a link as "-> target",
// a file as its bytes.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
  std::map<QString, QByteArray> entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo entry(it.next());
    const QString name = QDir(folder).relativeFilePath(entry.filePath());
    if (entry.isSymLink())
      entries[name] = "-> " + entry.symLinkTarget().toUtf8();
    else if (entry.isDir())
      entries[name] = "/";
    else
      entries[name] = ReadBytes(entry.filePath());
  }
  return entries;
}

QString Difference(const std::map<QString, QByteArray>& before,
                   const std::map<QString, QByteArray>& after) {
  QStringList changes;
  for (const auto& [name, bytes] : before) {
    const auto found = after.find(name);
    if (found == after.end())
      changes << "gone: " + name;
    else if (found->second != bytes)
      changes << "changed: " + name;
  }
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) changes << "new: " + name;
  return changes.join(", ");
}

// Swaps each of make's work folders that appears in Folder for a link to Victim, until Stop.
class TSwapper {
public:
  // Delay: how long to let make run before the first swap, so that the rounds meet make at
  // different steps.
  TSwapper(const QString& folder, const QString& victim, std::chrono::microseconds delay)
      : FFolder(QFile::encodeName(folder).toStdString()),
        FVictim(QFile::encodeName(victim).toStdString()),
        FDelay(delay),
        FThread([this] { Run(); }) {}
  ~TSwapper() {
    FStop = true;
    FThread.join();
  }
  int Swaps() const { return FSwaps; }

private:
  void Run() {
    std::this_thread::sleep_for(FDelay);
    while (!FStop) {
      DIR* folder = ::opendir(FFolder.c_str());
      if (!folder) continue;
      while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.rfind(".velmor-quiz-", 0) != 0) continue;
        const std::string path = FFolder + "/" + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
        const std::string away = FFolder + "/moved-" + std::to_string(FSwaps);
        if (::rename(path.c_str(), away.c_str()) != 0) continue;
        if (::symlink(FVictim.c_str(), path.c_str()) == 0) ++FSwaps;
      }
      ::closedir(folder);
    }
  }

  const std::string FFolder;
  const std::string FVictim;
  const std::chrono::microseconds FDelay;
  std::atomic<bool> FStop{false};
  std::atomic<int> FSwaps{0};
  std::thread FThread;
};
#endif

}  // namespace

class TestQuizToolRace : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QVERIFY2(!qEnvironmentVariable("VELMOR_QUIZ").isEmpty(), "VELMOR_QUIZ"); }
  void workFolderSwappedForLink();
};

void TestQuizToolRace::workFolderSwappedForLink() {
#ifdef _WIN32
  QSKIP("no symbolic links on Windows without a privilege");
#else
  QTemporaryDir dir;
  QVERIFY(WriteFileBytes(dir.filePath("quiz.txt"), kSource.toStdString()));
  const QString victim = dir.filePath("victim");
  const std::map<QString, std::string> files = {
      {"notes.txt", "a teacher's notes\n"},
      {"Ris/vopruk.txt", "1\r\nuk01\r\na\r\nb\r\nc\r\nd\r\ne\r\n"},
      {"Ris/uk01.jpg", std::string("\xFF\xD8\xFF\xE0 not really a picture", 24)},
      {"Ris/.velmor-quiz", "This folder was made by velmor-quiz.\n"},
      {"Ris/old/kept.txt", "deeper\n"}};
  // A fresh quiz folder each round, and the outside folder as it was before the round; every
  // other round replaces a quiz made before, so that the swaps meet its exchange too.
  const int rounds = 16;
  int swaps = 0, swapped = 0, made = 0;
  QStringList changed;
  for (int round = 0; round < rounds; ++round) {
    QVERIFY(QDir(victim).removeRecursively());
    for (const auto& [name, bytes] : files) QVERIFY(WriteFileBytes(victim + "/" + name, bytes));
    const std::map<QString, QByteArray> before = Snapshot(victim);
    const QString folder = dir.filePath(QString("quiz%1").arg(round));
    QVERIFY(QDir().mkpath(folder));
    if (round % 2 == 1) QCOMPARE(RunQuizTool({"make", dir.filePath("quiz.txt"), folder}).Status, 0);
    TToolRun run;
    {
      const TSwapper swapper(folder, victim, std::chrono::microseconds(round / 2 * 4000));
      run = RunQuizTool({"make", dir.filePath("quiz.txt"), folder});
      swaps += swapper.Swaps();
      swapped += swapper.Swaps() > 0;
    }
    // Make may fail when its work folder goes, but only with a message, never by a crash.
    QVERIFY2(run.Status == 0 || run.Status == 2, qPrintable(Describe(run)));
    made += run.Status == 0;
    // Make works on in its work folder wherever it was moved, and puts its quiz in place.
    if (run.Status == 0)
      QCOMPARE(ReadBytes(folder + "/Ris/vopruk.txt").left(11), QByteArray("2\r\nuk01\r\n\xCA\xE8"));
    const QString difference = Difference(before, Snapshot(victim));
    if (!difference.isEmpty()) changed << QString("round %1: %2").arg(round).arg(difference);
  }
  qInfo(
      "%d of %d rounds had the work folder swapped (%d swaps), %d made their quiz; the "
      "outside folder changed in %d",
      swapped, rounds, swaps, made, int(changed.size()));
  QVERIFY2(changed.isEmpty(), qPrintable(changed.join("\n")));
  // A race that never happened proves nothing.
  QVERIFY2(swaps > 0, "the work folder was never swapped");
#endif
}

QTEST_MAIN(TestQuizToolRace)
#include "tst_quiztool_race.moc"
