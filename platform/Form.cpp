// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Form.h"

#include "platform/Canvas.h"
#include "platform/Win1251.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

TCustomForm::TCustomForm(TWinControl* Parent) : QWidget(Parent, Qt::Window) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  SetColor(FColor);
}

void TCustomForm::SetCaption(const std::string& Value) {
  FCaption = Value;
  setWindowTitle(Win1251ToUnicode(Value));
}

void TCustomForm::SetClientSize(int Width, int Height) { setFixedSize(Width, Height); }

void TCustomForm::SetColor(TColor Value) {
  FColor = Value;
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(Value));
  setPalette(p);
}

// A system colour follows the desktop when its palette changes.
void TCustomForm::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::ApplicationPaletteChange && IsSystemColor(FColor)) SetColor(FColor);
  QWidget::changeEvent(Event);
}

void TCustomForm::SetIconFiles(const std::vector<std::string>& ResourcePaths) {
  QIcon icon;
  for (const std::string& path : ResourcePaths) icon.addFile(Win1251ToUnicode(path));
  setWindowIcon(icon);
}

void TCustomForm::SetTabOrder(const std::vector<TWinControl*>& Controls) {
  for (size_t i = 0; i + 1 < Controls.size(); ++i) setTabOrder(Controls[i], Controls[i + 1]);
}

// Unlike TCustomControl::SetFocus this raises nothing for a window not yet shown.
void TCustomForm::SetActiveControl(TWinControl* Control) {
  Control->setFocus(Qt::OtherFocusReason);
}

void TCustomForm::ShowCentered() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
}
