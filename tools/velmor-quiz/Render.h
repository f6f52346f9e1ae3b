// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The question pictures that `make` draws: 227 x 209 pixels, the size of the quiz's question
// area, so that the quiz stretches nothing.
constexpr int kQuestionWidth = 227;
constexpr int kQuestionHeight = 209;
// Smaller text is hard to read for a class in front of a school monitor.
constexpr int kMinTextPixels = 12;

// Draws the question's lines, wrapped at word boundaries and as large as fits, beside or under
// the photo when there is one. Returns nothing when the text does not fit even at the smallest
// size; the reason is then in `why`.
std::optional<QImage> RenderQuestion(const QStringList& text, const QImage& photo, QString& why);

// The family the question text is drawn in, or an empty text when no Cyrillic font from Debian's
// fonts-liberation2 or fonts-dejavu-core is installed.
QString QuestionFontFamily();

// The characters of Text, by their index in its UCS-4 form, that the font of the question
// text has no glyph of its own for: another font would stand in for them, or an empty box.
// Variation selectors, which only choose between forms of the character before them, and
// control characters need none.
std::vector<int> UndrawableCharacters(const QString& Text);
