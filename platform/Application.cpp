// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include "platform/Form.h"

#include <QApplication>

namespace {

std::unique_ptr<QApplication> MakeApplication(int& Argc, char** Argv) {
#ifdef _WIN32
  // The window is laid out and drawn in whole pixels; at a display scaling of 125 % or 150 %
  // a fractional factor would smear its one-pixel lines, so the factor is rounded to a whole
  // one (Linux keeps Qt's own choice).
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
#endif
  return std::make_unique<QApplication>(Argc, Argv);
}

}  // namespace

TApplication::TApplication(int& Argc, char** Argv) : FApp(MakeApplication(Argc, Argv)) {}

TApplication::~TApplication() { delete FMainForm; }

// Qt's application object is ready once constructed, and the controls' input router comes with
// the first control; nothing is left to prepare.
void TApplication::Initialize() {}

int TApplication::Run() {
  if (!FMainForm) return 0;
  FMainForm->setAttribute(Qt::WA_QuitOnClose);
  FMainForm->ShowCentered();
  return FApp->exec();
}
