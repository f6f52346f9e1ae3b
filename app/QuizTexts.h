// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text the quiz window shows and every file name it reads, in one place. The texts are
// written here in UTF-8 and shown as Windows-1251 bytes (Utf8ToWin1251); a caption read back
// from a control is compared with the converted text.

// What differs between the two languages of the quiz, one row per language box.
struct TQuizLanguage {
  const char* BoxCaption;
  // The question file, relative to the current folder.
  const char* QuestionFileName;
  // The start button's caption from the first question on.
  const char* NextCaption;
  // The ranks of a scaled score of 4 to 5 and of 6 to 7 (QuizRules' RankText).
  const char* RankText4to5;
  const char* RankText6to7;
};

inline constexpr TQuizLanguage kUkrainian = {"Uk", "Ris/vopruk.txt", "Далі",
                                             "Статус: \"Молодший спеціаліст!\"",
                                             "Статус: \"Старший спеціаліст!\""};
inline constexpr TQuizLanguage kRussian = {"Ru", "Ris/voprru.txt", "Далее",
                                           "Статус: \"Младший специалист!\"",
                                           "Статус: \"Старший специалист!\""};

// A question's picture: the folder, the name from the question file, the suffix.
inline constexpr char kPictureFolder[] = "Ris/";
inline constexpr char kPictureSuffix[] = ".jpg";

// The same in both languages.
inline constexpr char kStartCaption[] = "Почати";
// Shown on the first answer button.
inline constexpr char kQuestionFileMissing[] = "Текстовий файл не знайдено!";
inline constexpr char kPictureMissing[] = "Графічний файл не знайдено!";
// The ranks of the other scaled scores.
inline constexpr char kRankText0to3[] = "Ваш статус: \"Профан!\"";
inline constexpr char kRankText8to9[] = "Статус: \"Оператор ПК!\"";
inline constexpr char kRankText10[] = "Статус: \"Хакер!\"";
inline constexpr char kRankText11[] = "Статус: \"Директор Microsoft!\"";
// A blank caption: the answer buttons before the first question.
inline constexpr char kNoAnswer[] = " ";
// The grade of a perfect result, where the scaled grade would say 10.
inline constexpr char kPerfectGrade[] = "11";
// The program's name: the window's caption, and what a screen reader calls the title picture.
inline constexpr char kProgramName[] = "Velmor";
// The credit lines over the title picture.
inline constexpr char kCreditSchool[] = "Ліцей інформатики № 1";
inline constexpr char kCreditAuthor[] = "Автор: О. Коваль";
inline constexpr char kCreditTown[] = "м. Полтава";
inline constexpr char kVersionLine[] = "V 3.1";
