// SPDX-License-Identifier: MIT
#include "workbench/workbench_language.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

namespace lqas {

namespace {

// Keeps the one language in force for the whole program: its code and two translators, held in a
// single shared record. ApplyLanguage takes the old translators out, finds new ones, installs them
// and hands the locale on to the open windows; the other functions read that record or the
// settings. Applying does not save, so a caller that wants the choice kept calls SaveLanguage as
// well.
const char kLanguageKey[] = "window/language";

struct TInstalled {
  // The translators are children of the application, so they can be deleted from outside this
  // record; QPointer then turns null instead of dangling.
  QPointer<QTranslator> Workbench, Qt;
  QString Code;
};

TInstalled& Installed() {
  static TInstalled installed;
  return installed;
}

QTranslator* Load(const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // QTranslator tries the locale's names from the most specific down, so a Canadian French locale
  // can be served by a file that ends in "_fr".
  if (translator->load(locale, name, QStringLiteral("_"), folder)) return translator;
  delete translator;
  return nullptr;
}

// An installed translation, beside the program as `cmake --install` puts
// it, comes before the one built in, so that a corrected one needs no
// new build.
QTranslator* LoadWorkbench(const QLocale& locale) {
  const QString installed =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/lqas/translations"));
  for (const QString& folder : {installed, QStringLiteral(":/translations")})
    if (QTranslator* translator = Load(locale, QStringLiteral("lqas_workbench"), folder)) return translator;
  return nullptr;
}

// Debian has Qt's Portuguese as Brazil's only.
QTranslator* LoadQt(const QLocale& locale) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  QTranslator* translator = Load(locale, QStringLiteral("qtbase"), folder);
  if (!translator && locale.language() == QLocale::Portuguese)
    translator = Load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), folder);
  return translator;
}

}  // namespace

const std::vector<TWorkbenchLanguage>& WorkbenchLanguages() {
  static const std::vector<TWorkbenchLanguage> languages{{QStringLiteral("en"), QStringLiteral("English")},
                                                         {QStringLiteral("fr"), QStringLiteral("Français")},
                                                         {QStringLiteral("es"), QStringLiteral("Español")},
                                                         {QStringLiteral("pt"), QStringLiteral("Português")}};
  return languages;
}

QLocale LanguageLocale(const QString& code) {
  const QLocale system = QLocale::system();
  if (code.isEmpty()) return system;
  const QLocale language(code);
  // With a system of fr_CA, "fr" gives fr_CA; with a system of de_DE it gives the default locale
  // for French.
  return language.language() == system.language() ? system : language;
}

void ApplyLanguage(const QString& code) {
  TInstalled& installed = Installed();
  const QLocale locale = LanguageLocale(code);
  // Set before the translators change, since their change announces a LanguageChange, and texts
  // made again then format numbers with the default locale.
  QLocale::setDefault(locale);
  for (QTranslator* old : {installed.Workbench.data(), installed.Qt.data()}) {
    if (!old) continue;
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  // English carries the plural forms ("1 area") the sources leave open.
  installed.Workbench = LoadWorkbench(locale);
  if (!installed.Workbench) installed.Workbench = LoadWorkbench(QLocale(QLocale::English));
  installed.Qt = LoadQt(locale);
  // Recorded before the translators are installed, so that whoever answers the LanguageChange
  // finds the new code in AppliedLanguage.
  installed.Code = code;
  for (QTranslator* translator : {installed.Workbench.data(), installed.Qt.data()})
    if (translator) QCoreApplication::installTranslator(translator);
  // Widgets keep the locale they were made with: each window is handed
  // the new default, which reaches its spin boxes as a LocaleChange.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // A window given a locale of its own keeps it.
    if (window->testAttribute(Qt::WA_SetLocale)) continue;
    window->setLocale(locale);
    // Clears the mark that setLocale leaves; otherwise the test above would skip this window at
    // the next switch.
    window->unsetLocale();
  }
}

QString AppliedLanguage() { return Installed().Code; }

TLanguage FaultLanguage() {
  // Resolves "" to the system's language first, so the core is asked for a real language code.
  const QString code = QLocale::languageToCode(LanguageLocale(AppliedLanguage()).language());
  return LanguageFromCode(code.toStdString()).value_or(TLanguage::English);
}

QString SavedLanguage() { return QSettings().value(QLatin1String(kLanguageKey)).toString(); }

void SaveLanguage(const QString& code) { QSettings().setValue(QLatin1String(kLanguageKey), code); }

}  // namespace lqas
