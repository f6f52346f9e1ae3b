// SPDX-License-Identifier: GPL-3.0-or-later
// Replays every committed fuzz input (tests/data/fuzz) through the checks of the fuzz targets,
// so that a fault the fuzzers once found, or a hand-made hostile input, stays fixed in the
// normal build.

#include "fuzz/entries.h"
#include "fuzz/form_entry.h"
#include "fuzz/input_entry.h"
#include "fuzz/quiztool_entry.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestFuzzRegress : public QObject {
  Q_OBJECT

private slots:
  void replay_data();
  void replay();
};

void TestFuzzRegress::replay_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("kind");
  for (const QString& kind :
       {QStringLiteral("jpeg"), QStringLiteral("questionfile"), QStringLiteral("form"),
        QStringLiteral("input"), QStringLiteral("quiztool")}) {
    const QDir folder(TestDataPath("fuzz/" + kind));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    // An empty folder would mean the data went missing, not that nothing needs replaying.
    QVERIFY2(!names.isEmpty(), qPrintable("no inputs in " + folder.path()));
    for (const QString& name : names) {
      QTest::newRow(qPrintable(kind + "/" + name)) << folder.filePath(name) << kind;
    }
  }
}

void TestFuzzRegress::replay() {
  QFETCH(QString, path);
  QFETCH(QString, kind);
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  const auto size = static_cast<size_t>(bytes.size());
  const std::string fault = kind == "jpeg"           ? fuzz::JPEGFault(data, size)
                            : kind == "questionfile" ? fuzz::QuestionFileFault(data, size)
                            : kind == "form"         ? fuzz::FormFault(data, size)
                            : kind == "input"        ? fuzz::InputFault(data, size)
                                                     : fuzz::QuizToolFault(data, size);
  QVERIFY2(fault.empty(), fault.c_str());
}

QTEST_MAIN(TestFuzzRegress)
#include "tst_fuzzregress.moc"
