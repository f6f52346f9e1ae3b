// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QFont;

// A Windows-1251 text as a caption draws it: with the byte of its first "&" left out. An answer
// line may be a gigabyte long, yet a button shows a few dozen of its characters: a long text
// is measured from counts of its byte values taken once, and only the characters that reach
// into the clip are converted and drawn.
class TDrawnText {
public:
  // Texts up to this many bytes are measured and drawn by Qt whole.
  static constexpr size_t kLongText = 4096;

  // Text must outlive the drawn text; Skip is the index of the byte left out, or npos.
  TDrawnText(const std::string& Text, size_t Skip);

  size_t Size() const { return FSize; }
  bool IsLong() const { return FSize > kLongText; }
  // The byte at a drawn index.
  char At(size_t Index) const { return (*FText)[Index < FSkip ? Index : Index + 1]; }
  // Count drawn bytes from First, for measuring or drawing; short only.
  std::string Part(size_t First, size_t Count) const;
  // The advance, in 1/64 pixel, of the first Count drawn bytes in the font with these
  // per-byte advances; reads at most one step of bytes. Long texts only.
  int64_t Advance(size_t Count, const std::array<int64_t, 256>& ByteAdvance) const;
  // The smallest index whose character ends past Offset (1/64 pixel), at most Size() - 1, and
  // the advance before it. Long texts only.
  size_t IndexEndingPast(int64_t Offset, const std::array<int64_t, 256>& ByteAdvance,
                         int64_t* Before) const;

private:
  const std::string* FText;
  size_t FSkip;
  size_t FSize;
  // For a long text: the counts of each byte value among the first k * FStep drawn bytes, for
  // every k, and among all of them. At most a few thousand steps, whatever the length.
  size_t FStep = 0;
  std::vector<std::array<uint64_t, 256>> FCounts;
  std::array<uint64_t, 256> FAll{};
};

// The advance of every byte in a font, in 1/64 pixel, as the font engine adds them up. The
// substitute fonts are laid out without kerning and Windows-1251 has no combining characters,
// so a text's advance is the sum of its characters' advances.
const std::array<int64_t, 256>& ByteAdvances(const QFont& Font);
// A sum of advances as whole pixels, rounded as Qt's own measuring of a whole text rounds it;
// at most the largest int, since a line of a gigabyte may be wider than that.
int AdvancePixels(int64_t Advance);

// A text shared by all that hold it: an answer line is held by the quiz, by the button that
// shows it and by what a screen reader was last told, and is kept once. Its drawn form is
// made when it is first drawn and kept with it.
class TText {
public:
  TText();
  // Takes the bytes over.
  TText(std::string Text);

  const std::string& Str() const;
  operator const std::string&() const { return Str(); }
  bool empty() const { return Str().empty(); }
  size_t size() const { return Str().size(); }
  // As a caption draws it: the first "&" left out.
  const TDrawnText& Drawn() const;

  friend bool operator==(const TText& A, const TText& B) {
    return A.FRecord == B.FRecord || A.Str() == B.Str();
  }
  friend bool operator!=(const TText& A, const TText& B) { return !(A == B); }
  friend bool operator==(const TText& A, const std::string& B) { return A.Str() == B; }
  friend bool operator==(const std::string& A, const TText& B) { return A == B.Str(); }
  friend bool operator!=(const TText& A, const std::string& B) { return A.Str() != B; }
  friend bool operator!=(const std::string& A, const TText& B) { return A != B.Str(); }

private:
  struct TRecord;
  std::shared_ptr<TRecord> FRecord;
};

// How many drawn forms of long texts have been made so far in the process, for tests.
long TextLayoutsMade();
