// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextLayout.h"

#include "platform/Win1251.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

long layoutsMade = 0;

// Steps of at least this many bytes, and at most this many steps.
constexpr size_t kShortestStep = 64 * 1024;
constexpr size_t kMostSteps = 4096;

int64_t Dot(const std::array<uint64_t, 256>& Counts, const std::array<int64_t, 256>& Advance) {
  int64_t sum = 0;
  for (size_t b = 0; b < 256; ++b) sum += static_cast<int64_t>(Counts[b]) * Advance[b];
  return sum;
}

// Adds the counts of the byte values of [Begin, End); four tables, so that a run of one byte
// value does not make each count wait for the one before.
void CountBytes(const char* Begin, const char* End, std::array<uint64_t, 256>& Counts) {
  std::array<std::array<uint32_t, 256>, 4> part{};
  while (Begin < End) {
    // Each table counts at most a quarter of a piece, far below its limit.
    const char* pieceEnd = Begin + std::min<size_t>(size_t(End - Begin), 1u << 30);
    const char* p = Begin;
    for (; p + 4 <= pieceEnd; p += 4) {
      ++part[0][static_cast<unsigned char>(p[0])];
      ++part[1][static_cast<unsigned char>(p[1])];
      ++part[2][static_cast<unsigned char>(p[2])];
      ++part[3][static_cast<unsigned char>(p[3])];
    }
    for (; p < pieceEnd; ++p) ++part[0][static_cast<unsigned char>(*p)];
    for (size_t b = 0; b < 256; ++b) {
      Counts[b] += uint64_t(part[0][b]) + part[1][b] + part[2][b] + part[3][b];
      part[0][b] = part[1][b] = part[2][b] = part[3][b] = 0;
    }
    Begin = pieceEnd;
  }
}

}  // namespace

TDrawnText::TDrawnText(const std::string& Text, size_t Skip)
    : FText(&Text),
      FSkip(Skip < Text.size() ? Skip : std::string::npos),
      FSize(Text.size() - (FSkip != std::string::npos)) {
  if (!IsLong()) return;
  ++layoutsMade;
  FStep = std::max(kShortestStep, (FSize + kMostSteps - 1) / kMostSteps);
  FCounts.reserve(FSize / FStep + 1);
  // The drawn bytes in the text: the two runs around the byte left out.
  const char* data = Text.data();
  const size_t skip = FSkip == std::string::npos ? Text.size() : FSkip;
  auto count = [&](size_t First, size_t End) {
    const size_t cut = std::min(End, skip);
    if (First < cut) CountBytes(data + First, data + cut, FAll);
    const size_t from = std::max(First, cut);
    if (from < End) CountBytes(data + from + 1, data + End + 1, FAll);
  };
  for (size_t first = 0; first < FSize; first += FStep) {
    FCounts.push_back(FAll);
    count(first, std::min(FSize, first + FStep));
  }
}

std::string TDrawnText::Part(size_t First, size_t Count) const {
  std::string part;
  part.reserve(Count);
  const size_t end = std::min(FSize, First + Count);
  for (size_t i = First; i < end; ++i) part += At(i);
  return part;
}

int64_t TDrawnText::Advance(size_t Count, const std::array<int64_t, 256>& ByteAdvance) const {
  Count = std::min(Count, FSize);
  if (Count == FSize) return Dot(FAll, ByteAdvance);
  const size_t step = Count / FStep;
  int64_t advance = Dot(FCounts[step], ByteAdvance);
  for (size_t i = step * FStep; i < Count; ++i)
    advance += ByteAdvance[static_cast<unsigned char>(At(i))];
  return advance;
}

size_t TDrawnText::IndexEndingPast(int64_t Offset, const std::array<int64_t, 256>& ByteAdvance,
                                   int64_t* Before) const {
  // The last step that begins at or before Offset; the character sought lies in it.
  size_t low = 0, high = FCounts.size() - 1;
  while (low < high) {
    const size_t mid = (low + high + 1) / 2;
    if (Dot(FCounts[mid], ByteAdvance) <= Offset)
      low = mid;
    else
      high = mid - 1;
  }
  size_t index = low * FStep;
  int64_t x = Dot(FCounts[low], ByteAdvance);
  auto advance = [&](size_t I) { return ByteAdvance[static_cast<unsigned char>(At(I))]; };
  while (index + 1 < FSize && x + advance(index) <= Offset) x += advance(index++);
  *Before = x;
  return index;
}

const std::array<int64_t, 256>& ByteAdvances(const QFont& Font) {
  // The fonts of one window are few; the last one is kept.
  static QString lastKey;
  static std::array<int64_t, 256> last{};
  const QString key = Font.key();
  if (key == lastKey) return last;
  const QFontMetricsF metrics(Font);
  std::string bytes(256, '\0');
  for (int b = 0; b < 256; ++b) bytes[size_t(b)] = static_cast<char>(b);
  const QString all = Win1251ToUnicode(bytes);
  for (int b = 0; b < 256; ++b)
    last[size_t(b)] = std::llround(metrics.horizontalAdvance(all.at(b)) * 64);
  lastKey = key;
  return last;
}

int AdvancePixels(int64_t Advance) {
  return static_cast<int>(std::min<int64_t>((Advance + 32) >> 6, INT32_MAX));
}

struct TText::TRecord {
  explicit TRecord(std::string AText) : Text(std::move(AText)) {}
  const std::string Text;
  std::unique_ptr<TDrawnText> Drawn;
};

TText::TText() : TText(std::string()) {}

TText::TText(std::string Text) : FRecord(std::make_shared<TRecord>(std::move(Text))) {}

const std::string& TText::Str() const { return FRecord->Text; }

const TDrawnText& TText::Drawn() const {
  if (!FRecord->Drawn)
    FRecord->Drawn = std::make_unique<TDrawnText>(FRecord->Text, FRecord->Text.find('&'));
  return *FRecord->Drawn;
}

long TextLayoutsMade() { return layoutsMade; }
