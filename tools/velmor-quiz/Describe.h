// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

// `velmor-quiz describe`: the question texts of a folder made before the pictures carried
// them, as a plain text file that a teacher corrects, and back into the pictures.
//
// The file is UTF-8 text: lines that begin with "#" are comments, a line "[NAME]" begins the
// question whose picture name (as in the question file) is NAME, and the lines after it, up to
// the next name, are its text; blank lines do not count.

// Writes the file (Output, or FOLDER/questions-described.txt when Output is empty) with every
// question of Ris/vopruk.txt and Ris/voprru.txt: the text its picture carries, or else the text
// read from the picture by OCR, in Ukrainian or Russian as the file's language is. Never
// overwrites a file. Returns 0, or 2 when it could not run. Needs a QApplication.
int DescribeFolder(const std::string& Folder, const std::string& Output, std::ostream& out,
                   std::ostream& err);

// Stores each text of File in its picture in Folder, in place of the text it carried. A name
// without a picture, a line that is no UTF-8 or text before the first name is an error that
// names its line, and then no picture is changed; an empty text is skipped. Returns 0, 1 for
// errors in File or pictures that could not be written, 2 when it could not run.
int ApplyDescriptions(const std::string& File, const std::string& Folder, std::ostream& out,
                      std::ostream& err);
