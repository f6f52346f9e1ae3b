// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QApplication;
class TCustomForm;

// The application object: the Qt application, the main window and the message loop.
class TApplication {
public:
  TApplication(int& Argc, char** Argv);
  ~TApplication();

  void Initialize();
  // Creates a window; the first one created becomes the main window.
  template <class T>
  void CreateForm(T*& Form) {
    Form = new T();
    if (!FMainForm) FMainForm = Form;
  }
  // Shows the main window and runs the message loop until it is closed.
  int Run();

private:
  std::unique_ptr<QApplication> FApp;
  TCustomForm* FMainForm = nullptr;
};
