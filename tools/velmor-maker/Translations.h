// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QLocale;

// Gives the application the translation of the window's texts, and of velmor-quiz's findings
// that it shows, for the system's language (Ukrainian, Russian or English), built into the
// program. Returns false when there is none for
// that language: the texts are then English.
bool InstallTranslations(QCoreApplication& Application);
bool InstallTranslations(QCoreApplication& Application, const QLocale& Locale);
