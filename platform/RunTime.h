// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Calls of the run-time library: whether a file exists, and integer conversion.

// True when the path names an existing plain file (not a folder, pipe, socket or device). An
// empty path, and a path holding a NUL byte, which no file name can hold, never exist.
bool FileExists(const std::string& Path);

// The integer conversion, as of a question file's count line. Throws EConvertError
// ("'%s' is not a valid integer value") for text that is no whole number. A text of more
// than 300 bytes is quoted by its first 300 and "…" (byte 0x85), so that the box fits on the
// screen.
int32_t StrToInt(const std::string& Text);

// Makes standard output reach the console of the Command Prompt that started the program when
// the program has none of its own (a Windows window program) and its output is not redirected;
// does nothing elsewhere.
void UseParentConsole();

// The program's arguments after its name: the bytes given on Linux; on Windows UTF-8, from the
// system's Unicode command line (the ANSI one loses every character outside its code page).
std::vector<std::string> ProgramArguments(int Argc, char** Argv);

// Makes a Windows console show the program's UTF-8 output as text; does nothing elsewhere.
void UseUtf8Console();
