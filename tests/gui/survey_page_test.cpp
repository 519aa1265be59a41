// SPDX-License-Identifier: MIT
// The survey page: a clean file is classified as the core classifies it;
// a faulty one lists its line and replaces nothing; rows pasted from a
// spreadsheet read like a file.

#include "workbench/survey_page.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>

#include "report/classification_report.h"
#include "requests/sleac_calculation.h"
#include "workbench/criteria_fields.h"
#include "workbench/field_marks.h"
#include "workbench/locale_numbers.h"
#include "workbench/result_table_model.h"
#include "workbench/sleac_panel.h"
#include "workbench_fixture.h"
#include "workbench_test_runner.h"

using namespace lqas;

namespace {

const char kSurvey[] =
    "area,n,positives,population\n"
    "North,19,15,4200\n"
    "South,19,11,3900\n"
    "Hill,12,10,900\n"
    "Central,30,24,12000\n";

// The fault is a word where a count belongs, in the third column of the third line. The tests look
// for exactly that place.
const char kFaultyLineThree[] =
    "area,n,positives\n"
    "North,19,15\n"
    "South,19,twenty\n";

// Hill has no cases to find: its case finding has no class.
const char kSleac[] =
    "area,cases_in,cases_out,rec_in\n"
    "North,12,4,30\n"
    "South,3,9,5\n"
    "Hill,0,0,2\n";

// The default levels, 20 and 50, have to be those the SLEAC fields start with, as most callers
// type none. With overall set, the report also takes in the areas together. std::get throws if the
// core refuses the input.
TSleacCalculation ExpectedSleac(bool overall, const char* lower = "20", const char* upper = "50") {
  return std::get<TSleacCalculation>(CalculateSleac(
      {.Standards = {.LowerStandard = lower, .UpperStandard = upper}, .Table = kSleac, .Overall = overall}));
}

// The defaults of 50, 80 and the balanced rule stand for the page's own starting values, so a test
// that types nothing can compare with them. The table is passed as text, without the file reading
// under test.
TClassification Expected(const char* table, const char* lower = "50", const char* upper = "80",
                         TRuleConvention convention = TRuleConvention::Balanced) {
  return std::get<TClassification>(
      ClassifySurvey({.Standards = {.LowerStandard = lower, .UpperStandard = upper},
                      .Table = table,
                      .Convention = convention}));
}

}  // namespace

// Tests feed the page through files, the clipboard or a drop and compare what it shows with the
// core's answer for the same text. Many first open a good survey, then give something faulty or
// cancelled and check that the earlier areas are still there. The window is new for each row, but
// the temporary folder belongs to the test object and lasts for the whole run, so file names are
// reused and overwritten.
class SurveyPageTest : public QObject, public WorkbenchFixture {
  Q_OBJECT

  QTemporaryDir folder_;

  SurveyPage* page() const { return window_->surveyPage(); }

  // The file is closed when the function returns, so its bytes are written out before a test opens
  // the path. An existing file of that name is emptied first. If it cannot be opened the path
  // comes back empty. The text ends at its first zero byte.
  QString writeFile(const char* name, const char* text) {
    const QString path = folder_.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(text);
    return path;
  }

