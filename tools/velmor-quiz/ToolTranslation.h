// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QLocale;

// Gives the application the translation of velmor-quiz's messages (usage, errors, findings and
// summaries) for Locale's language: Ukrainian, Russian or English, built into the tool's library,
// so that velmor-quiz and the window that shows its findings speak the same language. Any other
// language, and C or POSIX, keeps the English texts as written in the code. Returns false when
// there is no translation for that language. A second call replaces the first one's texts.
bool InstallToolTranslation(QCoreApplication& Application, const QLocale& Locale);
