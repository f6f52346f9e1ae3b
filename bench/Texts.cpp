// SPDX-License-Identifier: GPL-3.0-or-later
// Absurd texts: answers of 10 MB on the answer buttons and count lines of megabytes, each
// timed beside an ordinary text in the same child process, the two kinds interleaved.

#include "Bench.h"
#include "Quiz.h"

#include "app/QuestionFile.h"
#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/RunTime.h"

#include <fcntl.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace bench {

namespace {

constexpr size_t kHugeAnswer = 10 * 1024 * 1024;

void WriteText(const std::string& path, const std::string& text) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
      std::fclose(file) != 0) {
    std::fprintf(stderr, "bench: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

// One question block of five answers of the given length; the right one is first in the file.
std::string Block(const std::string& picture, size_t length, bool mnemonic) {
  std::string block = picture + "\r\n";
  for (char letter : {'r', 'a', 'b', 'c', 'd'}) {
    std::string answer(length, letter);
    // An "&" near the start: the underline needs the width of the text before it.
    if (mnemonic) answer[1] = '&';
    block += answer + "\r\n";
  }
  return block;
}

// A pointer hover over one answer button: enter, then leave, each a repaint at once; the time
// of one repaint.
double Hover(TxpButton* button) {
  const double start = NowMs();
  button->DispatchMouseEnter();
  button->DispatchMouseLeave();
  return (NowMs() - start) / 2;
}

// The real error box for a count line, closed by a zero-time timer once it is shown.
double CountErrorBox(const std::string& line) {
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->button(QMessageBox::Ok)->click();
  });
  const double start = NowMs();
  try {
    StrToInt(line);
  } catch (const EConvertError& error) {
    ShowException(error);
  }
  return NowMs() - start;
}

// Opening a question file and reading and converting its count line.
double ReadCount(const std::string& path) {
  const double start = NowMs();
  TQuestionFile file;
  file.Open(path);
  const int32_t count = StrToInt(file.ReadLine());
  file.Close();
  if (count != 12) {
    std::fprintf(stderr, "bench: %s read as %d\n", path.c_str(), count);
    std::exit(1);
  }
  return NowMs() - start;
}

// The floor for it: the same file read whole with plain reads.
double ReadPlain(const std::string& path) {
  const double start = NowMs();
  const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  static std::string buffer(1 << 20, '\0');
  while (::read(handle, buffer.data(), buffer.size()) > 0) {
  }
  ::close(handle);
  return NowMs() - start;
}

}  // namespace

int TextsChild(int argc, char** argv, const std::string& folder, int rounds) {
  if (::chdir(folder.c_str()) != 0) {
    std::perror("bench: chdir");
    return 1;
  }
  // Questions alternate: ordinary answers, five of 10 MB, five of 10 MB with an "&".
  std::string questions = std::to_string(3 * rounds + 1) + "\r\n" + Block("small", 8, false);
  for (int r = 0; r < rounds; ++r)
    questions += Block("small", 8, false) + Block("small", kHugeAnswer, false) +
                 Block("small", kHugeAnswer, true);
  WriteText("Ris/texts.txt", questions);
  // Count lines: 1, 10 and 100 MB of zeros before "12", the slowest whole number to convert.
  const std::vector<int> countSizes = {1, 10, 100};
  for (int mb : countSizes)
    WriteText("Ris/count-" + std::to_string(mb) + ".txt",
              std::string(size_t(mb) << 20, '0') + "12\r\n");

  // The offscreen platform warns at every message box it shows; that is no news here.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("propagateSizeHints")) std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  TApplication application(argc, argv);
  application.Initialize();
  TForm1* form = OpenQuiz("Ris/texts.txt");
  std::map<std::string, std::vector<double>> samples;
  const char* kinds[] = {"short", "huge", "huge&"};
  for (int r = 0; r < rounds; ++r) {
    for (const char* kind : kinds) {
      Answer(form);
      samples[std::string("show ") + kind].push_back(NextQuestion(form));
      // The pointer passes over the five answers in turn, twice.
      for (int pass = 0; pass < 2; ++pass)
        for (TxpButton* button :
             {form->xpButton2, form->xpButton3, form->xpButton4, form->xpButton5, form->xpButton6})
          samples[std::string("hover ") + kind].push_back(Hover(button));
      const double start = NowMs();
      Answer(form);
      samples[std::string("click ") + kind].push_back(NowMs() - start);
    }
  }
  delete form;

  SetErrorReporter(nullptr);
  for (int r = 0; r < rounds; ++r) {
    samples["box short"].push_back(CountErrorBox("twelve"));
    samples["box huge"].push_back(CountErrorBox(std::string(kHugeAnswer, '7') + "x"));
  }
  for (int r = 0; r < rounds; ++r) {
    for (int mb : countSizes) {
      const std::string path = "Ris/count-" + std::to_string(mb) + ".txt";
      samples["count " + std::to_string(mb)].push_back(ReadCount(path));
      samples["plain " + std::to_string(mb)].push_back(ReadPlain(path));
    }
  }
  for (const auto& [key, values] : samples) std::printf("%s=%.4f\n", key.c_str(), Best(values));
  return 0;
}

std::map<std::string, double> MeasureTexts(const std::string& self, const std::string& folder,
                                           int rounds) {
  const std::string output = RunChild(self, {"--texts", folder, std::to_string(rounds)}, nullptr);
  std::map<std::string, double> figures;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos)
      figures[line.substr(0, equals)] = std::atof(line.c_str() + equals + 1);
  }
  return figures;
}

}  // namespace bench
