// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QLocale;
class QTranslator;

// Gives the application the translation of velmor-quiz's messages (usage, errors, findings and
// summaries) for Locale's language: Ukrainian, Russian or English, built into the tool's library,
// so that velmor-quiz and the window that shows its findings speak the same language. Any other
// language, and C or POSIX, keeps the English texts as written in the code. Returns false when
// there is no translation for that language. A second call replaces the first one's texts.
bool InstallToolTranslation(QCoreApplication& Application, const QLocale& Locale);

// How both programs install a translation built into them (":/translations/Name_xx.qm"):
// Translator holds the one installed for Name, nullptr before the first call, and is replaced,
// so that a second call replaces the first one's texts. When Locale's language has none,
// Fallback (a .qm resource path, or nullptr for none) is installed instead. Returns whether
// Locale's language has a translation.
bool ReplaceTranslation(QCoreApplication& Application, QTranslator*& Translator,
                        const QLocale& Locale, const char* Name, const char* Fallback);