  // A failed QCOMPARE in here returns from this helper and not from the test that called it. The
  // failure is recorded, but the caller goes on with its next line.
  void compareWith(const TClassification& expected) {
    const QAbstractItemModel& table = page()->table();
    QCOMPARE(
        TabSeparated(table).section(u'\n', 0, 0),
        QStringLiteral(
            "Area\tn\tPositives\tClass\td\tr = d + 1\tUpper risk (%)\tLower risk (%)\tPopulation\tLine"));
    QCOMPARE(table.rowCount(), static_cast<int>(expected.Areas.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
      const TClassifiedArea& area = expected.Areas[row];
      const TRuleChoice& rule = area.Decision.Rule;
      const bool ruled = rule.DecisionRule.has_value();
      // The star marks a rule whose risks are outside the error levels. An area without a rule
      // gets no star, since its d and r already read "none"; it is told apart by the flag checked
      // below.
      const QString verdict =
          QString::fromLatin1(AreaClassName(area.Decision.Class)) + (rule.Within || !ruled ? "" : " *");
      const QStringList cells = {QString::fromStdString(area.Area.Name),
                                 QString::number(area.Area.SampleSize),
                                 QString::number(area.Area.Positives),
                                 verdict,
                                 ruled ? QString::number(*rule.DecisionRule) : "none",
                                 ruled ? QString::number(*rule.DecisionRule + 1) : "none",
                                 ruled ? QString::number(rule.UpperRisk) : "-",
                                 ruled ? QString::number(rule.LowerRisk) : "-",
                                 area.PopulationSize ? LocaleWholeNumber(*area.PopulationSize) : "unknown",
                                 QString::number(area.Area.Line)};
      QCOMPARE(CellTexts(table)[row], cells);
      // An area without a rule is flagged from its class to its risks.
      for (int column = 3; column <= 7; ++column)
        if (!ruled) QVERIFY(table.index(row, column).data(kFlaggedRole).toBool());
    }
    // The plural is written out, so this helper suits tables of two areas or more. A single area
    // reads "1 area: " and has a test of its own.
    QCOMPARE(Named<QLabel>(page(), "overall")
                 ->text()
                 .startsWith(QStringLiteral("%1 areas: ").arg(expected.Areas.size())),
             true);
    QVERIFY(Named<QLabel>(page(), "overall")->text().contains(LocalePercent(expected.Overall.Coverage)));
  }

 private slots:
  // The survey page is not brought forward here, so tests can check that opening or dropping a
  // file switches to it. Those that measure or paste show it themselves.
  void init() { QVERIFY(openWindow()); }
  void cleanup() { QVERIFY2(closeWindow(), "an unexpected modal box"); }

  void aCleanFileIsClassifiedAsTheCoreClassifiesIt() {
    // An empty return says the file could be read, not that its table was good. Faults in the
    // contents show in the list on the page.
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", kSurvey)), QString());
    QCOMPARE(window_->currentPage(), page());
    compareWith(Expected(kSurvey));
    QVERIFY(!Named<QListWidget>(page(), "faults")->isVisible());
    // New standards classify the same areas again.
    retype(Named<QLineEdit>(page(), "lower"), "60");
    // The file is not opened again. The page has to keep the areas it read and classify them with
    // 60 in place of 50.
    compareWith(Expected(kSurvey, "60"));
  }

  // A table too large to classify between two keys is classified off the
  // window's thread: a change meanwhile drops it for the classification of
  // the new inputs, and a cancel keeps the areas shown, out of date.
  void aLargeTableIsClassifiedInTheBackground_data() { addBackgroundJobRows(); }

  void aLargeTableIsClassifiedInTheBackground() {
    QFETCH(bool, changedMeanwhile);
    QFETCH(bool, cancelled);
    // A small survey goes in first, so there is a known set of areas for a cancel to fall back to.
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", kSurvey)), QString());
    QByteArray large("area,n,positives\n");
    // Grows the table until it reaches the size from which the page works in the background, so
    // the test follows a change of that limit. n runs from 10 to 99 and positives from 0 to 9,
    // which keeps positives below n: area 95 gets n = 15 and 5 positives.
    for (int area = 0; large.size() < SurveyPage::kBackgroundBytes; ++area)
      large += "Area " + QByteArray::number(area) + "," + QByteArray::number(10 + area % 90) + "," +
               QByteArray::number(area % 10) + "\n";
    QCOMPARE(window_->openSurvey(writeFile("large.csv", large.constData())), QString());
    QVERIFY(page()->busy());
    const char* lower = "50";
    if (changedMeanwhile) {
      // Typed while the job runs. The expected classification below uses the same level, so a
      // result of the dropped job would not match.
      retype(Named<QLineEdit>(page(), "lower"), "60");
      lower = "60";
      QVERIFY(page()->busy());
    }
    if (cancelled) {
      Named<QPushButton>(page(), "cancel")->click();
      QVERIFY(!page()->busy());
      QVERIFY2(status().contains(QStringLiteral("cancelled")), qPrintable(status()));
      // Lets a result that was already on its way arrive before the areas are compared. Otherwise
      // one that slipped in after the cancel would be missed.
      QCoreApplication::processEvents();
      // The kept areas are those of the small survey at a lower level of 50.
      compareWith(Expected(kSurvey));
      return;
    }
    // Runs the event loop while waiting, so the finished job can hand over its result. Twenty
    // seconds is the limit, not the expected time.
    QTRY_VERIFY_WITH_TIMEOUT(!page()->busy(), 20000);
    QCOMPARE(status(), QString());
    const TClassification expected = Expected(large.constData(), lower);
    QCOMPARE(page()->table().rowCount(), static_cast<int>(expected.Areas.size()));
    // Compares the whole export in one step, as going cell by cell through a table this long would
    // be slow. It needs the spreadsheet form of the CSV, the one the page gives.
    QCOMPARE(page()->csv(), FormatClassificationCsv(ClassificationRows(expected), TCsvFor::Spreadsheets));
  }

  void theChoiceOfRuleClassifiesAsTheCoreDoes_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::newRow("balanced") << "balanced"
                              << "50"
                              << "80";
    QTest::newRow("as field tables") << "table"
                                     << "50"
                                     << "80";
    // Only n = 30 keeps the upper risk at 10 % within 10 %.
    QTest::newRow("as field tables, areas without a rule") << "table"
                                                           << "5"
                                                           << "10";
  }

