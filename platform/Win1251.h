// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// Texts are Windows-1251 byte strings; they become Unicode only to be drawn.
QString Win1251ToUnicode(const std::string& Bytes);

// The Windows-1251 bytes of a Unicode text; characters outside the code page become "?".
std::string UnicodeToWin1251(const QString& Text);

// The Windows-1251 bytes of a UTF-8 literal of the source code.
std::string Utf8ToWin1251(const char* Utf8);

// The UTF-8 bytes of a Windows-1251 text (0x98, which the code page leaves unassigned, keeps its
// own value, U+0098).
std::string Win1251ToUtf8(const std::string& Bytes);

// A file name as the error texts quote it: a name in UTF-8, as this system names files, in
// Windows-1251 ("?" for characters outside the code page); any other bytes as they are.
std::string FileNameToWin1251(const std::string& Name);

// The byte of one character, 0 when the code page has no such character.
unsigned char UnicodeCharToWin1251(QChar Ch);
