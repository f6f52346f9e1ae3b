// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Where a long Windows-1251 text lies when drawn in one font: its width, and the x of the start
// of each of its pieces of kPiece bytes, so that a paint finds at once the few characters
// inside its clip.
// Positions are in 1/64 pixel, as the font engine adds up advances; the width rounds the sum as
// Qt's own measuring of the whole text does.
struct TTextLayout {
  static constexpr size_t kPiece = 1024;

  QString FontKey;
  size_t Size = 0;
  size_t Hash = 0;
  std::vector<int64_t> PieceStart;
  int64_t Advance = 0;
  // The advance of each byte in the font.
  std::array<int64_t, 256> ByteAdvance{};

  // Whole pixels, at most the largest int: a line of a gigabyte may be wider than that.
  int Width() const { return static_cast<int>(std::min<int64_t>((Advance + 32) >> 6, INT32_MAX)); }
};

// The layouts of the long texts that one control draws. An answer line may be megabytes long:
// it is laid out once, when first drawn, and every later paint of the control (a hover, a
// focus change, a click) finds it again by its font and a hash of its bytes. Each control has
// its own, so five buttons with captions of megabytes and their mnemonic parts never push one
// another's layouts out.
class TTextLayoutCache {
public:
  const TTextLayout& Layout(const QFont& Font, const std::string& Text);

private:
  // Most recently used first: the caption and the two parts of it that the mnemonic underline
  // measures, and one more.
  static constexpr size_t kEntries = 4;
  std::vector<TTextLayout> FEntries;
};

// How many long-text layouts have been made so far in the process, for tests and the benchmark.
long TextLayoutsMade();