  void theChoiceOfRuleClassifiesAsTheCoreDoes() {
    QFETCH(QString, choice);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QComboBox* box = Named<QComboBox>(page(), "convention");
    box->setCurrentIndex(box->findData(choice));
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", kSurvey)), QString());
    // In the last row the upper level becomes 10 while the lower is still 50, a pair in the wrong
    // order. The status is therefore read after both are typed.
    retype(Named<QLineEdit>(page(), "upper"), upper);
    retype(Named<QLineEdit>(page(), "lower"), lower);
    QCOMPARE(status(), QString());
    const TRuleConvention convention = choice == "table" ? TRuleConvention::Table : TRuleConvention::Balanced;
    const TClassification expected = Expected(kSurvey, qPrintable(lower), qPrintable(upper), convention);
    compareWith(expected);
    // Works out from the core's result whether any area lacks a rule. The summary must then
    // mention it, and must not when all areas have one.
    const bool unruled =
        std::any_of(expected.Areas.begin(), expected.Areas.end(),
                    [](const TClassifiedArea& area) { return !area.Decision.Rule.DecisionRule; });
    QCOMPARE(Named<QLabel>(page(), "overall")->text().contains("without a rule"), unruled);
    QVERIFY(page()->heading().join(u'\n').contains(
        convention == TRuleConvention::Table ? "as printed field tables" : "smallest sum of risks"));
  }

  void theChoiceOfRuleComesBackNextTime() {
    QComboBox* box = Named<QComboBox>(page(), "convention");
    box->setCurrentIndex(box->findData("table"));
    QVERIFY(closeWindow());
    QVERIFY(openWindow(false));
    QCOMPARE(Named<QComboBox>(page(), "convention")->currentData().toString(), QStringLiteral("table"));
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", kSurvey)), QString());
    // Checks the effect besides the box: a restored choice that was shown but not used for
    // classifying would pass the line above and fail here.
    compareWith(Expected(kSurvey, "50", "80", TRuleConvention::Table));
  }

