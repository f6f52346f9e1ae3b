// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionText.h"

#include "platform/JPEGImage.h"

namespace {

// A segment's length field counts itself and the data: at most 65535.
constexpr int kMaxSegmentData = 65535 - 2;

// The UTF-8 of Text cut to at most Bytes, at a character boundary.
QByteArray CutUtf8(QByteArray Utf8, int Bytes) {
  if (Utf8.size() <= Bytes) return Utf8;
  int end = Bytes;
  while (end > 0 && (static_cast<unsigned char>(Utf8[end]) & 0xC0) == 0x80) --end;
  return Utf8.left(end);
}

}  // namespace

QByteArray WithQuestionText(const QByteArray& Jpeg, const QString& Text) {
  if (Jpeg.size() < 2 || static_cast<unsigned char>(Jpeg[0]) != 0xFF ||
      static_cast<unsigned char>(Jpeg[1]) != 0xD8)
    return Jpeg;
  // After the start marker, and after a JFIF segment there: JFIF wants it first.
  int at = 2;
  if (Jpeg.size() >= 6 && static_cast<unsigned char>(Jpeg[2]) == 0xFF &&
      static_cast<unsigned char>(Jpeg[3]) == 0xE0) {
    const int length =
        (static_cast<unsigned char>(Jpeg[4]) << 8) | static_cast<unsigned char>(Jpeg[5]);
    if (2 + 2 + length <= Jpeg.size()) at = 2 + 2 + length;
  }
  const QByteArray prefix(kJPEGQuestionTextPrefix);
  const QByteArray data = prefix + CutUtf8(Text.toUtf8(), kMaxSegmentData - int(prefix.size()));
  const int length = int(data.size()) + 2;
  QByteArray segment;
  segment.append(char(0xFF)).append(char(0xFE));
  segment.append(char(length >> 8)).append(char(length & 0xFF));
  segment.append(data);
  return Jpeg.left(at) + segment + Jpeg.mid(at);
}
