// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Win1251.h"

#include <QHash>

namespace {

// Unicode of the bytes 0x80 to 0xFF; 0x98 is unassigned and keeps its own value.
const char16_t kHighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Built from kHighHalf on first use, so both directions share one table: entry 64 is U+0410, which
// maps back to byte 0xC0. ASCII is not in it; callers must handle that first.
const QHash<char16_t, unsigned char>& ReverseHighHalf() {
  static const QHash<char16_t, unsigned char> table = [] {
    QHash<char16_t, unsigned char> t;
    for (int i = 0; i < 128; ++i) t.insert(kHighHalf[i], static_cast<unsigned char>(0x80 + i));
    return t;
  }();
  return table;
}

}  // namespace

QString Win1251ToUnicode(const std::string& Bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(Bytes.size()));
  // The loop variable is unsigned because a signed char would make bytes from 0x80 up negative and
  // miss the table. Each byte gives exactly one QChar, so indexes in the text match those in the
  // bytes; ByteAdvances relies on this.
  for (unsigned char b : Bytes) text.append(QChar(b < 0x80 ? char16_t(b) : kHighHalf[b - 0x80]));
  return text;
}

std::string Win1251ToUtf8(const std::string& Bytes) {
  std::string utf8;
  utf8.reserve(Bytes.size());
  for (unsigned char b : Bytes) {
    const char16_t u = b < 0x80 ? char16_t(b) : kHighHalf[b - 0x80];
    if (u < 0x80) {
      utf8.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      // Two bytes hold 11 bits: byte 0xC0 is U+0410 and becomes 0xD0 0x90.
      utf8.push_back(static_cast<char>(0xC0 | (u >> 6)));
      utf8.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      // Three bytes for the rest, such as 0x88, U+20AC, which becomes 0xE2 0x82 0xAC. Table
      // entries are single 16-bit units and none is a surrogate, so no four-byte form is needed.
      utf8.push_back(static_cast<char>(0xE0 | (u >> 12)));
      utf8.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      utf8.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return utf8;
}

std::string FileNameToWin1251(const std::string& Name) {
  const QByteArray bytes = QByteArray::fromStdString(Name);
  const QString text = QString::fromUtf8(bytes);
  // Bytes that are no UTF-8 do not come back unchanged.
  if (text.toUtf8() != bytes) return Name;
  // Characters outside the code page are lost here, so the result suits a message but may no
  // longer open the file.
  return UnicodeToWin1251(text);
}

unsigned char UnicodeCharToWin1251(QChar Ch) {
  const char16_t u = Ch.unicode();
  if (u < 0x80) return static_cast<unsigned char>(u);
  // 0 can mean "not found" because the table holds only bytes from 0x80 up; U+0000 itself has
  // already returned 0 above.
  return ReverseHighHalf().value(u, 0);
}

std::string UnicodeToWin1251(const QString& Text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(Text.size()));
  for (QChar ch : Text) {
    const unsigned char b = UnicodeCharToWin1251(ch);
    bytes.push_back(static_cast<char>(b == 0 && ch.unicode() != 0 ? '?' : b));
  }
  return bytes;
}

std::string Utf8ToWin1251(const char* Utf8) { return UnicodeToWin1251(QString::fromUtf8(Utf8)); }
