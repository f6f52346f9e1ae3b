// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <string>

// Reads a question's text back from its picture, for the folders made before the pictures
// carried their text. The build has it when Tesseract was found; without it (the Windows
// build) Available() is false and Read always fails.
class TPictureReader {
public:
  TPictureReader();
  ~TPictureReader();
  static bool Available();

  // The text Tesseract reads in Picture, in Language ("ukr", "rus": the names of its data),
  // its lines as it found them without the empty ones. Small pictures (the quiz's are
  // 227 x 209) are read in grey at three times their size, where the recogniser finds the
  // letters' shapes best. Returns nothing and the reason in Why when the recogniser or its
  // language data is missing.
  std::optional<QString> Read(const QImage& Picture, const char* Language, std::string& Why);

private:
  struct TEngines;
  std::unique_ptr<TEngines> FEngines;
};
