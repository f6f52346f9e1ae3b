// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's built-in pictures: the marble background texture, the title picture and
// the window icon in several sizes. Everything is drawn from code with a fixed seed, so a
// rerun writes the same pixels.
//
// Usage: make_resources OUTPUT_FOLDER
// Writes background.jpg (263 x 270), title.jpg (224 x 206), icon-N.png for N = 32, 48, 64,
// 128 and 256, and icon.ico (these and 16 and 24, for the Windows programs) into OUTPUT_FOLDER.

#include "ToolSupport.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr quint32 kMarbleSeed = 0x5eed1251u;

// A lattice hash of our own, so that the texture does not depend on a library's random
// generator.
quint32 LatticeHash(int x, int y, quint32 seed) {
  quint32 h =
      seed ^ (static_cast<quint32>(x) * 0x8da6b343u) ^ (static_cast<quint32>(y) * 0xd8163841u);
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

double LatticeValue(int x, int y, quint32 seed) { return LatticeHash(x, y, seed) / 4294967295.0; }

double SmoothStep(double t) { return t * t * (3.0 - 2.0 * t); }

// Value noise in 0 .. 1: lattice values blended with a smooth step between the corners.
double ValueNoise(double x, double y, quint32 seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = SmoothStep(x - fx), ty = SmoothStep(y - fy);
  const double top = LatticeValue(ix, iy, seed) +
                     (LatticeValue(ix + 1, iy, seed) - LatticeValue(ix, iy, seed)) * tx;
  const double bottom = LatticeValue(ix, iy + 1, seed) +
                        (LatticeValue(ix + 1, iy + 1, seed) - LatticeValue(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

// Octaves of value noise, each twice as fine and half as strong, normalised to 0 .. 1.
double FractalNoise(double x, double y, quint32 seed, int octaves) {
  double sum = 0, amplitude = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * ValueNoise(x, y, seed + 977u * static_cast<quint32>(i));
    total += amplitude;
    amplitude *= 0.5;
    x *= 2.0;
    y *= 2.0;
  }
  return sum / total;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Grey-green marble: a mottled ground crossed by dark veins that follow a sine wave bent by
// turbulence, with a second set of pale streaks and a fine grain on top. The tones stay in the
// middle so that both the black and the white counter captions read over it.
QImage DrawMarble(int width, int height) {
  const QColor groundDark(128, 146, 128), groundLight(172, 185, 166);
  const QColor vein(78, 96, 84), streak(208, 216, 199);
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double turbulence = FractalNoise(x / 70.0, y / 70.0, kMarbleSeed, 6);
      const double mottle = FractalNoise(x / 18.0, y / 18.0, kMarbleSeed + 101u, 4);
      const double veinPhase = x * 0.036 + y * 0.022 + 4.5 * turbulence;
      const double veinNear = 1.0 - std::fabs(std::sin(veinPhase));
      const double veinStrength = 0.45 * std::pow(veinNear, 3.0) + 0.55 * std::pow(veinNear, 16.0);
      const double streakTurbulence = FractalNoise(x / 45.0, y / 45.0, kMarbleSeed + 202u, 5);
      const double streakPhase = -x * 0.020 + y * 0.040 + 5.0 * streakTurbulence;
      const double streakStrength = std::pow(1.0 - std::fabs(std::sin(streakPhase)), 20.0);
      QColor c = Mix(groundDark, groundLight, 0.15 + 1.1 * (mottle - 0.25));
      c = Mix(c, vein, 0.85 * veinStrength);
      c = Mix(c, streak, 0.55 * streakStrength);
      const int grain = static_cast<int>(LatticeHash(x, y, kMarbleSeed + 303u) % 7) - 3;
      image.setPixel(
          x, y,
          qRgb(std::clamp(c.red() + grain, 0, 255), std::clamp(c.green() + grain, 0, 255),
               std::clamp(c.blue() + grain, 0, 255)));
    }
  }
  return image;
}

// A stadium-shaped outline (a rectangle with fully rounded ends) centred on the origin.
QPainterPath Stadium(double length, double width) {
  QPainterPath path;
  path.addRoundedRect(QRectF(-length / 2, -width / 2, length, width), width / 2, width / 2);
  return path;
}

// One chain link seen from its face: a metal ring drawn as a dark rim, a steel body and a thin
// highlight towards the light from the upper left.
void DrawFaceLink(QPainter& p, double length, double width, double thickness) {
  const QPainterPath ring = Stadium(length, width);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(48, 52, 56), thickness + 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(ring);
  p.setPen(QPen(QColor(150, 156, 162), thickness, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(ring);
  p.setPen(QPen(QColor(236, 239, 242), thickness * 0.35, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(ring.translated(-thickness * 0.2, -thickness * 0.2));
}

// The next link, turned edge-on: a narrow bar with rounded ends.
void DrawEdgeLink(QPainter& p, double length, double thickness) {
  QLinearGradient steel(0, -thickness, 0, thickness);
  steel.setColorAt(0, QColor(226, 230, 234));
  steel.setColorAt(1, QColor(104, 110, 116));
  p.setBrush(steel);
  p.setPen(QPen(QColor(48, 52, 56), 0.9));
  p.drawPath(Stadium(length, thickness * 1.5));
}

// A straight chain from one point to another, its links alternating face-on and edge-on. The
// face-on links go first so that each edge-on link seems to pass through its neighbours.
void DrawChain(QPainter& p, QPointF from, QPointF to, double linkLength, double linkWidth,
               double thickness) {
  const QLineF line(from, to);
  const double step = linkLength * 0.68;
  const int links = std::max(2, static_cast<int>(std::lround(line.length() / step)) + 1);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = pass; i < links; i += 2) {
      p.save();
      p.translate(line.pointAt(static_cast<double>(i) / (links - 1)));
      p.rotate(-line.angle());
      if (pass == 0)
        DrawFaceLink(p, linkLength, linkWidth, thickness);
      else
        DrawEdgeLink(p, linkLength, thickness);
      p.restore();
    }
  }
}

// A brass padlock whose body is centred at the origin, shackle above.
void DrawPadlock(QPainter& p, double width) {
  const double height = width * 0.8;
  QPainterPath shackle;
  shackle.moveTo(-width * 0.3, -height * 0.3);
  shackle.lineTo(-width * 0.3, -height * 0.65);
  shackle.arcTo(QRectF(-width * 0.3, -height * 0.65 - width * 0.3, width * 0.6, width * 0.6), 180,
                -180);
  shackle.lineTo(width * 0.3, -height * 0.3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(48, 52, 56), width * 0.17, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(shackle);
  p.setPen(QPen(QColor(176, 182, 188), width * 0.10, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(shackle);

  const QRectF body(-width / 2, -height / 2, width, height);
  QLinearGradient brass(body.topLeft(), body.bottomRight());
  brass.setColorAt(0, QColor(250, 222, 120));
  brass.setColorAt(0.5, QColor(214, 168, 52));
  brass.setColorAt(1, QColor(140, 98, 20));
  p.setBrush(brass);
  p.setPen(QPen(QColor(92, 62, 10), width * 0.06));
  p.drawRoundedRect(body, width * 0.14, width * 0.14);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 26, 4));
  p.drawEllipse(QPointF(0, -height * 0.08), width * 0.09, width * 0.09);
  p.drawRect(QRectF(-width * 0.035, -height * 0.08, width * 0.07, height * 0.3));
}

// A flat monitor on a stand, the screen glowing with a few lines of program text.
void DrawMonitor(QPainter& p, const QRectF& bezel) {
  const double unit = bezel.width() / 128.0;
  const QPointF foot(bezel.center().x(), bezel.bottom());

  QRadialGradient shadow(foot + QPointF(0, 16 * unit), 56 * unit);
  shadow.setColorAt(0, QColor(0, 0, 0, 70));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(foot + QPointF(0, 16 * unit), 60 * unit, 6 * unit);

  QLinearGradient plastic(bezel.topLeft(), bezel.bottomLeft());
  plastic.setColorAt(0, QColor(238, 239, 232));
  plastic.setColorAt(1, QColor(176, 180, 170));
  p.setBrush(plastic);
  p.setPen(QPen(QColor(88, 94, 84), 1.4 * unit));
  p.drawRect(QRectF(foot.x() - 8 * unit, bezel.bottom() - 2 * unit, 16 * unit, 10 * unit));
  QPolygonF base;
  base << QPointF(foot.x() - 18 * unit, bezel.bottom() + 8 * unit)
       << QPointF(foot.x() + 18 * unit, bezel.bottom() + 8 * unit)
       << QPointF(foot.x() + 28 * unit, bezel.bottom() + 15 * unit)
       << QPointF(foot.x() - 28 * unit, bezel.bottom() + 15 * unit);
  p.drawPolygon(base);
  p.drawRoundedRect(bezel, 7 * unit, 7 * unit);

  const QRectF screen = bezel.adjusted(9 * unit, 8 * unit, -9 * unit, -14 * unit);
  QLinearGradient glass(screen.topLeft(), screen.bottomRight());
  glass.setColorAt(0, QColor(44, 84, 156));
  glass.setColorAt(1, QColor(10, 24, 62));
  p.setBrush(glass);
  p.setPen(QPen(QColor(12, 18, 34), 1.2 * unit));
  p.drawRoundedRect(screen, 3 * unit, 3 * unit);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(140, 236, 170, 150));
  const double lineWidths[] = {0.62, 0.80, 0.45, 0.70, 0.55};
  for (int i = 0; i < 5; ++i) {
    p.drawRoundedRect(QRectF(screen.left() + 8 * unit, screen.top() + (8 + 10 * i) * unit,
                             (screen.width() - 16 * unit) * lineWidths[i], 4 * unit),
                      2 * unit, 2 * unit);
  }
  QPainterPath glare;
  glare.moveTo(screen.topLeft());
  glare.lineTo(screen.left() + screen.width() * 0.45, screen.top());
  glare.lineTo(screen.left(), screen.top() + screen.height() * 0.55);
  glare.closeSubpath();
  p.setBrush(QColor(255, 255, 255, 34));
  p.drawPath(glare);

  p.setBrush(QColor(40, 200, 80));
  p.setPen(QPen(QColor(20, 80, 30), 0.6 * unit));
  p.drawEllipse(QPointF(bezel.right() - 8 * unit, bezel.bottom() - 7 * unit), 2 * unit, 2 * unit);
}

// The program's name in large serif letters, scaled to fill the box, with a soft shadow.
void DrawName(QPainter& p, const QRectF& box) {
  QPainterPath text;
  text.addText(0, 0, RequireFont(QStringLiteral("Liberation Serif"), 64, true, true),
               QStringLiteral("Velmor"));
  const QRectF bounds = text.boundingRect();
  const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  QTransform fit;
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scale, scale);
  fit.translate(-bounds.center().x(), -bounds.center().y());
  text = fit.map(text);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawPath(text.translated(2, 2));
  QLinearGradient green(0, box.top(), 0, box.bottom());
  green.setColorAt(0, QColor(64, 160, 96));
  green.setColorAt(1, QColor(12, 64, 36));
  p.setBrush(green);
  p.setPen(QPen(QColor(8, 40, 22), 1.2));
  p.drawPath(text);
}

// The title picture. The window lays its four credit lines over this picture: the school's
// name across the band just below the name, the version, author and town lines over the
// bottom 44 rows. Those bands stay light and empty so the lines read.
QImage DrawTitle() {
  QImage image(224, 206, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient sky(0, 0, 0, image.height());
  sky.setColorAt(0, QColor(248, 250, 240));
  sky.setColorAt(1, QColor(218, 230, 212));
  p.fillRect(image.rect(), sky);
  QRadialGradient halo(QPointF(112, 104), 96);
  halo.setColorAt(0, QColor(255, 255, 248, 220));
  halo.setColorAt(1, QColor(255, 255, 248, 0));
  p.fillRect(image.rect(), halo);

  DrawName(p, QRectF(18, 3, 188, 35));
  DrawMonitor(p, QRectF(50, 64, 124, 80));
  DrawChain(p, QPointF(40, 66), QPointF(184, 140), 15, 8.5, 2.4);
  DrawChain(p, QPointF(184, 66), QPointF(40, 140), 15, 8.5, 2.4);
  p.translate(112, 108);
  DrawPadlock(p, 22);
  p.end();
  return image;
}

// The window icon, drawn on a 64-unit grid scaled to the size: a monitor with a chain across
// its screen, on a transparent ground.
QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);

  QLinearGradient plastic(0, 4, 0, 58);
  plastic.setColorAt(0, QColor(240, 241, 234));
  plastic.setColorAt(1, QColor(160, 166, 154));
  p.setBrush(plastic);
  p.setPen(QPen(QColor(56, 62, 54), 2.0));
  p.drawRect(QRectF(27, 44, 10, 8));
  p.drawRoundedRect(QRectF(15, 51, 34, 7), 3, 3);
  p.drawRoundedRect(QRectF(3, 5, 58, 41), 5, 5);

  const QRectF screen(8, 10, 48, 30);
  QLinearGradient glass(screen.topLeft(), screen.bottomRight());
  glass.setColorAt(0, QColor(60, 110, 196));
  glass.setColorAt(1, QColor(14, 32, 84));
  p.setBrush(glass);
  p.setPen(QPen(QColor(12, 18, 34), 1.2));
  p.drawRoundedRect(screen, 2, 2);

  DrawChain(p, QPointF(10, 12), QPointF(54, 40), 19, 10.5, 3.6);
  p.end();
  return image;
}

}  // namespace

// A Windows icon file holding the given PNG-encoded square icons: a 6-byte header, a 16-byte
// entry for each image (a size of 256 is written as 0), then the PNG files as they are.
QByteArray IconFile(const std::vector<std::pair<int, QByteArray>>& Images) {
  QByteArray out;
  auto put16 = [&out](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
  auto put32 = [&](qint64 v) {
    put16(int(v & 0xFFFF));
    put16(int((v >> 16) & 0xFFFF));
  };
  put16(0);
  put16(1);
  put16(int(Images.size()));
  qint64 offset = 6 + 16 * qint64(Images.size());
  for (const auto& [size, png] : Images) {
    out.append(char(size >= 256 ? 0 : size)).append(char(size >= 256 ? 0 : size));
    out.append(char(0)).append(char(0));
    put16(1);
    put16(32);
    put32(png.size());
    put32(offset);
    offset += png.size();
  }
  for (const auto& image : Images) out.append(image.second);
  return out;
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: make_resources OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const QString folder = QString::fromLocal8Bit(argv[1]);
    SaveImage(DrawMarble(263, 270), OutputPath(folder, QStringLiteral("background.jpg")), "JPG",
              90);
    SaveImage(DrawTitle(), OutputPath(folder, QStringLiteral("title.jpg")), "JPG", 92);
    // Windows also shows its programs' icons at 16 and 24 pixels (title bar, lists).
    std::vector<std::pair<int, QByteArray>> icons;
    for (int size : {16, 24}) {
      QByteArray png;
      QBuffer buffer(&png);
      if (!buffer.open(QIODevice::WriteOnly) || !DrawIcon(size).save(&buffer, "PNG"))
        throw ToolError(QStringLiteral("cannot encode the %1-pixel icon").arg(size));
      icons.emplace_back(size, png);
    }
    for (int size : {32, 48, 64, 128, 256}) {
      const QString path = OutputPath(folder, QStringLiteral("icon-%1.png").arg(size));
      SaveImage(DrawIcon(size), path, "PNG");
      QFile png(path);
      if (!png.open(QIODevice::ReadOnly))
        throw ToolError(QStringLiteral("cannot read %1").arg(path));
      icons.emplace_back(size, png.readAll());
    }
    QFile ico(OutputPath(folder, QStringLiteral("icon.ico")));
    const QByteArray bytes = IconFile(icons);
    if (!ico.open(QIODevice::WriteOnly) || ico.write(bytes) != bytes.size() || !ico.flush())
      throw ToolError(QStringLiteral("cannot write %1").arg(ico.fileName()));
  } catch (const std::exception& e) {
    QTextStream(stderr) << "make_resources: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
