// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include "platform/Form.h"

#include <QApplication>

TApplication::TApplication(int& Argc, char** Argv)
    : FApp(std::make_unique<QApplication>(Argc, Argv)) {}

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
