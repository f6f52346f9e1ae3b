#include "platform/Form.h"

#include "platform/Canvas.h"
#include "platform/Win1251.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

TCustomForm::TCustomForm(TWinControl* parent) : QWidget(parent, Qt::Window) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  SetColor(FColor);
}

void TCustomForm::SetCaption(const std::string& caption) {
  FCaption = caption;
  setWindowTitle(Win1251ToUnicode(caption));
}

void TCustomForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

void TCustomForm::SetColor(TColor color) {
  FColor = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(color));
  setPalette(p);
}

// A system colour follows the desktop when its palette changes.
void TCustomForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ApplicationPaletteChange && IsSystemColor(FColor)) SetColor(FColor);
  QWidget::changeEvent(event);
}

void TCustomForm::SetIconFiles(const std::vector<std::string>& resourcePaths) {
  QIcon icon;
  for (const std::string& path : resourcePaths) icon.addFile(Win1251ToUnicode(path));
  setWindowIcon(icon);
}

void TCustomForm::SetTabOrder(const std::vector<TWinControl*>& controls) {
  for (size_t i = 0; i + 1 < controls.size(); ++i) setTabOrder(controls[i], controls[i + 1]);
}

// Unlike TCustomControl::SetFocus this raises nothing for a window not yet shown.
void TCustomForm::SetActiveControl(TWinControl* control) {
  control->setFocus(Qt::OtherFocusReason);
}

void TCustomForm::ShowCentered() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
}
