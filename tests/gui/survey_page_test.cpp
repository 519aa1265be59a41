// SPDX-License-Identifier: MIT
// The survey page: a clean file is classified as the core classifies it;
// a faulty one lists its line and replaces nothing; rows pasted from a
// spreadsheet read like a file.

#include "workbench/survey_page.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "workbench/criteria_fields.h"
#include "workbench/field_marks.h"
#include "workbench/locale_numbers.h"
#include "workbench/result_table_model.h"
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

const char kFaultyLineThree[] =
    "area,n,positives\n"
    "North,19,15\n"
    "South,19,twenty\n";

TClassification Expected(const char* table, const char* lower = "50") {
  return std::get<TClassification>(
      ClassifySurvey({.Standards = {.LowerStandard = lower, .UpperStandard = "80"}, .Table = table}));
}

}  // namespace

class SurveyPageTest : public QObject, public WorkbenchFixture {
  Q_OBJECT

  QTemporaryDir folder_;

  SurveyPage* page() const { return window_->surveyPage(); }

  QString writeFile(const char* name, const char* text) {
    const QString path = folder_.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(text);
    return path;
  }

  void compareWith(const TClassification& expected) {
    const QAbstractItemModel& table = page()->table();
    QCOMPARE(
        TabSeparated(table).section(u'\n', 0, 0),
        QStringLiteral(
            "Area\tn\tPositives\tClass\td\tr = d + 1\tUpper risk (%)\tLower risk (%)\tPopulation\tLine"));
    QCOMPARE(table.rowCount(), static_cast<int>(expected.Areas.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
      const TClassifiedArea& area = expected.Areas[row];
      const QString verdict =
          QString::fromLatin1(AreaClassName(area.Decision.Class)) + (area.Decision.Rule.Within ? "" : " *");
      const QStringList cells = {QString::fromStdString(area.Area.Name),
                                 QString::number(area.Area.SampleSize),
                                 QString::number(area.Area.Positives),
                                 verdict,
                                 QString::number(*area.Decision.Rule.DecisionRule),
                                 QString::number(*area.Decision.Rule.DecisionRule + 1),
                                 QString::number(area.Decision.Rule.UpperRisk),
                                 QString::number(area.Decision.Rule.LowerRisk),
                                 area.PopulationSize ? LocaleWholeNumber(*area.PopulationSize) : "unknown",
                                 QString::number(area.Area.Line)};
      QCOMPARE(CellTexts(table)[row], cells);
    }
    QCOMPARE(Named<QLabel>(page(), "overall")
                 ->text()
                 .startsWith(QStringLiteral("%1 areas: ").arg(expected.Areas.size())),
             true);
    QVERIFY(Named<QLabel>(page(), "overall")->text().contains(LocalePercent(expected.Overall.Coverage)));
  }

 private slots:
  void init() { QVERIFY(openWindow()); }
  void cleanup() { QVERIFY2(closeWindow(), "an unexpected modal box"); }

  void aCleanFileIsClassifiedAsTheCoreClassifiesIt() {
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", kSurvey)), QString());
    QCOMPARE(window_->currentPage(), page());
    compareWith(Expected(kSurvey));
    QVERIFY(!Named<QListWidget>(page(), "faults")->isVisible());
    // New standards classify the same areas again.
    retype(Named<QLineEdit>(page(), "lower"), "60");
    compareWith(Expected(kSurvey, "60"));
  }

  void aFaultyFileListsItsLineAndReplacesNothing() {
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", kSurvey)), QString());
    QCOMPARE(window_->openSurvey(writeFile("faulty.csv", kFaultyLineThree)), QString());
    QVERIFY(Named<QListWidget>(page(), "faults")->isVisible());
    QCOMPARE(Named<QListWidget>(page(), "faults")->count(), 1);
    QVERIFY2(Named<QListWidget>(page(), "faults")
                 ->item(0)
                 ->text()
                 .startsWith(QStringLiteral("faulty.csv, Line 3, column 3: ")),
             qPrintable(Named<QListWidget>(page(), "faults")->item(0)->text()));
    QVERIFY(status().contains(QStringLiteral("Line 3")));
    QCOMPARE(page()->source(), QStringLiteral("survey.csv"));
    compareWith(Expected(kSurvey));
  }

  void aMissingFileSaysSoAndReplacesNothing() {
    QCOMPARE(window_->openSurvey(writeFile("survey.csv", kSurvey)), QString());
    QVERIFY(
        window_->openSurvey(folder_.filePath("absent.csv")).startsWith(QStringLiteral("Could not open ")));
    compareWith(Expected(kSurvey));
  }

  void rowsPastedFromASpreadsheetReadLikeAFile() {
    window_->showPage(page());
    QString tabs = QString::fromLatin1(kSurvey);
    tabs.replace(u',', u'\t');
    QApplication::clipboard()->setText(tabs);
    window_->activateWindow();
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
};

LQAS_WORKBENCH_TEST_MAIN(SurveyPageTest)

#include "survey_page_test.moc"
