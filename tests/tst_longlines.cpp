// SPDX-License-Identifier: GPL-3.0-or-later
// Answer lines far longer than a button shows: the button draws the part inside its face with
// exactly the pixels of the whole text, and a question of such lines plays in memory of about
// the lines' own size.
#include "app/QuizState.h"
#include "app/Unit1.h"
#include "controls/xpButton.h"
#include "platform/ErrorBox.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"
#include "tst_xppixels.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Latin and Cyrillic letters, blanks and signs of several widths, in Windows-1251.
std::string Mixed(size_t length) {
  const std::string pattern = "Ab \xC0\xE1\xE2 \xAF\xE6\xE0\xEA, WMil1.";
  std::string text;
  while (text.size() < length) text += pattern;
  text.resize(length);
  return text;
}

// What TCanvas draws for a thin horizontal line from (X1, Y) towards X2: the start point,
// never the end point.
void Underline(QPainter& painter, int x1, int x2, int y, const QColor& color) {
  const int left = x1 <= x2 ? x1 : x2 + 1;
  const int right = x1 <= x2 ? x2 : x1 + 1;
  if (right > left) painter.fillRect(QRect(left, y, right - left, 1), color);
}

// A "Vm...:" line of /proc/self/status, in kB; Linux only.
[[maybe_unused]] long StatusKb(const char* field) {
  FILE* file = std::fopen("/proc/self/status", "r");
  if (!file) return -1;
  char line[256];
  long value = -1;
  const size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, file)) {
    if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
      value = std::strtol(line + length + 1, nullptr, 10);
      break;
    }
  }
  std::fclose(file);
  return value;
}

constexpr char kChildVariable[] = "VELMOR_LONG_LINES_CHILD";
constexpr size_t kChildLine = 64 << 20;
constexpr long kChildBudgetMb = 300;

}  // namespace

class TestLongLines : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();
  void longCaptionDrawsAsTheWholeText_data();
  void longCaptionDrawsAsTheWholeText();
  void questionOfLongAnswersPlaysInBoundedMemory();

private:
  std::unique_ptr<TForm1> form;
};

void TestLongLines::init() {
  form = std::make_unique<TForm1>();
  form->ShowCentered();
  QCoreApplication::processEvents();
}

void TestLongLines::cleanup() { form.reset(); }

void TestLongLines::longCaptionDrawsAsTheWholeText_data() {
  QTest::addColumn<QByteArray>("caption");
  QTest::addColumn<bool>("pressed");
  QTest::addColumn<bool>("enabled");

  const QByteArray text = QByteArray::fromStdString(Mixed(10000));
  QTest::newRow("10,000 characters") << text << false << true;
  QTest::newRow("10,000 characters, held down") << text << true << true;
  QTest::newRow("10,000 characters, disabled") << text << false << false;
  QTest::newRow("just over the length measured whole")
      << QByteArray::fromStdString(Mixed(4097)) << false << true;
  // The underlined character in the middle shows on the face; one near the start lies far
  // outside the button.
  QByteArray middle = text;
  middle.insert(4990, '&');
  QTest::newRow("mnemonic in the middle") << middle << false << true;
  QByteArray start = text;
  start.insert(3, '&');
  QTest::newRow("mnemonic near the start") << start << false << true;
  QTest::newRow("100,000 characters") << QByteArray::fromStdString(Mixed(100000)) << false << true;
}

