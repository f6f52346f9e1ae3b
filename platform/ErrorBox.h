// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <functional>
#include <string>

// The default error box: one modal box with the stop icon, an OK button and the error's text.
// Tests replace the reporter so that nothing blocks.
using TErrorReporter = std::function<void(const std::string& Caption, const std::string& Text)>;

// Installs a reporter and returns the one it replaces; an empty reporter restores the box.
TErrorReporter SetErrorReporter(TErrorReporter Reporter);

// The box's text: the message with "." appended when its last byte is greater than ".".
std::string ErrorBoxText(const std::string& Message);

// The box's caption made from a program path: folder and everything from the first "." cut,
// the first letter kept, the rest lower case.
std::string ErrorBoxCaption(const std::string& ProgramPath);

// Shows the error of an exception through the current reporter.
void ShowException(const std::exception& Error);

// Runs an event handler; an exception that leaves it is shown in the error box instead of
// crossing into Qt's event loop. Returns false when the handler failed.
bool Guarded(const std::function<void()>& Handler);

// Shows an error after the current event has finished, for errors met while painting.
void ShowExceptionLater(const std::exception& Error);
