#include "platform/Form.h"

#include "platform/Canvas.h"
#include "platform/Win1251.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

TCustomForm::TCustomForm(QWidget* parent) : QWidget(parent, Qt::Window) {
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

void TCustomForm::SetIconFiles(const QStringList& resourcePaths) {
  QIcon icon;
  for (const QString& path : resourcePaths) icon.addFile(path);
  setWindowIcon(icon);
}

void TCustomForm::ShowCentered() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
}
