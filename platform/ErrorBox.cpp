#include "platform/ErrorBox.h"

#include "platform/Exceptions.h"
#include "platform/Win1251.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <new>

namespace {

TErrorReporter& CurrentReporter() {
  static TErrorReporter reporter;
  return reporter;
}

void ShowBox(const std::string& caption, const std::string& text) {
  QMessageBox::critical(QApplication::activeWindow(), Win1251ToUnicode(caption),
                        Win1251ToUnicode(text), QMessageBox::Ok);
}

std::string MessageOf(const std::exception& error) {
  if (auto* e = dynamic_cast<const Exception*>(&error)) return e->Message();
  if (dynamic_cast<const std::bad_alloc*>(&error)) return "Out of memory";
  return error.what();
}

}  // namespace

TErrorReporter SetErrorReporter(TErrorReporter reporter) {
  TErrorReporter previous = std::move(CurrentReporter());
  CurrentReporter() = std::move(reporter);
  return previous;
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::string ErrorBoxCaption(const std::string& programPath) {
  std::string name = programPath;
  const size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
  }
  return name;
}

void ShowException(const std::exception& error) {
  const std::string caption =
      ErrorBoxCaption(QCoreApplication::applicationFilePath().toStdString());
  const std::string text = ErrorBoxText(MessageOf(error));
  if (CurrentReporter())
    CurrentReporter()(caption, text);
  else
    ShowBox(caption, text);
}

bool Guarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowException(Exception("Unknown error"));
  }
  return false;
}

void ShowExceptionLater(const std::exception& error) {
  const Exception copy(MessageOf(error));
  QTimer::singleShot(0, qApp, [copy] { ShowException(copy); });
}
