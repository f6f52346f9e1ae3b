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
  const auto byte = [&Jpeg](int At) { return static_cast<unsigned char>(Jpeg[At]); };
  if (Jpeg.size() < 2 || byte(0) != 0xFF || byte(1) != 0xD8) return Jpeg;
  const QByteArray prefix(kJPEGQuestionTextPrefix);
  // The segments before the first frame or scan: the text goes after the leading APPn ones
  // (JFIF and EXIF want to come first), and a question text stored before is left out, so that
  // a picture carries one. Everything from the frame header on is kept byte for byte.
  QByteArray head = Jpeg.left(2), rest;
  int at = 2, insertAt = -1;
  while (at + 4 <= Jpeg.size() && byte(at) == 0xFF) {
    const unsigned char marker = byte(at + 1);
    const bool app = marker >= 0xE0 && marker <= 0xEF;
    if (!app && marker != 0xFE && marker != 0xDB && marker != 0xC4 && marker != 0xDD) break;
    const int length = (byte(at + 2) << 8) | byte(at + 3);
    if (length < 2 || at + 2 + length > Jpeg.size()) break;
    const QByteArray segment = Jpeg.mid(at, 2 + length);
    if (!app && insertAt < 0) insertAt = int(head.size());
    if (marker != 0xFE || !segment.mid(4).startsWith(prefix)) head += segment;
    at += 2 + length;
  }
  if (insertAt < 0) insertAt = int(head.size());
  rest = Jpeg.mid(at);
  const QByteArray data = prefix + CutUtf8(Text.toUtf8(), kMaxSegmentData - int(prefix.size()));
  const int length = int(data.size()) + 2;
  QByteArray segment;
  segment.append(char(0xFF)).append(char(0xFE));
  segment.append(char(length >> 8)).append(char(length & 0xFF));
  segment.append(data);
  return head.left(insertAt) + segment + head.mid(insertAt) + rest;
}
