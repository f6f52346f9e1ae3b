#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/ErrorBox.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  application.Initialize();
  if (!Guarded([&application] { application.CreateForm(Form1); })) return 1;
  return application.Run();
}