// The oracle is Qt itself drawing the whole text where the button centres it, clipped to the
// face, over the button painted without a caption; the underline is a line from the width of
// the text before the "&" to the width through the character after it, on the row below.
void TestLongLines::longCaptionDrawsAsTheWholeText() {
  QFETCH(QByteArray, caption);
  QFETCH(bool, pressed);
  QFETCH(bool, enabled);

  TxpButton* button = form->xpButton2;
  button->SetEnabled(enabled);
  if (pressed) {
    button->DispatchMouseEnter();
    button->DispatchLeftPress(false);
    // Without the focus frame, which is drawn over the caption in exclusive-or.
    form->xpButton3->SetFocus();
    QVERIFY(button->Pressed());
  }
  button->SetCaption("");
  const QImage empty = PaintedImage(*button);
  QImage expected = empty;
  const std::string bytes = caption.toStdString();
  button->SetCaption(bytes);
  const QImage drawn = PaintedImage(*button);

  const int W = button->Width(), H = button->Height(), shift = pressed ? 1 : 0;
  const QFont font = button->Font().ToQFont();
  const QFontMetrics metrics(font);
  const qsizetype amp = caption.indexOf('&');
  QByteArray shown = caption;
  if (amp >= 0) shown.remove(amp, 1);
  const QString text = Win1251ToUnicode(shown.toStdString());
  const int x = (W - metrics.horizontalAdvance(text)) / 2 + shift;
  const int y = (H - metrics.height()) / 2 + shift;
  const QColor color = enabled ? QColor(Rgb(button->Font().Color)) : QColor(161, 161, 146);
  QPainter painter(&expected);
  painter.setClipRect(QRect(4, 4, W - 8, H - 8));
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
  painter.setClipping(false);
  if (amp >= 0)
    Underline(painter, x + metrics.horizontalAdvance(text.left(amp)),
              x + metrics.horizontalAdvance(text.left(amp + 1)), y + metrics.height(), color);
  painter.end();

  QVERIFY(drawn != empty);
  QCOMPARE(drawn, expected);
}

// A question whose right answer is 64 MB long, played to its end by a child process whose
// address space may grow by at most 300 MB: the answer is read, put on a button, drawn,
// judged and spoken without a second copy of it.
void TestLongLines::questionOfLongAnswersPlaysInBoundedMemory() {
#if defined(_WIN32)
  QSKIP("no address-space limit for a child on Windows");
#elif defined(__SANITIZE_ADDRESS__)
  QSKIP("AddressSanitizer reserves more address space than any limit leaves");
#else
  if (const char* folder = std::getenv(kChildVariable)) {
    // The child: in the folder that the parent wrote, with its address space bounded.
    QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(folder)));
    std::vector<std::string> errors;
    SetErrorReporter(
        [&errors](const std::string&, const std::string& text) { errors.push_back(text); });
    const long size = StatusKb("VmSize");
    QVERIFY(size > 0);
    const rlimit limit{rlim_t(size + kChildBudgetMb * 1024) * 1024,
                       rlim_t(size + kChildBudgetMb * 1024) * 1024};
    QVERIFY(::setrlimit(RLIMIT_AS, &limit) == 0);
    form->xpCheckBox1->Toggle();
    QuizState.QuestionFileName = "Ris/vopruk.txt";
    form->xpButton1->Click();
    QCoreApplication::processEvents();
    // A wrong answer: the right one turns green and the verdict speaks of it.
    TxpButton* right = nullptr;
    TxpButton* wrong = nullptr;
    for (TxpButton* button :
         {form->xpButton2, form->xpButton3, form->xpButton4, form->xpButton5, form->xpButton6})
      (button->Caption().size() == kChildLine ? right : wrong) = button;
    QVERIFY(right && wrong);
    wrong->Click();
    QCoreApplication::processEvents();
    QCOMPARE(right->Font().Color, clGreen);
    form->xpButton1->Click();
    QCoreApplication::processEvents();
    QCOMPARE(Win1251ToUnicode(form->Panel1->Caption()), QString("0"));
    QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
    return;
  }
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QVERIFY(QDir(dir.path()).mkpath("Ris"));
  const std::string right = std::string(kChildLine - 1, 'x') + "&";
  QVERIFY(WriteFileBytes(dir.filePath("Ris/vopruk.txt"), "1\r\nmissing\r\n" + right +
                                                             "\r\nwrong 1\r\nwrong 2\r\nwrong 3\r\n"
                                                             "wrong 4\r\n"));
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kChildVariable, dir.path());
  // A child that runs out of memory ends at once, without a debugger's stack dump.
  environment.insert("QTEST_DISABLE_STACK_DUMP", "1");
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"questionOfLongAnswersPlaysInBoundedMemory"});
  QVERIFY(child.waitForFinished(120000));
  const QByteArray output = child.readAll();
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
#endif
}

QTEST_MAIN(TestLongLines)
#include "tst_longlines.moc"
