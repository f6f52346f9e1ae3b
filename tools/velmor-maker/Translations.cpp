// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"
#include "ToolTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool InstallTranslations(QCoreApplication& Application) {
  return InstallTranslations(Application, QLocale::system());
}

bool InstallTranslations(QCoreApplication& Application, const QLocale& Locale) {
  // One translator for the application's life; a second call replaces its texts.
  static QTranslator* translator = nullptr;
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
  }
  // The findings that the window lists are velmor-quiz's own, in its translation.
  InstallToolTranslation(Application, Locale);
  translator = new QTranslator(&Application);
  const bool found = translator->load(Locale, "velmor-maker", "_", ":/translations");
  // Any other language reads the English texts, whose counted forms ("1 question", "2
  // questions") come from the English translation.
  if (found || translator->load(":/translations/velmor-maker_en.qm"))
    QCoreApplication::installTranslator(translator);
  return found;
}
