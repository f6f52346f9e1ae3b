#include "platform/Application.h"

#include "platform/EventRouter.h"
#include "platform/Form.h"

#include <QApplication>

TApplication::TApplication(int& argc, char** argv)
    : FApp(std::make_unique<QApplication>(argc, argv)) {}

TApplication::~TApplication() { delete FMainForm; }

void TApplication::Initialize() { TEventRouter::Install(); }

int TApplication::Run() {
  if (!FMainForm) return 0;
  FMainForm->setAttribute(Qt::WA_QuitOnClose);
  FMainForm->ShowCentered();
  return FApp->exec();
}
