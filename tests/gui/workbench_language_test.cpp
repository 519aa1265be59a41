// SPDX-License-Identifier: MIT
// The workbench in each of its languages: every text fits its widget on
// every page, a switch at run time keeps the inputs, and the core's
// refusals are worded in the language chosen.

#include "workbench/workbench_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "report/tabulation_report.h"
#include "workbench/indicator_editor.h"
#include "workbench/plans_page.h"
#include "workbench/records_page.h"
#include "workbench/rules_page.h"
#include "workbench/survey_page.h"
#include "workbench/workbench_page.h"
#include "workbench_fixture.h"
#include "workbench_test_runner.h"

using namespace lqas;

namespace {

// Two areas, as the row counts below expect. The same text serves as a file's content and as the
// clipboard's.
const char kSurvey[] =
    "area,n,positives,population\n"
    "Northern highlands district,19,15,1200\n"
    "South,19,9,800\n";
const QString kDocs = QStringLiteral(LQAS_DOCS_DIR);

// The pairs are set aside as \x01 before the lone marks go, or both halves of a pair would be
// removed with them. "Save && &Close" becomes "Save \x01 &Close", then "Save \x01 Close", then
// "Save & Close".
QString Plain(QString text) {
  // "&&" is a shown ampersand, a lone "&" marks the mnemonic.
  return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

QString Describe(const QWidget* widget, const QString& text) {
  return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), text);
}

// Every shown text of a page that does not fit the width it is given.
QStringList ClippedTexts(const QWidget* page) {
  // Each check below passes over hidden widgets, so a page that is not in front gives an empty
  // list whatever its texts. The caller has to show the page and let its layout settle first.
  QStringList clipped;
  for (const QLabel* label : page->findChildren<QLabel*>()) {
    // A wrapping label may break its text over several lines, so one line's width says nothing
    // about it. Rich text would be measured with its tags counted as letters.
    if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() ||
        Qt::mightBeRichText(label->text()))
      continue;
    const QString text = Plain(label->text());
    // The contents rectangle leaves out frame and margins, so this is the room the text really
    // has; a text exactly as wide still fits.
    if (label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width())
      clipped << Describe(label, text);
  }
  // A button's text with its indicator or frame: what its size hint asks for.
  for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
    if (button->isVisible() && !button->text().isEmpty() && button->width() < button->sizeHint().width())
      clipped << Describe(button, Plain(button->text()));
  for (const QGroupBox* box : page->findChildren<QGroupBox*>())
    if (box->isVisible() && box->fontMetrics().horizontalAdvance(box->title()) > box->contentsRect().width())
      clipped << Describe(box, box->title());
  // A choice as wide as its longest item, in a form or in a table's cell.
  for (const QComboBox* box : page->findChildren<QComboBox*>())
    if (box->isVisible() && box->count() > 0 && box->width() < box->sizeHint().width())
      clipped << Describe(box, box->currentText());
  // A table of inputs shows all its columns: one scrolled out of sight is
  // missed.
  for (const QTableWidget* table : page->findChildren<QTableWidget*>())
    if (table->isVisible() && table->horizontalHeader()->length() > table->viewport()->width())
      clipped << Describe(table, table->accessibleName());
  // Headers are found at any depth, inside the tables too. Only the horizontal ones are measured,
  // and a section the user cannot see is no fault.
  for (const QHeaderView* header : page->findChildren<QHeaderView*>()) {
    if (!header->isVisible() || header->orientation() != Qt::Horizontal) continue;
    for (int section = 0; section < header->count(); ++section)
      if (!header->isSectionHidden(section) &&
          header->sectionSize(section) < header->sectionSizeHint(section))
        clipped << Describe(header,
                            header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString());
  }
  return clipped;
}