  // As `lqas classify --lower 50 --upper 80 --classes=3` classifies the
  // table: its thresholds, risks and class.
  void threeClassesClassifyAsTheCommandLineDoes() {
    QComboBox* classes = Named<QComboBox>(page(), "classes");
    // The items hold whole numbers as data, so the search is for 3 and not for the text "3".
    classes->setCurrentIndex(classes->findData(3));
    QCOMPARE(window_->openSurvey(writeFile("three.csv",
                                           "area,n,positives\n"
                                           "Lowland,19,5\n"
                                           "Midland,19,12\n"
                                           "Highland,19,18\n")),
             QString());
    const QAbstractItemModel& table = page()->table();
    QCOMPARE(
        TabSeparated(table).section(u'\n', 0, 0),
        QStringLiteral(
            "Area\tn\tPositives\tClass\td low\td high\tUpper risk (%)\tLower risk (%)\tPopulation\tLine"));
    // All three areas have n = 19 and so share the thresholds 9 and 15. 5 positives lie under
    // both, 12 between them and 18 above both, one area for each class. These values are written
    // out, not taken from the core.
    const std::vector<QStringList> expected = {
        {"Lowland", "19", "5", "low", "9", "15", "0", "0", "unknown", "2"},
        {"Midland", "19", "12", "moderate", "9", "15", "0", "0", "unknown", "3"},
        {"Highland", "19", "18", "high", "9", "15", "0", "0", "unknown", "4"}};
    QCOMPARE(CellTexts(table), expected);
    QVERIFY2(Named<QLabel>(page(), "overall")
                 ->text()
                 .startsWith(QStringLiteral("3 areas: 1 low, 1 moderate, 1 high.")),
             qPrintable(Named<QLabel>(page(), "overall")->text()));
    QVERIFY(page()->heading().contains(QStringLiteral("Classes: Three: low, moderate or high")));
    // Back to two classes, the same table is classified by the rule.
    classes->setCurrentIndex(classes->findData(2));
    // Midland has 12 of 19 positives. At 50 and 80 % the rule for n = 19 is d = 12, which 12 does
    // not exceed, so the moderate area of before now reads "below".
    QCOMPARE(CellTexts(table)[1][3], QStringLiteral("below"));
  }

  void theClassesComeBackNextTime() {
    QComboBox* classes = Named<QComboBox>(page(), "classes");
    classes->setCurrentIndex(classes->findData(3));
    QVERIFY(closeWindow());
    QVERIFY(openWindow(false));
    QCOMPARE(Named<QComboBox>(page(), "classes")->currentData().toInt(), 3);
  }

  // The page is shown before the file is opened, so the column widths are judged on a table that
  // has been laid out. The width asked for is the header's own size hint.
  void everyColumnIsAsWideAsItsHeadingAtTheDefaultSize() {
    window_->showPage(page());
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", kSurvey)), QString());
    QTableView* view = Named<QTableView>(page(), "areas");
    for (int column = 0; column < page()->table().columnCount(); ++column)
      QVERIFY2(view->columnWidth(column) >= view->horizontalHeader()->sectionSizeHint(column),
               qPrintable(page()->table().headerData(column, Qt::Horizontal).toString()));
  }

  // The whole of every column, the last too, without scrolling sideways,
  // in a table long enough to scroll down.
  void everyColumnIsInViewAtTheDefaultSize() {
    window_->showPage(page());
    QByteArray survey = "area,n,positives,population\n";
    // With 200 rows the vertical scroll bar takes its share of the width, which leaves less room
    // for the columns than a short table would.
    for (int i = 0; i < 200; ++i) survey += QByteArray("Central district,30,24,12000\n");
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", survey)), QString());
    QTableView* view = Named<QTableView>(page(), "areas");
    // Lets pending layout and resize events run, so the positions below are the settled ones.
    QCoreApplication::processEvents();
    const int columns = page()->table().columnCount();
    for (int column = 0; column < columns; ++column) {
      const int right = view->columnViewportPosition(column) + view->columnWidth(column);
      // A column is in view when its left edge is not before 0 and its right edge not past the
      // viewport. The message gives both numbers, as the excess may be a few pixels.
      QVERIFY2(view->columnViewportPosition(column) >= 0 && right <= view->viewport()->width(),
               qPrintable(QStringLiteral("%1 ends at %2 of %3")
                              .arg(page()->table().headerData(column, Qt::Horizontal).toString())
                              .arg(right)
                              .arg(view->viewport()->width())));
    }
    QVERIFY(!view->horizontalScrollBar()->isVisible());
  }

