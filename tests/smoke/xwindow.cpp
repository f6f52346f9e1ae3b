// SPDX-License-Identifier: GPL-3.0-or-later
// A small X client for the smoke tests under Xvfb, which has no window manager:
//
//   smoke_xwindow grab <window-id> <picture.png> [<name>=<x>,<y>,<w>,<h>:<r>,<g>,<b>]...
//     saves a picture of the window and prints, for each query, "<name> <n> <total>": how many
//     of the rectangle's pixels have exactly that colour.
//   smoke_xwindow diff <a.png> <b.png> [<name>=<x>,<y>,<w>,<h>]...
//     prints "<name> <n> <total>" for each rectangle: how many of its pixels differ.
//   smoke_xwindow like <picture.png> <x>,<y>,<w>,<h> <reference>
//     prints the mean difference per colour channel (0 to 255) between that rectangle of the
//     picture and the reference picture scaled smoothly to the rectangle's size.
//   smoke_xwindow read <picture.png> <x>,<y>,<w>,<h>:<r>,<g>,<b> <family> <pixels> <candidate>...
//     prints which candidate text, drawn bold in that font with its ink centred on the ink
//     there, best matches the pixels of that colour there: a reading of a caption that does
//     not rely on the program's own drawing code.
//   smoke_xwindow sync <window-id> [<timeout-ms>]
//     pings the window's event loop as a window manager does (_NET_WM_PING) and waits for the
//     answers; fails when none comes in time. Three round trips in a row, so that the input
//     sent before has been handled and painted when it returns.
//   smoke_xwindow close <window-id>
//     asks the window to close as a window manager's close button does (WM_DELETE_WINDOW).

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>

#include <xcb/xcb.h>

#include <poll.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct TQuery {
  QString Name;
  QRect Area;
  QRgb Colour = 0;
};

// "<name>=<x>,<y>,<w>,<h>" optionally followed by ":<r>,<g>,<b>".
bool ParseQuery(const QString& text, bool withColour, TQuery& query) {
  static const QRegularExpression form(R"(^(\w+)=(\d+),(\d+),(\d+),(\d+)(?::(\d+),(\d+),(\d+))?$)");
  const QRegularExpressionMatch m = form.match(text);
  if (!m.hasMatch() || m.hasCaptured(6) != withColour) {
    std::fprintf(stderr, "xwindow: bad query '%s'\n", qPrintable(text));
    return false;
  }
  auto n = [&m](int i) { return m.captured(i).toInt(); };
  query.Name = m.captured(1);
  query.Area = QRect(n(2), n(3), n(4), n(5));
  if (withColour) query.Colour = qRgb(n(6), n(7), n(8));
  return true;
}

bool ParseQueries(char** first, char** last, bool withColour, QList<TQuery>& queries) {
  for (char** arg = first; arg != last; ++arg) {
    TQuery query;
    if (!ParseQuery(QString::fromLocal8Bit(*arg), withColour, query)) return false;
    queries.append(query);
  }
  return true;
}

bool ParseWindowId(const char* text, xcb_window_t& id) {
  bool ok = false;
  id = xcb_window_t(QByteArray(text).toULongLong(&ok, 0));
  return ok && id != 0;
}

template <class Test>
int CountPixels(const QRect& area, const QRect& bounds, Test test) {
  const QRect inside = area & bounds;
  int count = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) count += test(x, y) ? 1 : 0;
  }
  return count;
}

int Grab(int argc, char** argv) {
  xcb_window_t window = 0;
  QList<TQuery> queries;
  if (argc < 4 || !ParseWindowId(argv[2], window) ||
      !ParseQueries(argv + 4, argv + argc, true, queries))
    return 2;
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication application(argc, argv);
  const QImage picture = QGuiApplication::primaryScreen()
                             ->grabWindow(WId(window))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
  if (picture.isNull()) {
    std::fprintf(stderr, "xwindow: could not grab window %u\n", window);
    return 1;
  }
  if (!picture.save(QString::fromLocal8Bit(argv[3]))) {
    std::fprintf(stderr, "xwindow: could not write %s\n", argv[3]);
    return 1;
  }
  QTextStream out(stdout);
  for (const TQuery& query : queries) {
    const QRgb colour = query.Colour & RGB_MASK;
    const int n = CountPixels(query.Area, picture.rect(), [&](int x, int y) {
      return (picture.pixel(x, y) & RGB_MASK) == colour;
    });
    out << query.Name << ' ' << n << ' ' << query.Area.width() * query.Area.height() << '\n';
  }
  return 0;
}

