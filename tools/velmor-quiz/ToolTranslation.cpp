// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool InstallToolTranslation(QCoreApplication& Application, const QLocale& Locale) {
  static QTranslator* translator = nullptr;
  // Any other language reads the English texts, whose counted forms ("1 more error", "2 more
  // errors") come from the English translation.
  return ReplaceTranslation(Application, translator, Locale, "velmor-quiz",
                            ":/translations/velmor-quiz_en.qm");
}

bool ReplaceTranslation(QCoreApplication& Application, QTranslator*& Translator,
                        const QLocale& Locale, const char* Name, const char* Fallback) {
  if (Translator) {
    QCoreApplication::removeTranslator(Translator);
    delete Translator;
    Translator = nullptr;
  }
  Translator = new QTranslator(&Application);
  const bool found = Translator->load(Locale, Name, "_", ":/translations");
  if (found || (Fallback && Translator->load(Fallback)))
    QCoreApplication::installTranslator(Translator);
  return found;
}
