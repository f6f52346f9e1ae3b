// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

#include "app/Unit1.h"
#include "platform/Application.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

// Notes the first paint event that reaches the window or any control in it. A window is
// painted in one pass of Qt's repaint manager, so once the event-processing call that
// delivered it returns, the whole window has been painted and flushed.
class TPaintWatch : public QObject {
public:
  // A filter on the application object sees the events of every widget, so controls created later
  // need no registration.
  explicit TPaintWatch(QWidget* window) : FWindow(window) { qApp->installEventFilter(this); }
  bool Painted() const { return FPainted; }

protected:
  // The flag is set before the paint is delivered, so it means "painted" only once processEvents
  // has returned. Returning false lets the event go on to its target; true would swallow the
  // paint.
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Paint && target->isWidgetType() &&
        static_cast<QWidget*>(target)->window() == FWindow)
      FPainted = true;
    return false;
  }

private:
  QWidget* FWindow;
  bool FPainted = false;
};

// The caller reads start before it creates the window, so construction counts towards the printed
// time.
void ShowAndWait(QWidget* window, double start) {
  // Must exist before show(), or a paint delivered there would go unnoticed and the loop would
  // wait for another.
  TPaintWatch watch(window);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window->move(screen->availableGeometry().center() -
                 QPoint(window->width() / 2, window->height() / 2));
  window->show();
  const double deadline = NowMs() + 60000;
  while (!watch.Painted()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (NowMs() > deadline) {
      std::fprintf(stderr, "bench: the window was not painted within a minute\n");
      std::exit(1);
    }
  }
  std::printf("%.3f\n", NowMs() - start);
  // StartupChild ends with _Exit, which need not flush stdio; without this the parent could
  // receive no figure.
  std::fflush(stdout);
}

// Sizes are in pixels, not points, so the text keeps its proportion to the fixed pixel geometry
// whatever the screen's DPI.
QFont Face(const char* family, int pixels, bool bold = false, bool italic = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// The parent owns the label and deletes it, and place is relative to that parent. The text is read
// as UTF-8 because the captions are Cyrillic.
QLabel* Text(QWidget* parent, QRect place, const char* text, const QFont& font) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(place);
  label->setFont(font);
  return label;
}

// A panel with a caption: QLabel is the QFrame that draws text.
QLabel* Panel(QWidget* parent, QRect place, const char* text, QColor color, const QFont& font) {
  QLabel* panel = Text(parent, place, text, font);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  // A plain QLabel does not fill its background by itself, so without this the Window colour set
  // below would not show.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, color);
  panel->setPalette(palette);
  return panel;
}

QLabel* Picture(QWidget* parent, QRect place, const char* resource) {
  auto* label = new QLabel(parent);
  label->setGeometry(place);
  label->setScaledContents(true);
  // The image is loaded and decoded right here, so its cost falls within the time that
  // StartupChild measures.
  label->setPixmap(QPixmap(QString::fromLatin1(resource)));
  return label;
}

}  // namespace

// With extras the window also carries the icon and the two pictures, as StartupChild wants it;
// BareWindowChild goes without. The caller owns the result, and the controls belong to it as
// children.
QWidget* BareWindow(bool extras) {
  auto* window = new QWidget();
  window->setWindowTitle(QStringLiteral("Velmor"));
  window->setFixedSize(283, 422);
  if (extras) {
    QIcon icon;
    for (const char* size : {"32", "48", "64", "128", "256"})
      icon.addFile(QStringLiteral(":/resources/icon-%1.png").arg(QLatin1String(size)));
    window->setWindowIcon(icon);
    Picture(window, QRect(0, 0, 283, 422), ":/resources/background.jpg");
  }
  // Siblings stack in the order they are created, so the background picture has to come before
  // this frame and the controls below, or it would cover them.
  auto* frame = new QFrame(window);
  frame->setGeometry(25, 24, 235, 217);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(2);
  if (extras) Picture(frame, QRect(4, 4, 227, 209), ":/resources/title.jpg");
  Text(frame, QRect(19, 45, 197, 17), "Ліцей інформатики № 1", Face("Liberation Serif", 15, true));
  Text(frame, QRect(56, 182, 129, 15), "Автор: О. Коваль",
       Face("Liberation Serif", 13, false, true));
  Text(frame, QRect(73, 196, 90, 15), "м. Полтава", Face("Liberation Serif", 13));
  Text(frame, QRect(105, 169, 25, 14), "V 3.1", Face("Liberation Serif", 11));

  const QFont counter = Face("Liberation Sans", 11, true);
  Panel(window, QRect(9, 223, 17, 17), "0", Qt::darkGreen, counter);
  Panel(window, QRect(259, 223, 17, 17), "0", Qt::red, counter);
  Panel(window, QRect(25, 0, 234, 24), "Ваш статус: \"Профан!\"", Qt::lightGray,
        Face("Liberation Sans", 13));
  Panel(window, QRect(9, 9, 17, 17), "0", Qt::darkGreen, counter);
  Panel(window, QRect(259, 9, 17, 17), "0", Qt::red, counter);

  // Each bar fills the gap between two counters: the upper one ends at 9 + 17 = 26, and 26 + 197 =
  // 223 is where the lower one begins.
  for (int left : {9, 259}) {
    auto* bar = new QProgressBar(window);
    bar->setOrientation(Qt::Vertical);
    bar->setGeometry(left, 26, 17, 197);
  }
  const QFont buttonFont = Face("Liberation Sans", 13, true);
  auto* start = new QPushButton(QString::fromUtf8("Почати"), window);
  start->setGeometry(82, 393, 105, 26);
  start->setFont(buttonFont);
  start->setEnabled(false);
  // The tops are 29 pixels apart and the buttons 27 high, which leaves 2 pixels between them; the
  // last ends at 361 + 27 = 388, above the start button at 393.
  for (int top : {245, 274, 303, 332, 361}) {
    auto* answer = new QPushButton(QStringLiteral(" "), window);
    answer->setGeometry(14, top, 255, 27);
    answer->setFont(buttonFont);
  }
  for (auto [left, text] : {std::pair{14, "Uk"}, std::pair{228, "Ru"}}) {
    auto* box = new QCheckBox(QString::fromLatin1(text), window);
    box->setGeometry(left, 397, 41, 17);
    box->setFont(Face("Liberation Sans", 11));
  }
  return window;
}

// Two figures come from one run: RunChild fills in Process, and Window is the number the child
// printed. atof gives 0 for output without a number.
TStartup MeasureStartup(const std::string& self, const std::string& mode) {
  TStartup s;
  const std::string output = RunChild(self, {"--startup", mode}, &s.Process);
  s.Window = std::atof(output.c_str());
  return s;
}

// Prints the milliseconds from creating the window to its first paint and ends the process
// at once: what comes after the first paint is not start-up.
int StartupChild(int argc, char** argv, const std::string& mode) {
  if (mode == "program") {
    TApplication application(argc, argv);
    application.Initialize();
    // Read after Initialize, so setting up the application is left out of the window's figure.
    const double start = NowMs();
    application.CreateForm(Form1);
    ShowAndWait(Form1, start);
  } else if (mode == "bare") {
    QApplication application(argc, argv);
    const double start = NowMs();
    // BareWindow runs after start has been read, so building the controls is counted, just as
    // CreateForm is in the other branch.
    ShowAndWait(BareWindow(true), start);
  } else {
    // An unknown mode leaves before any application object is made and prints no figure.
    return 2;
  }
  std::_Exit(0);
}

}  // namespace bench