int Diff(int argc, char** argv) {
  QList<TQuery> queries;
  if (argc < 4 || !ParseQueries(argv + 4, argv + argc, false, queries)) return 2;
  const QImage a = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
  const QImage b = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
  if (a.isNull() || b.isNull() || a.size() != b.size()) {
    std::fprintf(stderr, "xwindow: %s and %s are not two pictures of one size\n", argv[2], argv[3]);
    return 1;
  }
  QTextStream out(stdout);
  for (const TQuery& query : queries) {
    const int n = CountPixels(query.Area, a.rect(), [&](int x, int y) {
      return (a.pixel(x, y) & RGB_MASK) != (b.pixel(x, y) & RGB_MASK);
    });
    out << query.Name << ' ' << n << ' ' << query.Area.width() * query.Area.height() << '\n';
  }
  return 0;
}

int Like(int argc, char** argv) {
  TQuery area;
  if (argc != 5 ||
      !ParseQuery(QStringLiteral("area=") + QString::fromLocal8Bit(argv[3]), false, area))
    return 2;
  const QImage picture =
      QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
  const QImage reference = QImage(QString::fromLocal8Bit(argv[4]));
  if (picture.isNull() || reference.isNull() || !picture.rect().contains(area.Area) ||
      area.Area.isEmpty()) {
    std::fprintf(stderr, "xwindow: cannot compare %s with %s\n", argv[2], argv[4]);
    return 1;
  }
  const QImage scaled =
      reference.scaled(area.Area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < scaled.height(); ++y) {
    for (int x = 0; x < scaled.width(); ++x) {
      const QRgb a = picture.pixel(area.Area.x() + x, area.Area.y() + y);
      const QRgb b = scaled.pixel(x, y);
      sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
             std::abs(qBlue(a) - qBlue(b));
    }
  }
  std::printf("%.1f\n", sum / (3.0 * scaled.width() * scaled.height()));
  return 0;
}

class TConnection {
public:
  TConnection() : FConnection(xcb_connect(nullptr, &FScreenNumber)) {}
  ~TConnection() { xcb_disconnect(FConnection); }
  TConnection(const TConnection&) = delete;
  TConnection& operator=(const TConnection&) = delete;

  bool Ok() const { return !xcb_connection_has_error(FConnection); }
  xcb_connection_t* Get() const { return FConnection; }

  xcb_window_t Root() const {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(FConnection));
    for (int i = 0; i < FScreenNumber; ++i) xcb_screen_next(&it);
    return it.data->root;
  }

  xcb_atom_t Atom(const char* name) const {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        FConnection, xcb_intern_atom(FConnection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }

  // Sends a WM_PROTOCOLS message to the window; false when the window does not exist.
  bool SendProtocol(xcb_window_t window, const char* protocol, uint32_t data1, uint32_t data2) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom(protocol);
    message.data.data32[1] = data1;
    message.data.data32[2] = data2;
    xcb_generic_error_t* error = xcb_request_check(
        FConnection, xcb_send_event_checked(FConnection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                            reinterpret_cast<const char*>(&message)));
    std::free(error);
    return error == nullptr;
  }

private:
  int FScreenNumber = 0;
  xcb_connection_t* FConnection;
};

// Waits for the window's answer to the ping with the given stamp; the answer is sent to the
// root window, where this client listens for structure events.
bool AwaitPong(TConnection& connection, uint32_t stamp, std::chrono::steady_clock::time_point end) {
  const xcb_atom_t ping = connection.Atom("_NET_WM_PING");
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection.Get())) {
      bool answered = false;
      if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
        auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        answered = message->data.data32[0] == ping && message->data.data32[1] == stamp;
      }
      std::free(event);
      if (answered) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !connection.Ok()) return false;
    pollfd fd{xcb_get_file_descriptor(connection.Get()), POLLIN, 0};
    poll(&fd, 1, int(left.count()));
  }
}