  void theCountOfAreasTakesItsPluralForm_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("start");
    // At the default levels n = 19 needs 13 positives to be above, so 15 is above and 2 is below.
    // The single area must also print the zero count.
    QTest::newRow("one area") << QByteArray("area,n,positives\nNorth,19,15\n") << "1 area: 1 above, 0 below";
    QTest::newRow("two areas") << QByteArray("area,n,positives\nNorth,19,15\nSouth,19,2\n")
                               << "2 areas: 1 above, 1 below";
  }

  void theCountOfAreasTakesItsPluralForm() {
    QFETCH(QByteArray, table);
    QFETCH(QString, start);
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", table.constData())), QString());
    const QString overall = Named<QLabel>(page(), "overall")->text();
    QVERIFY2(overall.startsWith(start), qPrintable(overall));
  }

  // A device that never ends is read as `lqas classify` reads it: up to
  // its first line longer than a table's row, which the reader refuses.
  void aFaultyFileListsItsLineAndReplacesNothing_data() {
    // An empty path stands for the faulty file the test writes itself, because the temporary
    // folder's name is not known here. Other paths are opened as they are.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("listed");
    QTest::newRow("a faulty line") << ""
                                   << "faulty.csv, Line 3, column 3: ";
    QTest::newRow("a device that never ends") << "/dev/zero"
                                              << "zero, Line 1, column 1: a control character";
  }

  void aFaultyFileListsItsLineAndReplacesNothing() {
    QFETCH(QString, path);
    QFETCH(QString, listed);
    // The good survey has to be in place first, or there would be nothing to prove untouched by
    // the faulty file.
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", kSurvey)), QString());
    if (path.isEmpty()) path = writeFile("faulty.csv", kFaultyLineThree);
    // Still an empty return: the file was read, and its fault belongs in the list.
    QCOMPARE(window_->openSurvey(path), QString());
    QVERIFY(Named<QListWidget>(page(), "faults")->isVisible());
    QCOMPARE(Named<QListWidget>(page(), "faults")->count(), 1);
    QVERIFY2(Named<QListWidget>(page(), "faults")->item(0)->text().startsWith(listed),
             qPrintable(Named<QListWidget>(page(), "faults")->item(0)->text()));
    QVERIFY(status().contains(listed.section(QStringLiteral(", "), 1, 1)));
    // The source shown must go on naming the file whose areas are on the page, not the one just
    // refused.
    QCOMPARE(page()->source(), QStringLiteral("survey.csv"));
    compareWith(Expected(kSurvey));
  }

  void aMissingFileSaysSoAndReplacesNothing() {
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", kSurvey)), QString());
    // Unlike a faulty table, a file that cannot be opened is reported through the return value.
    // The areas of the earlier survey stay either way.
    QVERIFY(
        window_->openSurvey(folder_.filePath("absent.csv")).startsWith(QStringLiteral("Could not open ")));
    compareWith(Expected(kSurvey));
  }

  void rowsPastedFromASpreadsheetReadLikeAFile() {
    window_->showPage(page());
    QString tabs = QString::fromLatin1(kSurvey);
    // Spreadsheets put cells on the clipboard with tabs between them. The rows stay the same, the
    // heading included, so the line numbers also match those of the file.
    tabs.replace(u',', u'\t');
    QApplication::clipboard()->setText(tabs);
    window_->activateWindow();
    // Keyboard focus needs an active window, and activation may take some time, so the test waits
    // for it before setting the focus and sending Ctrl+V.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    Named<QTableView>(page(), "areas")->setFocus();
    QTest::keyClick(Named<QTableView>(page(), "areas"), Qt::Key_V, Qt::ControlModifier);
    compareWith(Expected(kSurvey));
    QCOMPARE(page()->source(), QStringLiteral("Pasted rows"));
  }

  void aFileDroppedOnTheWindowIsOpened() {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(writeFile("dropped.csv", kSurvey))});
    const QPoint at = window_->rect().center();
    // The events are built by hand and sent straight to the window, with no real drag behind them.
    // A real drop would follow an accepted enter event, so the acceptance is checked before the
    // drop is sent. Both events point to data, which has to outlive them.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &drop);
    QCOMPARE(window_->currentPage(), page());
    QCOMPARE(page()->source(), QStringLiteral("dropped.csv"));
    compareWith(Expected(kSurvey));
  }

  void aDefaultPopulationBelowAnAreasSampleIsMarkedAndTheResultsStay() {
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", "area,n,positives\nNorth,19,15\nSouth,30,20\n")),
             QString());
    const std::vector<QStringList> before = CellTexts(page()->table());
    Named<QLineEdit>(page(), "population")->setText("25");
    QVERIFY(IsMarkedInvalid(Named<QLineEdit>(page(), "population")));
    QVERIFY2(status().startsWith(QStringLiteral("Line 3")), qPrintable(status()));
    QCOMPARE(CellTexts(page()->table()), before);
  }

  // The mode is switched and checked before the file is opened, so its columns are read as a SLEAC
  // table and not as a survey.
  void openSleac(const char* text = kSleac) {
    Named<QComboBox>(page(), "mode")->setCurrentIndex(1);
    QVERIFY(page()->sleacMode());
    QCOMPARE(window_->openSurvey(writeFile("sleac.csv", text)), QString());
  }

  void theSleacModeClassifiesAndExportsAsTheCoreDoes() {
    openSleac();
    const TSleacCalculation expected = ExpectedSleac(false);
    const std::vector<QStringList> cells = CellTexts(page()->table());
    QCOMPARE(cells.size(), std::size_t{3});
    // North has 12 cases in and 4 out, so its case finding is 12 / 16 = 75.00 percent.
    QCOMPARE(cells[0].mid(0, 6), QStringList({"North", "12", "4", "30", "3", "75.00"}));
    for (std::size_t row = 0; row < cells.size(); ++row) {
      const TSleacClassifiedArea& area = expected.Areas[row];
      // An area class may be absent, and the page then writes "no cases". The name is a
      // string_view, which need not end in a zero byte, so the QString is built from its pointer
      // and length.
      const auto named = [](const std::optional<TAreaClass>& areaClass) {
        const std::string_view name = SleacClassName(areaClass);
        return areaClass ? QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
                         : QStringLiteral("no cases");
      };
      QCOMPARE(cells[row][6], named(area.CaseFindingClass));
      QCOMPARE(cells[row][8], named(area.TreatmentClass));
    }
    // Hill has 0 cases in and 0 out, so there is no share to work out and the cell stays blank
    // instead of showing 0.
    QCOMPARE(cells[2][5], QString());
    // The text under the table is compared with the report made with overall set, while the page's
    // report is compared further down with the one made without it. The two must not be swapped.
    QCOMPARE(Named<QPlainTextEdit>(page(), "sleacOverall")->toPlainText().toStdString(),
             ExpectedSleac(true).Report);
    QCOMPARE(window_->exportCsv(folder_.filePath("exported.csv")), QString());
    QCOMPARE(FileBytes(folder_.filePath("exported.csv")).toStdString(), expected.Csv);
    QCOMPARE(page()->report(), expected.Report);
    // 20 and 50 are exactly 30 points apart, and the warning is for less than 30, so the defaults
    // lie just outside it.
    QVERIFY(!Named<QLabel>(page(), "sleacWarnings")->isVisible());
  }

  void closeSleacStandardsAreWarnedOfInTheWindowsLanguage_data() {
    addEnglishAndFrenchRows("The standards are less than 30 points apart",
                            "Les seuils sont à moins de 30 points l'un de l'autre");
  }

  void closeSleacStandardsAreWarnedOfInTheWindowsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, translated);
    applyLanguage(language);
    openSleac();
    // With the lower level at 20 this leaves a gap of 20 points, under the 30 the warning speaks
    // of.
    retype(Named<QLineEdit>(page(), "sleacUpper"), "40");
    const QString warnings = Named<QLabel>(page(), "sleacWarnings")->text();
    QVERIFY2(warnings.startsWith(translated), qPrintable(warnings));
    // The expected report is the same in both rows: the language changes the warning on the page,
    // not the report.
    QCOMPARE(page()->report(), ExpectedSleac(false, "20", "40").Report);
  }

  // A refused factor marks its field and a faulty file lists its line;
  // either way the areas shown stay.
  void sleacFaultsLeaveTheAreasShown() {
    openSleac();
    const std::vector<QStringList> before = CellTexts(page()->table());
    retype(Named<QLineEdit>(page(), "recoveringFactor"), "0");
    QVERIFY(IsMarkedInvalid(Named<QLineEdit>(page(), "recoveringFactor")));
    QVERIFY(!status().isEmpty());
    QCOMPARE(CellTexts(page()->table()), before);
    // Puts the accepted factor back and checks that the message goes away, so the faulty file that
    // follows is tested from a page without errors.
    retype(Named<QLineEdit>(page(), "recoveringFactor"), "3");
    QCOMPARE(status(), QString());
    QCOMPARE(window_->openSurvey(writeFile("faulty.csv", "area,cases_in,cases_out,rec_in\nA,1,two,3\n")),
             QString());
    QVERIFY(Named<QListWidget>(page(), "sleacFaults")->isVisible());
    const QString listed = Named<QListWidget>(page(), "sleacFaults")->item(0)->text();
    QVERIFY2(listed.startsWith(QStringLiteral("faulty.csv, Line 2, column 3")), qPrintable(listed));
    // Still the texts taken before the refused factor, so neither of the two faults may have
    // touched the areas.
    QCOMPARE(CellTexts(page()->table()), before);
  }

  // 49.99999999 and 50 are one Single, but the thresholds come from the
  // decimals: the upper standard is below the lower, with a table or not.
  void standardsOutOfOrderOnlyInTheirDecimalsAreRefused_data() {
    // The order of the levels has to be checked even when no table is there to classify, hence a
    // row for each case.
    QTest::addColumn<bool>("withTable");
    QTest::newRow("before a table") << false;
    QTest::newRow("with a table") << true;
  }

  void standardsOutOfOrderOnlyInTheirDecimalsAreRefused() {
    QFETCH(bool, withTable);
    if (withTable)
      QCOMPARE(window_->openSurvey(writeFile("survey.csv", "area,n,positives\nA,2,1\n")), QString());
    Named<QLineEdit>(page(), "lower")->setText("50");
    // The two levels differ by 0.00000001, while neighbouring Single values near 50 are about
    // 0.000004 apart. A check on Singles would see them as equal and let the pair through.
    Named<QLineEdit>(page(), "upper")->setText("49.99999999");
    // The mark falls on the upper field, though it is the pair that is out of order. The text of
    // the refusal is read from problem() here, not from the status.
    QVERIFY(IsMarkedInvalid(Named<QLineEdit>(page(), "upper")));
    QCOMPARE(page()->problem(), QStringLiteral("Upper level may not be less than lower level."));
  }
};

// The moc file follows the class because its Q_OBJECT is in this source file, where no header
// would bring the generated code in.
LQAS_WORKBENCH_TEST_MAIN(SurveyPageTest)

#include "survey_page_test.moc"
