// SPDX-License-Identifier: GPL-3.0-or-later
// The default error box: its text and caption rules, the event boundary that catches errors,
// and the real modal box.
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/RunTime.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Closes the real box with its OK button once it is up, after handing it to `seen`. It looks
// every few milliseconds from the moment it is made, so it cannot miss a box that comes up
// late; made before the call that shows the box, it lives until that call has returned.
class TBoxCloser : public QObject {
public:
  explicit TBoxCloser(std::function<void(QMessageBox*)> seen) : FSeen(std::move(seen)) {
    FTimer.setInterval(5);
    connect(&FTimer, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      FTimer.stop();
      FSeen(box);
      box->button(QMessageBox::Ok)->click();
    });
    FTimer.start();
  }

private:
  std::function<void(QMessageBox*)> FSeen;
  QTimer FTimer;
};

}  // namespace

class TestErrorBox : public QObject {
  Q_OBJECT

private slots:
  void text_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("letter") << QByteArray("File not found") << QByteArray("File not found.");
    QTest::newRow("digit") << QByteArray("I/O error 5") << QByteArray("I/O error 5.");
    QTest::newRow("dot") << QByteArray("Done.") << QByteArray("Done.");
    QTest::newRow("exclamation below dot") << QByteArray("Stop!") << QByteArray("Stop!");
    QTest::newRow("closing quote below dot") << QByteArray("'x'\"") << QByteArray("'x'\"");
    QTest::newRow("slash above dot") << QByteArray("a/") << QByteArray("a/.");
    QTest::newRow("Cyrillic last byte") << QByteArray(Utf8ToWin1251("Помилка").c_str())
                                        << QByteArray((Utf8ToWin1251("Помилка") + ".").c_str());
    QTest::newRow("empty") << QByteArray() << QByteArray();
  }
  void text() {
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(ErrorBoxText(message.toStdString())), shown);
  }

  void caption_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::newRow("linux program") << "/usr/local/bin/velmor"
                                   << "velmor";
    QTest::newRow("windows program") << "C:\\Quiz\\VELMOR.EXE"
                                     << "Velmor";
    QTest::newRow("cut at first dot") << "/opt/my.quiz.bin"
                                      << "my";
    QTest::newRow("first letter kept") << "QuizMaker"
                                       << "Quizmaker";
  }
  void caption() {
    QFETCH(QString, path);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(ErrorBoxCaption(path.toStdString())), caption);
  }

  // Nothing after the failing step runs, and the error reaches the box once.
  void guardedStopsAtTheFailingStep() {
    RecordingReporter reporter;
    int steps = 0;
    const bool ok = Guarded([&] {
      ++steps;
      throw EInOutError(5, "File access denied");
      ++steps;
    });
    QVERIFY(!ok);
    QCOMPARE(steps, 1);
    QCOMPARE(reporter.Texts, std::vector<std::string>{"File access denied."});
    QVERIFY(Guarded([] {}));
    QCOMPARE(reporter.Texts.size(), size_t(1));
  }

  void paintErrorsWaitForTheEventLoop() {
    RecordingReporter reporter;
    ShowExceptionLater(EJPEG(42, "JPEG error #42"));
    QVERIFY(reporter.Texts.empty());
    QTRY_COMPARE(reporter.Texts, std::vector<std::string>{"JPEG error #42."});
  }

  // The real box: modal, stop icon, one OK button, the rule's text.
  void realBoxIsModalWithStopIconAndOk() {
    QMessageBox* seen = nullptr;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
    TBoxCloser closer([&](QMessageBox* box) {
      seen = box;
      text = seen->text();
      title = seen->windowTitle();
      icon = seen->icon();
      buttons = int(seen->buttons().size());
      modal = seen->isModal();
    });
    ShowException(EConvertError(Utf8ToWin1251("'Ні' is not a valid integer value")));
    QVERIFY(seen);
    QCOMPARE(text, QString::fromUtf8("'Ні' is not a valid integer value."));
    QCOMPARE(title, QString("tst_errorbox"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
  }

  // A count line of a megabyte is quoted by its beginning: the real box fits on the screen.
  void realBoxOfAHugeCountLineFitsTheScreen() {
    QRect box, screen;
    QString text;
    TBoxCloser closer([&](QMessageBox* seen) {
      // The client area: Qt limits it to the screen's width, the frame is the window manager's.
      box = seen->geometry();
      screen = seen->screen()->availableGeometry();
      text = seen->text();
    });
    try {
      StrToInt(std::string(1024 * 1024, '7'));
      QFAIL("no EConvertError");
    } catch (const EConvertError& error) {
      ShowException(error);
    }
    QVERIFY(!box.isEmpty());
    QVERIFY2(box.width() <= screen.width() && box.height() <= screen.height(),
             qPrintable(QStringLiteral("box %1x%2 at %3,%4")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(box.x())
                            .arg(box.y())));
    QCOMPARE(text, "'" + QString(300, '7') + QString::fromUtf8("…' is not a valid integer value."));
  }
};

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