int Read(int argc, char** argv) {
  TQuery area;
  if (argc < 7 ||
      !ParseQuery(QStringLiteral("area=") + QString::fromLocal8Bit(argv[3]), true, area))
    return 2;
  QGuiApplication application(argc, argv);
  const QImage picture =
      QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
  if (picture.isNull() || !picture.rect().contains(area.Area) || area.Area.isEmpty()) {
    std::fprintf(stderr, "xwindow: cannot read %s\n", argv[2]);
    return 1;
  }
  QFont font(QString::fromLocal8Bit(argv[4]));
  font.setPixelSize(std::atoi(argv[5]));
  font.setBold(true);
  const QSize size = area.Area.size();
  auto inked = [&](const QImage& image, QPoint origin, int x, int y) {
    if (x < 0 || y < 0 || x >= size.width() || y >= size.height()) return false;
    return image.pixel(origin.x() + x, origin.y() + y) == area.Colour;
  };
  // The centre of the pixels in the colour: another system's text layout places a caption a
  // few pixels away, so each candidate is compared with its ink centred on the picture's.
  auto inkCentre = [&](const QImage& image, QPoint origin) {
    QRect box;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        if (inked(image, origin, x, y)) box |= QRect(x, y, 1, 1);
    return box.isEmpty() ? QPoint(size.width() / 2, size.height() / 2) : box.center();
  };
  const QPoint pictureCentre = inkCentre(picture, area.Area.topLeft());
  QString best;
  long bestScore = -1;
  for (int i = 6; i < argc; ++i) {
    const QString text = QString::fromLocal8Bit(argv[i]);
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
      QPainter painter(&drawn);
      painter.setFont(font);
      painter.setPen(QColor(area.Colour));
      painter.drawText(drawn.rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    // Pixels that one picture has in the colour and the other has not.
    const QPoint shift = inkCentre(drawn, QPoint(0, 0)) - pictureCentre;
    long score = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        score += inked(picture, area.Area.topLeft(), x, y) !=
                 inked(drawn, QPoint(0, 0), x + shift.x(), y + shift.y());
    if (bestScore < 0 || score < bestScore) {
      bestScore = score;
      best = text;
    }
  }
  QTextStream(stdout) << best << " " << bestScore << "\n";
  return 0;
}

int Sync(int argc, char** argv) {
  xcb_window_t window = 0;
  if (argc < 3 || argc > 4 || !ParseWindowId(argv[2], window)) return 2;
  const int timeoutMs = argc == 4 ? std::atoi(argv[3]) : 5000;
  TConnection connection;
  if (!connection.Ok()) {
    std::fprintf(stderr, "xwindow: cannot connect to the X server\n");
    return 1;
  }
  // The answer comes to the root window; Qt sends it to the root's own listeners, Wine to those
  // of its children's changes, as window managers listen.
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection.Get(), connection.Root(), XCB_CW_EVENT_MASK, &mask);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (uint32_t stamp = 1; stamp <= 3; ++stamp) {
    if (!connection.SendProtocol(window, "_NET_WM_PING", stamp, window)) {
      std::fprintf(stderr, "xwindow: window %u is gone\n", window);
      return 1;
    }
    if (!AwaitPong(connection, stamp, end)) {
      std::fprintf(stderr, "xwindow: window %u did not answer within %d ms\n", window, timeoutMs);
      return 1;
    }
  }
  return 0;
}

int Close(int argc, char** argv) {
  xcb_window_t window = 0;
  if (argc != 3 || !ParseWindowId(argv[2], window)) return 2;
  TConnection connection;
  if (!connection.Ok()) {
    std::fprintf(stderr, "xwindow: cannot connect to the X server\n");
    return 1;
  }
  if (!connection.SendProtocol(window, "WM_DELETE_WINDOW", XCB_CURRENT_TIME, 0)) {
    std::fprintf(stderr, "xwindow: window %u is gone\n", window);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const QByteArray command = argc > 1 ? argv[1] : "";
  int result = 2;
  if (command == "grab") result = Grab(argc, argv);
  if (command == "diff") result = Diff(argc, argv);
  if (command == "like") result = Like(argc, argv);
  if (command == "read") result = Read(argc, argv);
  if (command == "sync") result = Sync(argc, argv);
  if (command == "close") result = Close(argc, argv);
  if (result == 2) {
    std::fprintf(stderr,
                 "usage: smoke_xwindow grab <window-id> <picture.png> "
                 "[<name>=<x>,<y>,<w>,<h>:<r>,<g>,<b>]...\n"
                 "       smoke_xwindow diff <a.png> <b.png> [<name>=<x>,<y>,<w>,<h>]...\n"
                 "       smoke_xwindow like <picture.png> <x>,<y>,<w>,<h> <reference>\n"
                 "       smoke_xwindow read <picture.png> <x>,<y>,<w>,<h>:<r>,<g>,<b> <family> "
                 "<pixels> <candidate>...\n"
                 "       smoke_xwindow sync <window-id> [<timeout-ms>]\n"
                 "       smoke_xwindow close <window-id>\n");
  }
  return result;
}
