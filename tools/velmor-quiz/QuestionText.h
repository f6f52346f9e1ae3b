// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The question's text stored in its picture, so that a screen reader can read the question:
// a JPEG comment segment (COM) that begins with the quiz's marker (kJPEGQuestionTextPrefix),
// then the text in UTF-8, placed after the start marker and the APPn segments (JFIF, EXIF) that
// must come first, in place of a question text the picture carried before. Every other byte is
// left as it is, so the picture shows exactly as before. A text longer than a segment holds is
// cut at the last whole character that fits. Bytes that are no JPEG come back unchanged.
QByteArray WithQuestionText(const QByteArray& Jpeg, const QString& Text);
