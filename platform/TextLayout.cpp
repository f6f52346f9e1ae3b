// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextLayout.h"

#include "platform/Win1251.h"

#include <QFontMetricsF>
#include <QHashFunctions>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

long layoutsMade = 0;

// The advance of every byte in 1/64 pixel. The substitute fonts are laid out without kerning
// and Windows-1251 has no combining characters, so a text's advance is the sum of its
// characters' advances.
std::array<int64_t, 256> ByteAdvances(const QFont& Font) {
  const QFontMetricsF metrics(Font);
  const QString all = Win1251ToUnicode([] {
    std::string bytes(256, '\0');
    for (int b = 0; b < 256; ++b) bytes[size_t(b)] = static_cast<char>(b);
    return bytes;
  }());
  std::array<int64_t, 256> advances{};
  for (int b = 0; b < 256; ++b)
    advances[size_t(b)] = std::llround(metrics.horizontalAdvance(all.at(b)) * 64);
  return advances;
}

}  // namespace

const TTextLayout& TTextLayoutCache::Layout(const QFont& Font, const std::string& Text) {
  const QString key = Font.key();
  const size_t hash = qHashBits(Text.data(), Text.size());
  const auto found = std::find_if(FEntries.begin(), FEntries.end(), [&](const TTextLayout& E) {
    return E.Size == Text.size() && E.Hash == hash && E.FontKey == key;
  });
  if (found != FEntries.end()) {
    std::rotate(FEntries.begin(), found, found + 1);
    return FEntries.front();
  }

  ++layoutsMade;
  TTextLayout layout;
  layout.FontKey = key;
  layout.Size = Text.size();
  layout.Hash = hash;
  layout.PieceStart.reserve(Text.size() / TTextLayout::kPiece + 1);
  layout.ByteAdvance = ByteAdvances(Font);
  const std::array<int64_t, 256>& advances = layout.ByteAdvance;
  int64_t x = 0;
  for (size_t start = 0; start < Text.size(); start += TTextLayout::kPiece) {
    layout.PieceStart.push_back(x);
    const size_t end = std::min(Text.size(), start + TTextLayout::kPiece);
    for (size_t i = start; i < end; ++i) x += advances[static_cast<unsigned char>(Text[i])];
  }
  layout.Advance = x;

  if (FEntries.size() == kEntries) FEntries.pop_back();
  FEntries.insert(FEntries.begin(), std::move(layout));
  return FEntries.front();
}

long TextLayoutsMade() { return layoutsMade; }
