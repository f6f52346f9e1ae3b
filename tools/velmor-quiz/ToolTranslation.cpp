// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool InstallToolTranslation(QCoreApplication& Application, const QLocale& Locale) {
  static QTranslator* translator = nullptr;
  // The English translation holds the texts as the code has them; without it the code's own
  // texts are shown, byte for byte the same, so there is no fallback to load.
  return ReplaceTranslation(Application, translator, Locale, "velmor-quiz", nullptr);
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
