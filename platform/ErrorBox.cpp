// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrorBox.h"

#include "platform/Exceptions.h"
#include "platform/Win1251.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <new>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Turns a caught exception into a caption and a text, and hands both to one process-wide reporter
// or, while that is empty, to a modal box. Guarded wraps event handlers and ShowExceptionLater
// postpones the report; both end in ShowException.
TErrorReporter& CurrentReporter() {
  static TErrorReporter reporter;
  return reporter;
}

void ShowBox(const std::string& Caption, const std::string& Text) {
  QWidget* owner = QApplication::activeWindow();
#ifdef _WIN32
  // On the Windows desktop the box is the system's own, owned by the active window, which it
  // disables until the box is closed. Other Qt platforms there (offscreen) have no such window.
  if (QGuiApplication::platformName() == QLatin1String("windows")) {
    const std::wstring caption = Win1251ToUnicode(Caption).toStdWString();
    const std::wstring text = Win1251ToUnicode(Text).toStdWString();
    // Without an owner there is no window for the box to disable, so the task-modal flag disables
    // the thread's top-level windows instead.
    HWND window = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    MessageBoxW(window, text.c_str(), caption.c_str(),
                MB_OK | MB_ICONERROR | (window ? MB_APPLMODAL : MB_TASKMODAL));
    return;
  }
#endif
  QMessageBox::critical(owner, Win1251ToUnicode(Caption), Win1251ToUnicode(Text), QMessageBox::Ok);
}

std::string MessageOf(const std::exception& Error) {
  if (auto* e = dynamic_cast<const Exception*>(&Error)) return e->Message();
  if (dynamic_cast<const std::bad_alloc*>(&Error)) return "Out of memory";
  return Error.what();
}

}  // namespace

TErrorReporter SetErrorReporter(TErrorReporter Reporter) {
  // A moved-from std::function holds an unspecified value, so the assignment that follows must
  // stay even for an empty Reporter.
  TErrorReporter previous = std::move(CurrentReporter());
  CurrentReporter() = std::move(Reporter);
  return previous;
}

std::string ErrorBoxText(const std::string& Message) {
  // The cast makes Windows-1251 letters above 0x7F compare as large values; as signed chars they
  // would be negative and get no period. "Failed" becomes "Failed.", while "Failed!" stays, since
  // "!" sorts below ".".
  if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.') return Message + ".";
  return Message;
}

std::string ErrorBoxCaption(const std::string& ProgramPath) {
  std::string name = ProgramPath;
  // The folder goes first, so a dot in a folder name cannot cut the result:
  // "/opt/app.d/QUIZ.v2.exe" gives "QUIZ.v2.exe", then "QUIZ", then "Quiz".
  const size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
  }
  return name;
}

void ShowException(const std::exception& Error) {
  const std::string caption =
      ErrorBoxCaption(QCoreApplication::applicationFilePath().toStdString());
  const std::string text = ErrorBoxText(MessageOf(Error));
  if (CurrentReporter())
    CurrentReporter()(caption, text);
  else
    ShowBox(caption, text);
}

bool Guarded(const std::function<void()>& Handler) {
  try {
    Handler();
    return true;
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowException(Exception("Unknown error"));
  }
  return false;
}

void ShowExceptionLater(const std::exception& Error) {
  // The caller's exception may be gone when the timer fires, so its message is copied out now;
  // copying through the std::exception reference would slice it off.
  const Exception copy(MessageOf(Error));
  QTimer::singleShot(0, qApp, [copy] { ShowException(copy); });
}