// Shown widgets side by side in the same box that overlap.
QStringList OverlappingWidgets(const QWidget* page) {
  QStringList overlapping;
  std::vector<const QWidget*> parents{page};
  for (const QGroupBox* box : page->findChildren<QGroupBox*>()) parents.push_back(box);
  // geometry() is in the parent's coordinates, so only children of the same parent can be
  // compared. That is why the page and each group box in it get a list of their own.
  for (const QWidget* parent : parents) {
    std::vector<const QWidget*> shown;
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) shown.push_back(child);
    // Starting j after i takes each pair once and no widget with itself: three widgets give 0-1,
    // 0-2 and 1-2. Neighbours that only touch pass: one 10 pixels wide at x = 0 does not intersect
    // one that begins at x = 10.
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        if (shown[i]->geometry().intersects(shown[j]->geometry()))
          overlapping << QStringLiteral("%1 and %2").arg(shown[i]->objectName(), shown[j]->objectName()) +
                             QStringLiteral(" (%1, %2)")
                                 .arg(QLatin1String(shown[i]->metaObject()->className()),
                                      QLatin1String(shown[j]->metaObject()->className()));
  }
  return overlapping;
}

// The field must have a parent widget, and the form must be that parent's own layout, not one
// nested in it. Otherwise the result is empty, and a comparison with the expected label fails. The
// text keeps its "&", so expected labels are written with it.
QString LabelOf(const QWidget* field) {
  const auto* form = qobject_cast<const QFormLayout*>(field->parentWidget()->layout());
  const auto* label =
      form ? qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(field))) : nullptr;
  return label ? label->text() : QString();
}

}  // namespace

// A test picks its language in one of two ways: ApplyLanguage before openWindow, for a window that
// starts in it, or choose() on an open window, for a switch at run time. QObject has to stay the
// first base, as moc requires.
class WorkbenchLanguageTest : public QObject, public WorkbenchFixture {
  Q_OBJECT

  QTabWidget* pages() const { return Named<QTabWidget>(window_.get(), "pages"); }

  // Takes the object name of the menu's action, such as "language-fr", not the bare code. A name
  // no action has ends the run in Named.
  void choose(const char* language) {
    Named<QAction>(window_.get(), language)->trigger();
    // The change reaches the widgets as posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // New texts can ask for a new layout, which is posted as well. It is done here, before a
    // caller measures anything.
    QCoreApplication::processEvents();
  }

  void openSurvey() { window_->surveyPage()->loadTable(kSurvey, QStringLiteral("survey.csv")); }

  // The example records, indicators and areas, tabulated.
  bool openRecords() {
    // Leaves the plans page in front whether or not the files were read, so a test that needs
    // another page has to show it afterwards.
    RecordsPage* records = window_->recordsPage();
    window_->showPage(records);
    // Each of these calls returns an empty text on success. The first that fails stops the chain,
    // and the files after it are not loaded.
    const bool read = window_->openSurvey(kDocs + "/example-records.csv").isEmpty() &&
                      records->loadIndicators(kDocs + "/example-indicators.csv").isEmpty() &&
                      records->openAreas(kDocs + "/example-areas.csv").isEmpty();
    window_->showPage(window_->plansPage());
    // The tabulation may still be running when the files are read, so this waits up to 20 seconds
    // for it. A page no longer busy is not proof of a result, hence the check for a value as well.
    // After a failed read there is no wait.
    return read && QTest::qWaitFor([records] { return !records->busy(); }, 20000) &&
           records->tabulation().has_value();
  }

  // The language chosen before the window opens, or switched to once
  // every page was shown.
  void checkEveryTextFits(bool switched) {
    // A failing check returns from this method only, not from the slot that called it, so the
    // slots do nothing after the call.
    QFETCH(QString, language);
    QFETCH(QString, title);
    if (!switched) ApplyLanguage(language);
    QVERIFY(openWindow());
    // The tables are filled before anything is measured, so the columns are judged with cells in
    // them and not only with headings.
    openSurvey();
    QVERIFY(openRecords());
    if (switched) {
      for (int index = 0; index < pages()->count(); ++index) {
        pages()->setCurrentIndex(index);
        // Lets this page be laid out in its first language before the next one takes its place.
        QCoreApplication::processEvents();
      }
      choose(qPrintable(QStringLiteral("language-") + language));
    }
    // Proves that the language is in force. Were the window still in English, the French row would
    // measure English texts and could pass without testing anything; here it stops, as the tab
    // does not read "Résultats de l'enquête".
    QCOMPARE(pages()->tabText(3), title);
    for (int index = 0; index < pages()->count(); ++index) {
      pages()->setCurrentIndex(index);
      QWidget* page = pages()->widget(index);
      // A page just brought to the front may still have its old sizes. Its pending layout has to
      // be carried out before the widths are read.
      QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
      QCoreApplication::processEvents();
      const QString name = pages()->tabText(index);
      QVERIFY2(ClippedTexts(page).isEmpty(), qPrintable(name + ": clipped " + ClippedTexts(page).join("; ")));
      QVERIFY2(OverlappingWidgets(page).isEmpty(),
               qPrintable(name + ": overlapping " + OverlappingWidgets(page).join("; ")));
      // The tab bar lies outside the page widget, so the searches through the page do not reach it
      // and its texts are measured here.
      const QTabBar* tabs = pages()->tabBar();
      QVERIFY2(tabs->tabRect(index).width() >= tabs->fontMetrics().horizontalAdvance(name), qPrintable(name));
    }
  }

