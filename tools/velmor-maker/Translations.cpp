// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"
#include "ToolTranslation.h"

#include <QCoreApplication>
#include <QLocale>

bool InstallTranslations(QCoreApplication& Application) {
  return InstallTranslations(Application, QLocale::system());
}

bool InstallTranslations(QCoreApplication& Application, const QLocale& Locale) {
  // The findings that the window lists are velmor-quiz's own, in its translation.
  InstallToolTranslation(Application, Locale);
  // Any other language reads the English texts, whose counted forms ("1 question", "2
  // questions") come from the English translation.
  static QTranslator* translator = nullptr;
  return ReplaceTranslation(Application, translator, Locale, "velmor-maker",
                            ":/translations/velmor-maker_en.qm");
}
