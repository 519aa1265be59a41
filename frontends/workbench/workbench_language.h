// SPDX-License-Identifier: MIT
#pragma once

// The languages the workbench speaks and the switch between them: its own
// translation, Qt's for the standard dialogs, and the language's locale,
// which the numbers on screen follow. Switching sends every widget a
// QEvent::LanguageChange, on which each page sets its texts again.

#include <QLocale>
#include <QString>
#include <vector>

#include "messages/fault_messages.h"

namespace lqas {

struct TWorkbenchLanguage {
  QString Code;  // "en", "fr", …
  QString Name;  // in the language itself, as a menu offers it
};

// English, Français, Español, Português; the system's language is "".
const std::vector<TWorkbenchLanguage>& WorkbenchLanguages();

// The system's locale for "" and for a language the system speaks, so
// that a Canadian keeps her own locale in French; else the language's
// main one.
QLocale LanguageLocale(const QString& code);

// Installs the translations of a language, replacing those of the last
// one, and makes its locale the default. A language the workbench does
// not speak gets English; Qt's own translations are used where Debian's
// qt6-translations-l10n put them, and are left out where it did not.
void ApplyLanguage(const QString& code);
QString AppliedLanguage();

// The language the core words its faults in for the applied one: the
// system's where none was chosen, English where the core has none.
TLanguage FaultLanguage();

// The language chosen in the settings, "" for the system's.
QString SavedLanguage();
void SaveLanguage(const QString& code);

}  // namespace lqas
