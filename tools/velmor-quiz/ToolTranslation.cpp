// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool InstallToolTranslation(QCoreApplication& Application, const QLocale& Locale) {
  static QTranslator* translator = nullptr;
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
  }
  translator = new QTranslator(&Application);
  // The English translation holds the texts as the code has them; without it the code's own
  // texts are shown, byte for byte the same, so there is no fallback to load.
  if (!translator->load(Locale, "velmor-quiz", "_", ":/translations")) return false;
  QCoreApplication::installTranslator(translator);
  return true;
}
