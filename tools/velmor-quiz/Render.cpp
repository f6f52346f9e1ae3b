// SPDX-License-Identifier: GPL-3.0-or-later
#include "Render.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>

namespace {

// Draws a question as a small white picture, its text alone or with a photo. The layout is settled
// first, by measuring the text at falling pixel sizes until one fits; painting starts only then,
// so a text that does not fit gives a reason and no picture. Measuring and painting use the same
// font and wrap flags, and the measured fit holds only while they agree. The check for missing
// glyphs asks that same font.
constexpr int kMargin = 8;
constexpr int kGap = 4;
constexpr int kMaxTextPixels = 24;
constexpr int kMaxTextPixelsWithPhoto = 18;
// A photo is worth showing only when it keeps at least this share of the area's height or width.
constexpr double kMinPhotoShare = 0.4;

// Inside the margins 211 x 193 pixels are left, starting at (8, 8).
const QRect kArea(kMargin, kMargin, kQuestionWidth - 2 * kMargin, kQuestionHeight - 2 * kMargin);
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignCenter;

QFont TextFont(int pixels) {
  QFont font(QuestionFontFamily());
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// The size the text takes when wrapped at the width; nothing when a word alone is wider.
std::optional<QSize> TextSize(const QString& text, int pixels, int width) {
  const QFontMetrics metrics(TextFont(pixels));
  const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 100000), kTextFlags, text);
  // The height of 100000 leaves room for any wrap, so the width alone decides here: word wrap does
  // not break inside a word, and a word that is too long pushes the bounds past the limit.
  if (bounds.width() > width) return std::nullopt;
  return bounds.size();
}

QSize Fitted(const QSize& photo, const QSize& box) {
  return photo.scaled(box, Qt::KeepAspectRatio);
}

struct TLayout {
  int Pixels = 0;
  QRect Text;
  QRect Photo;
};

// Text under the photo, or beside it; the layout that leaves the photo more room wins.
std::optional<TLayout> PhotoLayout(const QString& text, const QSize& photo) {
  // Text size comes before photo size: the first pixel size with a workable layout wins, and the
  // two arrangements compete only within it.
  for (int pixels = kMaxTextPixelsWithPhoto; pixels >= kMinTextPixels; --pixels) {
    std::optional<TLayout> best;
    auto consider = [&](const TLayout& layout) {
      const QSize fitted = Fitted(photo, layout.Photo.size());
      const auto area = [](QSize s) { return s.width() * s.height(); };
      if (!best || area(fitted) > area(Fitted(photo, best->Photo.size()))) best = layout;
    };
    if (const auto under = TextSize(text, pixels, kArea.width())) {
      const int photoHeight = kArea.height() - under->height() - kGap;
      // Of 193 pixels the photo's box needs at least 78, so the text may take at most 111. A text
      // taller than the area makes photoHeight negative and fails here too.
      if (photoHeight >= kMinPhotoShare * kArea.height()) {
        const QRect photoBox(kArea.left(), kArea.top(), kArea.width(), photoHeight);
        const QSize fitted = Fitted(photo, photoBox.size());
        // The text follows the photo closely, the two centred together.
        const int top =
            kArea.top() + (kArea.height() - fitted.height() - kGap - under->height()) / 2;
        consider({pixels,
                  QRect(kArea.left(), top + fitted.height() + kGap, kArea.width(), under->height()),
                  QRect(kArea.left(), top, kArea.width(), fitted.height())});
      }
    }
    // The photo gets the width it would have in the whole area, capped at 126 of the 211 pixels,
    // which leaves the text 81. A 300 x 600 photo needs only 96, and the text gets 111.
    const int photoWidth = std::min(Fitted(photo, QSize(kArea.width(), kArea.height())).width(),
                                    int(kArea.width() * (1 - kMinPhotoShare)));
    const int textWidth = kArea.width() - photoWidth - kGap;
    if (photoWidth >= kMinPhotoShare * kArea.width()) {
      if (const auto beside = TextSize(text, pixels, textWidth);
          beside && beside->height() <= kArea.height())
        consider({pixels,
                  QRect(kArea.left() + photoWidth + kGap, kArea.top(), textWidth, kArea.height()),
                  QRect(kArea.left(), kArea.top(), photoWidth, kArea.height())});
    }
    if (best) return best;
  }
  return std::nullopt;
}

std::optional<TLayout> TextLayout(const QString& text) {
  for (int pixels = kMaxTextPixels; pixels >= kMinTextPixels; --pixels) {
    const auto size = TextSize(text, pixels, kArea.width());
    if (size && size->height() <= kArea.height()) return TLayout{pixels, kArea, QRect()};
  }
  return std::nullopt;
}

}  // namespace

QString QuestionFontFamily() {
  const QStringList installed = QFontDatabase::families(QFontDatabase::Cyrillic);
  // Liberation Sans is what the quiz's own buttons are drawn in, and the package depends on it.
  for (const QString& family : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")})
    if (installed.contains(family)) return family;
  return QString();
}

std::optional<QImage> RenderQuestion(const QStringList& lines, const QImage& photo, QString& why) {
  const QString text = lines.join('\n');
  const std::optional<TLayout> layout =
      photo.isNull() ? TextLayout(text) : PhotoLayout(text, photo.size());
  if (!layout) {
    why = photo.isNull() ? QCoreApplication::translate("velmor-quiz",
                                                       "its text does not fit the picture even at "
                                                       "the smallest legible size (%1 pixels); "
                                                       "shorten it")
                               .arg(kMinTextPixels)
                         : QCoreApplication::translate("velmor-quiz",
                                                       "its text does not fit beside or under its "
                                                       "picture even at the smallest legible size "
                                                       "(%1 pixels); shorten it")
                               .arg(kMinTextPixels);
    return std::nullopt;
  }
  QImage image(kQuestionWidth, kQuestionHeight, QImage::Format_RGB32);
  // A new QImage starts with undefined pixels, so the background has to be painted.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!photo.isNull()) {
    const QSize fitted = Fitted(photo.size(), layout->Photo.size());
    // Centres the photo in its box. Beside the text the box has the area's full height, so a photo
    // of 126 x 94 starts 49 pixels below its top.
    const QRect target(layout->Photo.left() + (layout->Photo.width() - fitted.width()) / 2,
                       layout->Photo.top() + (layout->Photo.height() - fitted.height()) / 2,
                       fitted.width(), fitted.height());
    painter.drawImage(target,
                      photo.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  painter.setFont(TextFont(layout->Pixels));
  painter.setPen(QColor(0, 0, 64));
  painter.drawText(layout->Text, kTextFlags, text);
  return image;
}

std::vector<int> UndrawableCharacters(const QString& text) {
  // The font as Qt resolves it for the picture; the raw font answers for its own glyphs only.
  const QRawFont font = QRawFont::fromFont(TextFont(kMaxTextPixels));
  std::vector<int> missing;
  // Going through UCS-4 makes an index count whole characters: in "A", an emoji, "B" the "B" has
  // index 2, though it is at 3 in the QString.
  const QList<uint> characters = text.toUcs4();
  for (int i = 0; i < characters.size(); ++i) {
    const uint c = characters[i];
    if (c < 0x20 || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)) continue;
    if (!font.supportsCharacter(c)) missing.push_back(i);
  }
  return missing;
}