 private slots:
  // QtTest runs this after each row of a data table, not just after each test function, so no row
  // inherits the window, settings or language of the one before.
  void cleanup() {
    QVERIFY2(closeWindow(), "an unexpected modal box");
    QSettings().clear();
    // The tests here call lqas::ApplyLanguage directly or use the menu, and neither sets the
    // fixture's flag. closeWindow therefore leaves the language as it is, and it is put back here,
    // with the default locale after it as in closeWindow.
    ApplyLanguage({});
    QLocale::setDefault(kTestLocale);
  }

  // Three tests take their rows from here, so a language added is tried at the start, after a
  // switch and in the menus. The title is the text of the tab at index 3 in that language; the
  // menu test does not fetch it.
  void everyTextFitsItsWidgetOnEveryPage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en"
                             << "Survey results";
    QTest::newRow("French") << "fr"
                            << "Résultats de l'enquête";
    QTest::newRow("Spanish") << "es"
                             << "Resultados de la encuesta";
    QTest::newRow("Portuguese") << "pt"
                                << "Resultados do inquérito";
  }

  void everyTextFitsItsWidgetOnEveryPageAfterASwitch_data() { everyTextFitsItsWidgetOnEveryPage_data(); }

  // Widgets sized to their English texts on first showing widen to the
  // new ones.
  void everyTextFitsItsWidgetOnEveryPageAfterASwitch() { checkEveryTextFits(true); }

  void everyTextFitsItsWidgetOnEveryPage() { checkEveryTextFits(false); }

  // Alt and a letter opens one entry of a menu in every language.
  void everyMenuEntryHasALetterOfItsOwn_data() { everyTextFitsItsWidgetOnEveryPage_data(); }

  void everyMenuEntryHasALetterOfItsOwn() {
    QFETCH(QString, language);
    ApplyLanguage(language);
    QVERIFY(openWindow());
    for (const QAction* menu : window_->menuBar()->actions()) {
      // The list starts anew for each menu, so the same letter may serve in two menus but not
      // twice in one. Every action in the menu bar has to carry a menu, as its entries are read
      // without a check.
      QStringList owners;
      for (const QAction* entry : menu->menu()->actions()) {
        if (entry->isSeparator() || entry->isCheckable()) continue;  // languages go by their names
        // "&Save" gives "Alt+S", and so would "Clo&se", as the letter's case does not count. A
        // text with no marked letter gives an empty key, which the next check refuses.
        const QString key = QKeySequence::mnemonic(entry->text()).toString();
        QVERIFY2(!key.isEmpty(), qPrintable(entry->text()));
        QVERIFY2(!owners.contains(key), qPrintable(menu->text() + ": " + entry->text()));
        owners << key;
      }
    }
  }

  // Inputs and tables are read before the switch and compared after it. The copies must be taken
  // while the window is still in its first language, and must not be read again later, or each
  // comparison would hold the new state against itself.
  void switchingLanguageKeepsTheInputsAndRetranslatesTheLabels() {
    QVERIFY(openWindow());
    WorkbenchPage* plans = window_->plansPage();
    auto* lower = Named<QLineEdit>(plans, "lower");
    retype(lower, QStringLiteral("62.5"));
    const QTableView* plansView = Named<QTableView>(plans, "plans");
    const std::vector<QStringList> plansShown = CellTexts(*plansView->model());
    // Two empty tables would compare equal after the switch, so there must be rows to begin with.
    QVERIFY(!plansShown.empty());
    auto* gap = Named<QDoubleSpinBox>(window_->rulesPage(), "gap");
    gap->setValue(12.5);
    openSurvey();
    const int areas = window_->surveyPage()->table().rowCount();
    QCOMPARE(areas, 2);
    QVERIFY(openRecords());
    RecordsPage* records = window_->recordsPage();
    const std::vector<QStringList> tabulated = CellTexts(records->table());
    const std::string indicators = records->indicatorsText();
    records->indicators()->selectIndicator(1);

    choose("language-fr");
    QCOMPARE(lower->text(), QStringLiteral("62.5"));
    // French sets a no-break space before the colon. LabelOf returns the text unchanged, so both
    // that space and the "&" belong to the expected label.
    QCOMPARE(LabelOf(lower), QStringLiteral("Seuil &inférieur (%)\u00a0:"));
    QCOMPARE(pages()->tabText(0), QStringLiteral("Plans"));
    QCOMPARE(pages()->tabText(2), QStringLiteral("Courbe d'efficacité"));
    QCOMPARE(plansView->model()->headerData(3, Qt::Horizontal).toString(),
             QStringLiteral("Risque supérieur (%)"));
    // Only the headings of this table change with the language; its cells have to read the same.
    QCOMPARE(CellTexts(*plansView->model()), plansShown);
    QCOMPARE(window_->surveyPage()->table().rowCount(), areas);
    QCOMPARE(window_->surveyPage()->table().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Zone"));
    QCOMPARE(pages()->tabText(4), QStringLiteral("Fiches d'enquête"));
    // The counts stay; the three classes' initials are the French ones.
    std::vector<QStringList> frenchCells = tabulated;
    // The patterns want a space before the letter and the end of the text after it, so an L or H
    // inside a name stays. A cell that ends in " L" then ends in " F". The moderate class is M in
    // both languages and needs no replacement.
    for (QStringList& row : frenchCells)
      for (QString& cell : row)
        cell.replace(QRegularExpression(QStringLiteral(" L$")), QStringLiteral(" F"))
            .replace(QRegularExpression(QStringLiteral(" H$")), QStringLiteral(" É"));
    QCOMPARE(CellTexts(records->table()), frenchCells);
    QCOMPARE(records->table().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Zone"));
    QCOMPARE(records->indicatorsText(), indicators);
    QCOMPARE(LabelOf(Named<QComboBox>(records, "areaColumn")), QStringLiteral("Colonne des &zones\u00a0:"));
    QCOMPARE(Named<QLabel>(records, "source")->text(), QStringLiteral("Fiches\u00a0: example-records.csv"));
    QVERIFY2(Named<QLabel>(records, "overall")->text().startsWith(QStringLiteral("Measles\u00a0: 2 zones, ")),
             qPrintable(Named<QLabel>(records, "overall")->text()));
    // A figure's percent sign after a no-break space, as the French texts write it.
    QVERIFY2(
        Named<QLabel>(records, "overall")->text().contains(QStringLiteral(",00\u00a0%")) &&
            !Named<QLabel>(records, "overall")->text().contains(QRegularExpression(QStringLiteral("\\d %"))),
        qPrintable(Named<QLabel>(records, "overall")->text()));
    // The answers of the indicator selected, their kinds kept.
    const auto* answers = Named<QTableWidget>(records, "answers");
    QCOMPARE(answers->horizontalHeaderItem(0)->text(), QStringLiteral("Réponse"));
    QCOMPARE(qobject_cast<const QComboBox*>(answers->cellWidget(0, 2))->currentText(),
             QStringLiteral("positive"));
    // Numbers follow the language: a decimal comma in French.
    QCOMPARE(gap->value(), 12.5);
    // The value is compared as a number and the text as it is shown, since 12.5 has to stay the
    // same while its writing changes.
    QCOMPARE(gap->text(), QStringLiteral("12,50 %"));
    QCOMPARE(QSettings().value(QStringLiteral("window/language")).toString(), QStringLiteral("fr"));
    QVERIFY(Named<QAction>(window_.get(), "language-fr")->isChecked());
    // Longer headings are fitted as they come, though the tables keep their shape.
    for (int index = 0; index < pages()->count(); ++index) {
      pages()->setCurrentIndex(index);
      QCoreApplication::processEvents();
      const QStringList clipped = ClippedTexts(pages()->widget(index));
      QVERIFY2(clipped.isEmpty(), qPrintable(pages()->tabText(index) + ": clipped " + clipped.join("; ")));
    }

    // The way back is tried too: the label has to be English again with the typed 62.5 still in
    // place, so a page that can be retranslated only once does not pass.
    choose("language-system");
    QCOMPARE(LabelOf(lower), QStringLiteral("&Lower standard (%):"));
    QCOMPARE(lower->text(), QStringLiteral("62.5"));
    QCOMPARE(QSettings().value(QStringLiteral("window/language")).toString(), QString());
  }

  // The three classes' initials follow the language, in the cells and in
  // the legend beneath them; English keeps the command line's.
  void theThreeClassesMarksAreTheLanguagesInitials_data() {
    QTest::addColumn<QString>("language");
    // The marks stand in the order low, moderate, high, and the test reads them by that position.
    // Spanish and Portuguese share theirs, so only the legend tells those two rows apart.
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("legend");
    QTest::newRow("English") << "en" << QStringList{"L", "M", "H"} << "L low, M moderate or H high";
    QTest::newRow("French") << "fr" << QStringList{"F", "M", "É"} << "F faible, M moyenne ou É élevée";
    QTest::newRow("Spanish") << "es" << QStringList{"B", "M", "A"} << "B baja, M moderada o A alta";
    QTest::newRow("Portuguese") << "pt" << QStringList{"B", "M", "A"} << "B baixa, M moderada ou A alta";
  }

  void theThreeClassesMarksAreTheLanguagesInitials() {
    QFETCH(QString, language);
    QFETCH(QStringList, marks);
    QFETCH(QString, legend);
    QVERIFY(openWindow());
    QVERIFY(openRecords());
    // The switch comes after the records are tabulated, so cells already on screen have to take
    // the new marks.
    choose(qPrintable(QStringLiteral("language-") + language));
    RecordsPage* records = window_->recordsPage();
    // openRecords has made sure that there is a value to dereference.
    const TTabulation& tabulation = *records->tabulation();
    const TClassMarks shown{
        .Low = marks[0].toStdString(), .Moderate = marks[1].toStdString(), .High = marks[2].toStdString()};
    // The example's second indicator has three classes.
    QCOMPARE(tabulation.Indicators[1].Classes, 3);
    // Column 0 holds the area, so an indicator's cells are one column to the right of its index:
    // indicator 1 is in column 2. The expected text is built by TabulationCellText from the same
    // figures and this language's marks.
    for (std::size_t area = 0; area < tabulation.Areas.size(); ++area)
      QCOMPARE(records->table().index(static_cast<int>(area), 2).data().toString(),
               QString::fromStdString(
                   TabulationCellText(tabulation.Areas[area], tabulation.Cell(area, 1), shown)));
    // The lines are joined, so the legend may be any part of any line; it need not be a line of
    // its own.
    QVERIFY2(records->closing().join(u'\n').contains(legend), qPrintable(records->closing().join(u'\n')));
  }

  void theRecordsPagesFaultIsWordedAgainInTheNewLanguage() {
    QVERIFY(openWindow());
    RecordsPage* records = window_->recordsPage();
    window_->showPage(records);
    // An empty result means the file was read, so the fault compared next is about the missing
    // indicators and not about the file.
    QCOMPARE(window_->openSurvey(kDocs + "/example-records.csv"), QString());
    QCOMPARE(records->fault(),
             QStringLiteral("Add an indicator, or load an indicators file, to tabulate the records."));
    choose("language-fr");
    const QString french = QStringLiteral(
        "Ajoutez un indicateur, ou chargez un fichier d'indicateurs, pour tabuler les fiches.");
    // Nothing is loaded or typed between the two readings, so the new wording can come only from
    // the switch. The page and the window's status line have to agree on it.
    QCOMPARE(records->fault(), french);
    QCOMPARE(status(), french);
  }

  // Texts set by what the user did, not by the page: each is worded again
  // on a switch, as the window would word it had it started in French.
  void aTextSetLaterIsWordedAgainOnASwitch_data() {
    // The action picks the branch taken in the test and the place where the text is read; it is
    // not shown to anyone.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("french");
    QTest::newRow("a saved file's status line") << "save"
                                                << "plans.csv enregistré";
    QTest::newRow("rows pasted on the survey page") << "paste"
                                                    << "Lignes collées";
    QTest::newRow("a records file refused") << "refuse"
                                            << "bad.csv n'a pas été lu\u00a0: Ligne 1, colonne 1\u00a0: un "
                                               "champ entre guillemets n'est jamais fermé";
  }

  void aTextSetLaterIsWordedAgainOnASwitch() {
    QFETCH(QString, action);
    QFETCH(QString, french);
    QVERIFY(openWindow());
    const QTemporaryDir folder;
    // Reads the text afresh on each call, as it is needed before and after the switch. The three
    // actions leave theirs in different places: the status bar's message, the survey page's source
    // and the status label.
    const auto shown = [&] {
      if (action == "save") return window_->statusBar()->currentMessage();
      if (action == "paste") return window_->surveyPage()->source();
      return status();
    };
    if (action == "save") {
      QCOMPARE(window_->exportCsv(folder.filePath(QStringLiteral("plans.csv"))), QString());
    } else if (action == "paste") {
      QApplication::clipboard()->setText(QString::fromLatin1(kSurvey));
      // pasteTable is told no page, so the survey page is brought to the front before it is
      // called.
      window_->showPage(window_->surveyPage());
      window_->pasteTable();
    } else {
      window_->showPage(window_->recordsPage());
      window_->recordsPage()->loadTable("\"unclosed", QStringLiteral("bad.csv"));
    }
    // The text must be there before the switch. Otherwise one that first appeared because of the
    // switch would pass as one worded again.
    QVERIFY(!shown().isEmpty());
    choose("language-fr");
    QCOMPARE(shown(), french);
  }

  // The place and what is wrong there, both in the language, with the
  // file's own text quoted as it stands.
  // A missing column's wording lists the file's columns in every language.
  void aFileFaultIsWordedWholeInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("shown");
    const QString notWhole = QStringLiteral("area,n,positives\nA,19,3\nB,abc,3\n");
    const QString noPositives = QStringLiteral("area,n\nA,19\n");
    QTest::newRow("French") << "fr" << notWhole
                            << QStringLiteral(
                                   "comptes.csv n'a pas été lu : Ligne 3, colonne 2 : la valeur « abc » "
                                   "de la colonne n n'est pas un nombre entier");
    QTest::newRow("English") << "en" << notWhole
                             << QStringLiteral(
                                    "comptes.csv was not read: Line 3, column 2: n \"abc\" is not a whole "
                                    "number");
    QTest::newRow("French missing column")
        << "fr" << noPositives
        << QStringLiteral(
               "comptes.csv n'a pas été lu : Ligne 1 : l'en-tête n'a pas de colonne « positives » "
               "(colonnes présentes : \"area\", \"n\")");
    QTest::newRow("English missing column")
        << "en" << noPositives
        << QStringLiteral(
               "comptes.csv was not read: Line 1: the header has no column \"positives\" (its columns are "
               "\"area\", \"n\")");
  }

  void aFileFaultIsWordedWholeInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, table);
    QFETCH(QString, shown);
    // QString::arg warns when a text has no place marker for its argument. A translation that lost
    // one fails here even if the rest of its wording is right.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QString::arg")));
    ApplyLanguage(language);
    QVERIFY(openWindow());
    window_->showPage(window_->surveyPage());
    window_->surveyPage()->loadTable(table.toStdString(), QStringLiteral("comptes.csv"));
    // No-break spaces are turned into plain ones, so the expected texts in the rows can be written
    // with plain spaces throughout.
    QCOMPARE(status().replace(QChar(0xa0), QLatin1Char(' ')), shown);
  }

  // A grid cell shows the manuals' rule r first, and each page that shows
  // rules says once, in words, which number is the threshold: on screen
  // and on paper.
  void theRuleReadsAsTheManualsRuleWithItsSentence_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("English") << "en"
                             << QStringLiteral(
                                    "An area is classified above when at least r = d + 1 of its n sampled "
                                    "cases are positive (the decision rule r of field manuals); with d or "
                                    "fewer it is below.");
    QTest::newRow("French") << "fr"
                            << QStringLiteral(
                                   "Une zone est classée au-dessus lorsqu'au moins r = d + 1 de ses n cas "
                                   "échantillonnés sont positifs (la règle de décision r des manuels de "
                                   "terrain)\u00a0; avec d ou moins, elle est en dessous.");
  }

  void theRuleReadsAsTheManualsRuleWithItsSentence() {
    QFETCH(QString, language);
    QFETCH(QString, sentence);
    ApplyLanguage(language);
    QVERIFY(openWindow());
    // The index below counts rows from n = 12 and columns from 10 % in steps of 5, so n = 19 is
    // row 7 and 80 % is column 14. There d is 12, and r = d + 1 gives the 13 shown first.
    RulesPage* rules = window_->rulesPage();
    // n = 19 at 80 %, the manuals' "decision rule 13".
    QCOMPARE(rules->table().index(19 - 12, (80 - 10) / 5).data().toString(), QStringLiteral("13 (d 12)"));
    // This label may go on after the sentence, so only its first line is compared. The survey
    // page's label further down must hold the sentence and nothing more.
    QCOMPARE(Named<QLabel>(rules, "reading")->text().section(u'\n', 0, 0), sentence);
    QVERIFY(rules->heading().contains(sentence));
    openSurvey();
    QCOMPARE(Named<QLabel>(window_->surveyPage(), "reading")->text(), sentence);
    QVERIFY(window_->surveyPage()->heading().contains(sentence));
    QVERIFY(openRecords());
    // The line break is part of what is looked for: the sentence has to fill the first line, with
    // more text beneath it.
    QVERIFY(Named<QLabel>(window_->recordsPage(), "marks")->text().startsWith(sentence + u'\n'));
    QVERIFY(window_->recordsPage()->closing().contains(sentence));
  }

  void theLanguageChosenIsTheNextStartsToo() {
    QVERIFY(openWindow());
    choose("language-es");
    // Ends the first run and checks it for unexpected boxes. The second window is left to cleanup.
    QVERIFY(closeWindow());
    // Stands in for the next start, with the saved language applied before the window is built.
    // The window must then be opened without clearing the settings, or the choice under test would
    // be wiped out.
    ApplyLanguage(SavedLanguage());
    QVERIFY(openWindow(false));
    QCOMPARE(pages()->tabText(1), QStringLiteral("Reglas de decisión"));
    QVERIFY(Named<QAction>(window_.get(), "language-es")->isChecked());
  }

  // Where Debian's qt6-translations-l10n is missing, the buttons stay English.
  void qtsOwnButtonsSpeakTheLanguageWhereItsTranslationsAreInstalled() {
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_fr.qm")))
      QSKIP("Qt's French translation is not installed");
    ApplyLanguage(QStringLiteral("fr"));
    // The box is made after the language is applied, so its button gets its text in French from
    // the start and no switch is involved.
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // The button's text may carry a mnemonic mark, which Plain takes out before the comparison.
    QCOMPARE(Plain(buttons.button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Annuler"));
  }

  void theCoresRefusalsAreWordedInTheLanguage_data() {
    // The page is a tab's index: 0 for the plans, 1 for the decision rules.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Groups the digits of the upper limit as French does, so the separator comes from Qt's locale
    // data and is not written into the expected text.
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("a standard that is no number") << 0 << "upper"
                                                  << "abc"
                                                  << "Indiquez un nombre (%) pour le seuil supérieur.";
    // Only the upper field is typed into. The 20 is refused against the lower standard that a
    // window with cleared settings starts with.
    QTest::newRow("the upper standard below the lower")
        << 0 << "upper"
        << "20"
        << "Le seuil supérieur ne peut pas être inférieur au seuil "
           "inférieur.";
    // The smallest population a grid allows is its largest n.
    QTest::newRow("a population below the largest n")
        << 1 << "population"
        << "25"
        << QStringLiteral("La taille de la population doit être un nombre entier de 30 à %1.")
               .arg(french.toString(10'000'000));
  }

  void theCoresRefusalsAreWordedInTheLanguage() {
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ApplyLanguage(QStringLiteral("fr"));
    QVERIFY(openWindow());
    pages()->setCurrentIndex(page);
    auto* input = Named<QLineEdit>(pages()->widget(page), qPrintable(field));
    // Typing alone has to bring the refusal, as no button is pressed. The field passes through "2"
    // on its way to "25", and what is compared is the message left after the last key.
    retype(input, typed);
    QCOMPARE(status(), message);
    QCOMPARE(input->toolTip(), message);
  }
};

// The test class is defined in this source file and not in a header, so moc's output is included
// after it, where the class is complete.
LQAS_WORKBENCH_TEST_MAIN(WorkbenchLanguageTest)
#include "workbench_language_test.moc"
