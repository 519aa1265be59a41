// SPDX-License-Identifier: MIT
// The survey records page: it tabulates as `lqas tabulate` does and
// exports what its writers write; its indicators file is the one the core
// reads; an answer in no list stops the tabulation until it is assigned.

#include "workbench/records_page.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <tuple>

#include "calc/domain_limits.h"
#include "input/column_answers.h"
#include "input/indicator_definitions_reader.h"
#include "report/tabulation_report.h"
#include "requests/tabulation_calculation.h"
#include "workbench/coverage_plot_widget.h"
#include "workbench/indicator_editor.h"
#include "workbench/locale_numbers.h"
#include "workbench/page_printer.h"
#include "workbench_fixture.h"
#include "workbench_test_runner.h"

using namespace lqas;

namespace {

const QString kDocs = QStringLiteral(LQAS_DOCS_DIR);

// "maybe" is in no list until a test assigns it.
const char kRecords[] =
    "area,vaccinated\n"
    "North,yes\n"
    "North,Yes \n"
    "North,no\n"
    "South,YES\n"
    "South,\n"
    "South,maybe\n";

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// What the page's definitions amount to, as the core reads them.
using TDefinitionKey = std::tuple<std::string, std::string, std::vector<std::pair<std::string, TAnswerKind>>,
                                  std::string, std::string, std::int32_t>;
std::vector<TDefinitionKey> Definitions(std::string_view text) {
  const TIndicatorReading reading = ReadIndicatorDefinitions(text);
  std::vector<TDefinitionKey> keys;
  if (!std::holds_alternative<std::vector<TIndicatorDefinition>>(reading)) return keys;
  for (const TIndicatorDefinition& definition : std::get<std::vector<TIndicatorDefinition>>(reading)) {
    std::vector<std::pair<std::string, TAnswerKind>> answers;
    for (const TListedAnswer& answer : definition.Answers) answers.emplace_back(answer.Folded, answer.Kind);
    std::sort(answers.begin(), answers.end());
    keys.emplace_back(definition.Name, definition.Column, answers, definition.LowerText, definition.UpperText,
                      definition.Classes);
  }
  return keys;
}

// Records enough to be tabulated in the background: three an area, as an
// area takes at most 99 answers.
QByteArray LargeRecords() {
  QByteArray records("area,vaccinated\n");
  for (int area = 0; records.size() < RecordsPage::kBackgroundBytes; ++area)
    for (const char* answer : {"yes", "no", "maybe"})
      records += "A" + QByteArray::number(area) + "," + answer + "\n";
  return records;
}

}  // namespace

class RecordsPageTest : public QObject, public WorkbenchFixture {
  Q_OBJECT

  QTemporaryDir folder_;

  RecordsPage* page() const { return window_->recordsPage(); }

  QString writeFile(const char* name, const QByteArray& text) {
    const QString path = folder_.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(text);
    return path;
  }

  bool openRecords(const QString& path) {
    window_->showPage(page());
    return window_->openSurvey(path).isEmpty();
  }

  // Every tabulation is the worker's: false when it did not end in time.
  bool settled() const {
    return QTest::qWaitFor([this] { return !page()->busy(); }, 20000);
  }

  // The answers table's row of an answer as shown, or -1.
  int answerRow(const QString& answer) const {
    const QTableWidget* answers = Named<QTableWidget>(page(), "answers");
    for (int row = 0; row < answers->rowCount(); ++row)
      if (answers->item(row, 0)->text() == answer) return row;
    return -1;
  }

  QComboBox* kindBox(const QString& answer) const {
    const int row = answerRow(answer);
    return row < 0 ? nullptr
                   : qobject_cast<QComboBox*>(Named<QTableWidget>(page(), "answers")->cellWidget(row, 2));
  }

  bool assign(const QString& answer, TAnswerKind kind) {
    QComboBox* box = kindBox(answer);
    if (!box) return false;
    box->setCurrentIndex(box->findData(static_cast<int>(kind)));
    return true;
  }

  // Records opened with one indicator added, on their second column.
  void openWithIndicator(const char* name, const QByteArray& records) {
    QVERIFY(openRecords(writeFile(name, records)));
    QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
  }

  // The records fixture with one indicator on its column, "yes" positive
  // and "no" negative.
  void defineVaccinated() {
    openWithIndicator("records.csv", kRecords);
    QVERIFY(assign("yes", TAnswerKind::Positive));
    QVERIFY(assign("no", TAnswerKind::Negative));
  }

  TTabulationResult expectedFor(const QByteArray& records, const std::string& indicators,
                                std::optional<QByteArray> areas = std::nullopt,
                                std::string_view areaColumn = "area") const {
    TTabulationRequest request{.Records = View(records), .Indicators = indicators, .AreaColumn = areaColumn};
    if (areas) request.Areas = View(*areas);
    return Tabulate(request);
  }

  static void compareCells(const QAbstractItemModel& table, const TTabulation& expected) {
    QCOMPARE(table.rowCount(), static_cast<int>(expected.Areas.size()));
    QCOMPARE(table.columnCount(), static_cast<int>(expected.Indicators.size()) + 1);
    for (int area = 0; area < table.rowCount(); ++area) {
      QCOMPARE(table.index(area, 0).data().toString(),
               QString::fromStdString(expected.Areas[static_cast<std::size_t>(area)].Name));
      for (std::size_t k = 0; k < expected.Indicators.size(); ++k)
        QCOMPARE(
            table.index(area, static_cast<int>(k) + 1).data().toString(),
            QString::fromStdString(TabulationCellText(expected.Areas[static_cast<std::size_t>(area)],
                                                      expected.Cell(static_cast<std::size_t>(area), k))));
    }
  }

 private slots:
  void init() { QVERIFY(openWindow()); }
  void cleanup() { QVERIFY2(closeWindow(), "an unexpected modal box"); }

  // A bad indicators file, from the command line or the page's button, is
  // said on the page as a bad records file is, never in a box; with no
  // indicators defined, it is why nothing is tabulated.
  void aRefusedIndicatorsFileIsSaidOnThePage() {
    QVERIFY(openRecords(writeFile("records.csv", kRecords)));
    page()->showIndicatorsFile(writeFile("indicators.csv", "nonsense\n"));
    QVERIFY(settled());
    QVERIFY2(status().startsWith(QStringLiteral("indicators.csv was not read: ")), qPrintable(status()));
    QCOMPARE(page()->fault(), status());
    QCOMPARE(boxes_->unexpectedCount(), 0);
    QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
    QVERIFY(settled());
    QVERIFY(!page()->fault().startsWith(QStringLiteral("indicators.csv")));
  }

  // On paper, each indicator's definition heads the sheet: which answers
  // count, and the standards.
  void theSheetNamesEachIndicatorsAnswers() {
    defineVaccinated();
    QVERIFY(assign("maybe", TAnswerKind::Excluded));
    QVERIFY(settled());
    const QString name = Named<QTableWidget>(page(), "indicators")->item(0, 0)->text();
    const QString line = page()->heading().back();
    QVERIFY2(line.startsWith(name + QStringLiteral(": column vaccinated, standards ")), qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral("; positive \"yes\"; negative \"no\"; excluded \"maybe\"")),
             qPrintable(line));
  }

  // Tab leaves the indicators for the next field; the arrows move inside.
  void tabLeavesTheIndicatorsTable() {
    defineVaccinated();
    QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
    QTableWidget* indicators = Named<QTableWidget>(page(), "indicators");
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    indicators->setFocus();
    indicators->setCurrentCell(0, 0);
    QTest::keyClick(indicators, Qt::Key_Down);
    QCOMPARE(indicators->currentRow(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QVERIFY2(focused != indicators && !indicators->isAncestorOf(focused), focused->metaObject()->className());
  }

  void theExampleFilesTabulateAndExportAsLqasTabulateDoes() {
    // Nothing tabulated has no overall coverage to export.
    QVERIFY(!Named<QPushButton>(page(), "exportOverall")->isEnabled());
    QVERIFY(openRecords(kDocs + "/example-records.csv"));
    QCOMPARE(Named<QComboBox>(page(), "areaColumn")->currentText(), QStringLiteral("Supervision area"));
    QCOMPARE(page()->loadIndicators(kDocs + "/example-indicators.csv"), QString());
    QCOMPARE(page()->openAreas(kDocs + "/example-areas.csv"), QString());
    const TTabulationResult result = expectedFor(FileBytes(kDocs + "/example-records.csv"),
                                                 FileBytes(kDocs + "/example-indicators.csv").toStdString(),
                                                 FileBytes(kDocs + "/example-areas.csv"), "Supervision area");
    QVERIFY(std::holds_alternative<TTabulation>(result));
    const TTabulation& expected = std::get<TTabulation>(result);
    QVERIFY(settled());
    QVERIFY(page()->tabulation());
    QVERIFY(Named<QPushButton>(page(), "exportOverall")->isEnabled());
    compareCells(page()->table(), expected);
    QCOMPARE(page()->csv(), FormatTabulationCsv(expected));
    QCOMPARE(window_->exportCsv(folder_.filePath("areas.csv")), QString());
    QCOMPARE(FileBytes(folder_.filePath("areas.csv")).toStdString(), FormatTabulationCsv(expected));
    QCOMPARE(page()->exportOverallCsv(folder_.filePath("overall.csv")), QString());
    QCOMPARE(FileBytes(folder_.filePath("overall.csv")).toStdString(), FormatTabulationOverallCsv(expected));
    // The area without records, and the three-class marks, read without colour.
    QCOMPARE(page()->table().index(2, 1).data().toString(), QStringLiteral("-"));
    QVERIFY(page()->closing().join(u'\n').contains(
        QStringLiteral("Bed net: 2 areas, 0 low, 1 moderate, 1 high.")));
    QCOMPARE(window_->exportPdf(folder_.filePath("sheet.pdf")), QString());
    QVERIFY(FileBytes(folder_.filePath("sheet.pdf")).startsWith("%PDF"));
  }

  // Beneath the table on paper, as on the page: the coverage lines, then
  // the chart whole within the page above its number, its frame inked.
  void theSheetCarriesTheCoverageLinesAndChartBeneathTheTable() {
    QVERIFY(openRecords(kDocs + "/example-records.csv"));
    QCOMPARE(page()->loadIndicators(kDocs + "/example-indicators.csv"), QString());
    QVERIFY(settled());
    QVERIFY(page()->tabulation());
    const QString shown = Named<QLabel>(page(), "overall")->text();
    QVERIFY(!shown.isEmpty());
    const QStringList lines = page()->closing();
    QVERIFY(lines.join(u'\n').endsWith(shown));
    QVERIFY(!page()->heading().join(u'\n').contains(shown));

    const double dpi = 150, millimetre = dpi / 25.4;
    QImage image(QSize(qRound(180 * millimetre), qRound(267 * millimetre)), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    const PrintedPage printed(*page(), image, {double(image.width()), double(image.height())});
    QCOMPARE(printed.closing(), lines);
    const TPrintedClosing place = printed.closingPlace();
    QCOMPARE(place.Page, printed.pageCount() - 1);
    const TPrintedSheet& last = printed.pages().Sheets[static_cast<std::size_t>(place.Page)];
    QCOMPARE(last.EndRow, page()->table().rowCount());
    QVERIFY(place.Top >= (last.EndRow - last.FirstRow + 1) * printed.sizes().RowHeight);
    const QRectF chart = printed.chartRect();
    QVERIFY(chart.top() > place.Top);
    const QFontMetricsF text(printed.textFont(), &image);
    QVERIFY(chart.bottom() <= printed.fit().Area.Height - text.height() * 2);
    QVERIFY(QRectF(0, 0, printed.fit().Area.Width, printed.fit().Area.Height).contains(chart));

    const double zoom = printed.plotZoom();
    const TCoveragePlotLayout layout =
        page()->coveragePlot()->layout(chart.size() / zoom, printed.plotFont());
    QCOMPARE(layout.Marks.size(), page()->tabulation()->Indicators.size());
    QPainter painter(&image);
    printed.paint(painter, place.Page);
    painter.end();
    const double scale = printed.fit().Scale;
    const int x = qRound((chart.left() + (layout.Left + layout.Width) * zoom) * scale);
    const int y = qRound((chart.top() + (layout.Top + layout.Height / 2) * zoom) * scale);
    bool inked = false;
    for (int dx = -2; dx <= 2; ++dx) inked |= qGray(image.pixel(x + dx, y)) < 128;
    QVERIFY2(inked, qPrintable(QStringLiteral("no frame at %1, %2").arg(x).arg(y)));
  }

  void aSavedIndicatorsFileIsReadBackEqualAndByTheCore() {
    QVERIFY(openRecords(kDocs + "/example-records.csv"));
    const QByteArray original = FileBytes(kDocs + "/example-indicators.csv");
    QCOMPARE(page()->loadIndicators(kDocs + "/example-indicators.csv"), QString());
    const QString saved = folder_.filePath("saved.csv");
    QCOMPARE(page()->saveIndicators(saved), QString());
    const QByteArray text = FileBytes(saved);
    QVERIFY(!Definitions(View(text)).empty());
    QCOMPARE(Definitions(View(text)), Definitions(View(original)));
    // Loaded again, the page writes the same file.
    QCOMPARE(page()->loadIndicators(saved), QString());
    QCOMPARE(QByteArray::fromStdString(page()->indicatorsText()), text);
  }

  // An answer holding "|" is marked, tabulated, saved and read back as
  // the core reads it, whichever side of it the bar stands.
  void answersWithABarAreSavedAndReadBackWhole() {
    const QByteArray records = "area,card\nNorth,yes|seen\nNorth,|no\nSouth,no|\nSouth,yes|seen\n";
    openWithIndicator("bars.csv", records);
    QVERIFY(assign("yes|seen", TAnswerKind::Positive));
    QVERIFY(assign("|no", TAnswerKind::Negative));
    QVERIFY(assign("no|", TAnswerKind::Negative));
    QVERIFY(settled());
    QCOMPARE(page()->fault(), QString());
    QVERIFY(page()->tabulation());
    QCOMPARE(page()->tabulation()->Cell(1, 0).Counts.Positives, 1);
    QCOMPARE(page()->tabulation()->Cell(1, 0).Counts.Negatives, 1);
    const QString saved = folder_.filePath("bars-indicators.csv");
    QCOMPARE(page()->saveIndicators(saved), QString());
    const std::vector<TDefinitionKey> read = Definitions(View(FileBytes(saved)));
    QCOMPARE(read.size(), std::size_t(1));
    using TKinds = std::vector<std::pair<std::string, TAnswerKind>>;
    QCOMPARE(std::get<2>(read[0]), (TKinds{{"no|", TAnswerKind::Negative},
                                           {"yes|seen", TAnswerKind::Positive},
                                           {"|no", TAnswerKind::Negative}}));
    QCOMPARE(page()->loadIndicators(saved), QString());
    QCOMPARE(QByteArray::fromStdString(page()->indicatorsText()), FileBytes(saved));
    QVERIFY(settled());
    QVERIFY(page()->tabulation());
  }

  // An answer longer than an indicators file's field is not marked: the
  // box goes back, the editor says why, and the file stays one that reads.
  void aMarkingTheIndicatorsFileCannotHoldIsNotMade() {
    const QByteArray longAnswer(static_cast<qsizetype>(kMaxIndicatorsFieldBytes) + 1, 'y');
    openWithIndicator("long.csv", "area,card\nNorth," + longAnswer + "\nNorth,no\n");
    const std::string before = page()->indicatorsText();
    const QLabel* refusal = Named<QLabel>(page(), "answerRefused");
    QVERIFY(assign(QString::fromLatin1(longAnswer), TAnswerKind::Positive));
    QCOMPARE(kindBox(QString::fromLatin1(longAnswer))->currentData().toInt(), -1);
    QCOMPARE(page()->indicatorsText(), before);
    QVERIFY(!refusal->isHidden());
    QCOMPARE(refusal->text(),
             QStringLiteral("\"yyyyyyyyyyyyyyyyyyyyyyyy…\" is not marked: the indicator Indicator 1 "
                            "would have a field longer than the 1,000 bytes an indicators file "
                            "holds."));
    QVERIFY(assign("no", TAnswerKind::Negative));
    QVERIFY(refusal->isHidden());
  }

  // The table and overall CSVs are for spreadsheets: a name that would run
  // as a formula is written after an apostrophe, the numbers as they are.
  void theExportsRunNoFormulaInASpreadsheet() {
    const QByteArray records = "area,card\n\"=HYPERLINK(\"\"http://a.example\"\",\"\"x\"\")\",yes\n-5,no\n";
    openWithIndicator("formulas.csv", records);
    QVERIFY(assign("yes", TAnswerKind::Positive));
    QVERIFY(assign("no", TAnswerKind::Negative));
    const TTabulationResult result = expectedFor(records, page()->indicatorsText());
    QVERIFY(std::holds_alternative<TTabulation>(result));
    const TTabulation& expected = std::get<TTabulation>(result);
    QVERIFY(settled());
    QCOMPARE(window_->exportCsv(folder_.filePath("table.csv")), QString());
    const std::string table = FileBytes(folder_.filePath("table.csv")).toStdString();
    QCOMPARE(table, FormatTabulationCsv(expected, TCsvFor::Spreadsheets));
    QVERIFY2(table.find("\nIndicator 1,\"'=HYPERLINK(\"\"http://a.example\"\",\"\"x\"\")\",1,1,") !=
                 std::string::npos,
             table.c_str());
    QVERIFY2(table.find("\nIndicator 1,'-5,1,0,") != std::string::npos, table.c_str());
    QCOMPARE(page()->exportOverallCsv(folder_.filePath("overall.csv")), QString());
    QCOMPARE(FileBytes(folder_.filePath("overall.csv")).toStdString(),
             FormatTabulationOverallCsv(expected, TCsvFor::Spreadsheets));
  }

  void theAnswerListFoldsSpellingsWithTheirCounts() {
    defineVaccinated();
    const QTableWidget* answers = Named<QTableWidget>(page(), "answers");
    QCOMPARE(answers->rowCount(), 4);
    const std::vector<std::tuple<QString, QString, bool>> expected = {
        {"yes", "3", true}, {"no", "1", true}, {"(blank)", "1", false}, {"maybe", "1", true}};
    for (int row = 0; row < answers->rowCount(); ++row) {
      const auto& [answer, count, changeable] = expected[static_cast<std::size_t>(row)];
      QCOMPARE(answers->item(row, 0)->text(), answer);
      QCOMPARE(answers->item(row, 1)->text(), count);
      QCOMPARE(answers->cellWidget(row, 2)->isEnabled(), changeable);
    }
    // A blank answer is always excluded.
    QCOMPARE(kindBox("(blank)")->currentData().toInt(), static_cast<int>(TAnswerKind::Excluded));
  }

  void anAnswerInNoListIsAFaultAndNothingIsTabulated() {
    defineVaccinated();
    QCOMPARE(kindBox("maybe")->currentText(), QStringLiteral("unassigned"));
    QVERIFY(settled());
    QVERIFY(!page()->tabulation());
    QCOMPARE(page()->table().rowCount(), 0);
    const QString fault = page()->fault();
    QVERIFY2(
        fault.startsWith(QStringLiteral("records.csv, line 7, column 2: the answer \"maybe\" in the column "
                                        "\"vaccinated\" ")),
        qPrintable(fault));
    QVERIFY(Named<QLabel>(page(), "fault")->isVisible());
    QCOMPARE(window_->exportCsv(folder_.filePath("none.csv")), fault);
  }

  // The area column may stand anywhere: a new indicator takes a column
  // that is neither the areas' nor taken, else one not the areas'.
  void aNewIndicatorTakesAColumnNeitherTheAreasNorTaken_data() {
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("areas first") << QByteArray("area,fed,slept\nNorth,yes,no\n")
                                 << QStringList{"fed", "slept", "fed"};
    QTest::newRow("areas between") << QByteArray("fed,area,slept\nyes,North,no\n")
                                   << QStringList{"fed", "slept", "fed"};
    QTest::newRow("areas last") << QByteArray("fed,area\nyes,North\n") << QStringList{"fed", "fed"};
    QTest::newRow("areas alone") << QByteArray("area\nNorth\n") << QStringList{""};
  }

  void aNewIndicatorTakesAColumnNeitherTheAreasNorTaken() {
    QFETCH(QByteArray, records);
    QFETCH(QStringList, columns);
    QVERIFY(openRecords(writeFile("columns.csv", records)));
    for (qsizetype k = 0; k < columns.size(); ++k)
      QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
    QStringList taken;
    for (const TWrittenIndicator& indicator : page()->indicators()->written())
      taken << QString::fromStdString(indicator.Column);
    QCOMPARE(taken, columns);
  }

  // A new indicator has no answers marked: it is marked in the editor and
  // left out, and the others' results stay shown.
  void anIncompleteIndicatorLeavesTheOthersTabulated() {
    defineVaccinated();
    QVERIFY(assign("maybe", TAnswerKind::Excluded));
    QVERIFY(settled());
    QVERIFY(page()->tabulation());
    const TTabulation before = *page()->tabulation();
    QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
    QVERIFY(settled());
    QCOMPARE(page()->fault(), QString());
    QVERIFY(Named<QTableView>(page(), "tabulation")->isVisible());
    QVERIFY(page()->tabulation());
    compareCells(page()->table(), before);
    const QLabel* note = Named<QLabel>(page(), "incomplete");
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().startsWith(QStringLiteral("Not tabulated until complete: Indicator 2.")),
             qPrintable(note->text()));
    const QTableWidget* indicators = Named<QTableWidget>(page(), "indicators");
    QVERIFY(indicators->item(0, 0)->toolTip().isEmpty());
    QVERIFY(indicators->item(1, 0)->toolTip().startsWith(QStringLiteral("Incomplete")));
    // Once its answers are marked, it is tabulated with the first.
    QVERIFY(assign("yes", TAnswerKind::Positive));
    QVERIFY(assign("no", TAnswerKind::Negative));
    QVERIFY(assign("maybe", TAnswerKind::Excluded));
    QVERIFY(settled());
    QVERIFY(page()->tabulation());
    QCOMPARE(page()->tabulation()->Indicators.size(), std::size_t(2));
    QVERIFY(note->isHidden());
  }

  // A fault in an indicator after an incomplete one names it, not the
  // incomplete one before it.
  void aFaultNamesTheIndicatorTabulatedNotTheIncompleteOne() {
    openWithIndicator("records.csv", kRecords);
    QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
    QVERIFY(assign("yes", TAnswerKind::Positive));
    QVERIFY(assign("no", TAnswerKind::Negative));
    QTableWidget* indicators = Named<QTableWidget>(page(), "indicators");
    indicators->item(1, 2)->setText(QStringLiteral("90"));
    QVERIFY(settled());
    QVERIFY2(page()->fault().startsWith(QStringLiteral("The indicator Indicator 2: ")),
             qPrintable(page()->fault()));
  }

  void theIndicatorsAndTheirAnswersKindsComeBackNextTime() {
    defineVaccinated();
    QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
    Named<QTableWidget>(page(), "indicators")->item(1, 0)->setText(QStringLiteral("Not yet marked"));
    const std::string saved = page()->indicatorsText();
    QVERIFY(closeWindow());
    QVERIFY(openWindow(false));
    QCOMPARE(page()->indicators()->count(), 2);
    QCOMPARE(page()->indicatorsText(), saved);
    // The records opened again are tabulated as before the restart.
    QVERIFY(openRecords(writeFile("records.csv", kRecords)));
    QVERIFY(assign("maybe", TAnswerKind::Excluded));
    QVERIFY(settled());
    QVERIFY(page()->tabulation());
    QCOMPARE(page()->tabulation()->Indicators.size(), std::size_t(1));
    QCOMPARE(kindBox("yes")->currentData().toInt(), static_cast<int>(TAnswerKind::Positive));
  }

  void assigningThatAnswerMakesTheRecordsTabulate() {
    defineVaccinated();
    QVERIFY(assign("maybe", TAnswerKind::Excluded));
    QVERIFY(settled());
    QCOMPARE(page()->fault(), QString());
    QVERIFY(page()->tabulation());
    const TTabulationResult expected = expectedFor(QByteArray(kRecords), page()->indicatorsText());
    QVERIFY(std::holds_alternative<TTabulation>(expected));
    compareCells(page()->table(), std::get<TTabulation>(expected));
    QCOMPARE(page()->tabulation()->Cell(1, 0).Counts.Excluded, 2);
  }

  void largeRecordsAreTabulatedInTheBackgroundAsSmallOnesAre() {
    QByteArray records("area,vaccinated\n");
    // Three records an area, as an area takes at most 99 answers.
    for (int area = 0; records.size() < RecordsPage::kBackgroundBytes; ++area)
      for (const char* answer : {"yes", "no", "maybe"})
        records += "A" + QByteArray::number(area) + "," + answer + "\n";
    QVERIFY(openRecords(writeFile("large.csv", records)));
    QSignalSpy shown(page(), &RecordsPage::resultsShown);
    QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
    QVERIFY(shown.wait(10000) || !shown.isEmpty());
    QVERIFY(!page()->tabulation());
    for (const auto& [answer, kind] : {std::pair(QStringLiteral("yes"), TAnswerKind::Positive),
                                       std::pair(QStringLiteral("no"), TAnswerKind::Negative),
                                       std::pair(QStringLiteral("maybe"), TAnswerKind::Excluded)})
      QVERIFY(assign(answer, kind));
    QTRY_VERIFY_WITH_TIMEOUT(!page()->busy() && page()->tabulation(), 20000);
    const TTabulationResult expected = expectedFor(records, page()->indicatorsText());
    QVERIFY(std::holds_alternative<TTabulation>(expected));
    compareCells(page()->table(), std::get<TTabulation>(expected));
  }

  // The answers of a large file's column come from the worker: the page
  // waits for none, and shows them, counted as the core counts them, when
  // they come; a cancelled read is read again when an indicator is selected.
  void aLargeFilesAnswersAreReadInTheBackground() {
    const QByteArray records = LargeRecords();
    QVERIFY(openRecords(writeFile("large.csv", records)));
    QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
    QVERIFY(page()->busy());
    QCOMPARE(answerRow("yes"), -1);
    Named<QPushButton>(page(), "cancel")->click();
    QVERIFY(!page()->busy());
    QVERIFY2(page()->fault().contains(QStringLiteral("cancelled")), qPrintable(page()->fault()));
    QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
    QVERIFY(page()->busy());
    QTRY_VERIFY_WITH_TIMEOUT(!page()->busy() && answerRow("maybe") >= 0, 20000);
    const auto expected = ColumnAnswers(View(records), "vaccinated");
    QVERIFY(std::holds_alternative<std::vector<TAnswerCount>>(expected));
    const QTableWidget* answers = Named<QTableWidget>(page(), "answers");
    const auto& counts = std::get<std::vector<TAnswerCount>>(expected);
    QCOMPARE(answers->rowCount(), static_cast<int>(counts.size()));
    for (const TAnswerCount& answer : counts)
      QCOMPARE(answers->item(answerRow(QString::fromStdString(answer.Answer)), 1)->text(),
               LocaleWholeNumber(answer.Count));
    // The first indicator's column, read once, is not read again.
    page()->indicators()->selectIndicator(0);
    QVERIFY(!page()->busy());
    QVERIFY(answerRow("maybe") >= 0);
  }

  void aCancelledTabulationShowsNothingUntilAnInputChanges() {
    QVERIFY(openRecords(writeFile("large.csv", LargeRecords())));
    QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(answerRow("yes") >= 0, 20000);
    QVERIFY(assign("yes", TAnswerKind::Positive));
    QVERIFY(assign("no", TAnswerKind::Negative));
    QTRY_VERIFY_WITH_TIMEOUT(!page()->busy(), 20000);
    QVERIFY(assign("maybe", TAnswerKind::Excluded));
    QVERIFY(page()->busy());
    Named<QPushButton>(page(), "cancel")->click();
    QVERIFY(!page()->busy());
    QVERIFY(!page()->tabulation());
    QVERIFY2(page()->fault().contains(QStringLiteral("cancelled")), qPrintable(page()->fault()));
    QVERIFY(assign("maybe", TAnswerKind::Negative));
    QTRY_VERIFY_WITH_TIMEOUT(!page()->busy() && page()->tabulation(), 20000);
  }

  // Read through the core's byte source and within its bounds for each
  // kind, as `lqas tabulate` reads them: a device that never ends is cut
  // at its first overlong line and refused by the reader as the command
  // line refuses it, a file over its bound refused as it is read; the
  // records and indicators shown stay.
  void eachFileIsReadWithinTheCoresBounds_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("returned");  // how the refusal starts, in a box
    QTest::addColumn<QString>("shown");     // and as the page shows it
    const QString device = QStringLiteral("zero was not read: Line 1, column 1: a control character");
    QTest::newRow("records from a device") << "records"
                                           << "/dev/zero"
                                           << "" << device;
    QTest::newRow("indicators from a device") << "indicators"
                                              << "/dev/zero" << device << "";
    QTest::newRow("areas from a device") << "areas"
                                         << "/dev/zero"
                                         << ""
                                         << "zero, line 1, column 1: a control character";
    QTest::newRow("indicators of 1 MiB and a byte") << "indicators"
                                                    << "over"
                                                    << "is larger than 1 MiB."
                                                    << "";
    QTest::newRow("indicators of 1 MiB") << "indicators"
                                         << "at"
                                         << ""
                                         << "";
  }

  void eachFileIsReadWithinTheCoresBounds() {
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(QString, returned);
    QFETCH(QString, shown);
    defineVaccinated();
    QVERIFY(assign("maybe", TAnswerKind::Excluded));
    QVERIFY(settled());
    const std::string indicators = page()->indicatorsText();
    if (path == "over" || path == "at") {
      QByteArray text = QByteArray::fromStdString(indicators);
      text += QByteArray(qsizetype(kMaxIndicatorsFileBytes) - text.size() + (path == "over"), '\n');
      path = writeFile("indicators.csv", text);
      if (!returned.isEmpty()) returned.prepend(QDir::toNativeSeparators(path) + ' ');
    }
    const QString said = kind == "records"      ? window_->openSurvey(path)
                         : kind == "indicators" ? page()->loadIndicators(path)
                                                : page()->openAreas(path);
    QVERIFY2(returned.isEmpty() ? said.isEmpty() : said.startsWith(returned), qPrintable(said));
    QVERIFY(settled());
    QVERIFY2(shown.isEmpty() ? status().isEmpty() : status().startsWith(shown), qPrintable(status()));
    QCOMPARE(Named<QLabel>(page(), "source")->text(), QStringLiteral("Records: records.csv"));
    QCOMPARE(page()->indicatorsText(), indicators);
    QCOMPARE(page()->tabulation().has_value(), kind != "areas");
  }

  // While no records are read, why the last file was refused is why
  // nothing is tabulated, whatever file follows it (`--records=…
  // --areas=…` on the command line), until records read.
  void aRefusedRecordsFilesReasonStaysThoughAnotherFileFollows_data() {
    QTest::addColumn<QString>("following");
    QTest::newRow("an areas file") << "areas";
    QTest::newRow("an indicators file") << "indicators";
  }

  void aRefusedRecordsFilesReasonStaysThoughAnotherFileFollows() {
    QFETCH(QString, following);
    static const char kUtf16[] =
        "\xff\xfe"
        "a\0r\0e\0a\0\n\0";
    QVERIFY(openRecords(writeFile("utf16.csv", QByteArray(kUtf16, sizeof kUtf16 - 1))));
    const QString reason = status();
    QVERIFY2(reason.startsWith(QStringLiteral("utf16.csv was not read: ")), qPrintable(reason));
    if (following == "areas")
      QCOMPARE(page()->openAreas(kDocs + "/example-areas.csv"), QString());
    else
      QCOMPARE(page()->loadIndicators(kDocs + "/example-indicators.csv"), QString());
    QVERIFY(settled());
    QCOMPARE(status(), reason);
    QCOMPARE(page()->emptyReason(), reason);
    QVERIFY(openRecords(kDocs + "/example-records.csv"));
    QVERIFY(settled());
    QVERIFY(!status().startsWith(reason));
  }

  // However small the file, a change returns before anything is counted,
  // and its tabulation can be cancelled.
  void evenASmallFileIsTabulatedInTheBackground() {
    defineVaccinated();
    QVERIFY(assign("maybe", TAnswerKind::Excluded));
    QVERIFY(page()->busy());
    QVERIFY(settled());
    QVERIFY(page()->tabulation());
    QVERIFY(assign("maybe", TAnswerKind::Negative));
    QVERIFY(page()->busy());
    QCOMPARE(page()->tabulation()->Cell(1, 0).Counts.Excluded, 2);
    Named<QPushButton>(page(), "cancel")->click();
    QVERIFY(!page()->busy());
    QVERIFY(!page()->tabulation());
    QVERIFY2(page()->fault().contains(QStringLiteral("cancelled")), qPrintable(page()->fault()));
  }

  // Cancelled as its work ends, the end already on its way to the page:
  // what it made is never shown, its thread is not kept, and a job
  // started at once is not the one that end reaches.
  void aJobCancelledAsItEndsIsNeverSeen_data() {
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("startedAtOnce");
    QTest::newRow("reading a large file's answers") << true << false;
    QTest::newRow("reading, another started at once") << true << true;
    QTest::newRow("tabulating") << false << false;
    QTest::newRow("tabulating, another started at once") << false << true;
  }

  void aJobCancelledAsItEndsIsNeverSeen() {
    QFETCH(bool, reading);
    QFETCH(bool, startedAtOnce);
    // What a late end did to a page that had let its job go.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("receiver|QThread")));
    const auto start = [&](TAnswerKind maybe) {
      if (reading)
        QTest::mouseClick(Named<QPushButton>(page(), "addIndicator"), Qt::LeftButton);
      else
        QVERIFY(assign("maybe", maybe));
      QVERIFY(page()->busy());
    };
    if (reading) {
      QVERIFY(openRecords(writeFile("large.csv", LargeRecords())));
    } else {
      defineVaccinated();
      QVERIFY(assign("maybe", TAnswerKind::Excluded));
      QVERIFY(settled());
    }
    start(TAnswerKind::Negative);
    // The threads are the page's: each ends unseen, as no event is handled.
    for (QThread* thread : page()->findChildren<QThread*>()) QVERIFY(thread->wait(20000));
    Named<QPushButton>(page(), "cancel")->click();
    QVERIFY(!page()->busy());
    if (startedAtOnce) {
      start(TAnswerKind::Excluded);
    } else {
      QCoreApplication::processEvents();
      QVERIFY(!page()->busy());
      QVERIFY2(page()->fault().contains(QStringLiteral("cancelled")), qPrintable(page()->fault()));
      QVERIFY(!page()->tabulation());
      if (reading) QCOMPARE(answerRow("maybe"), -1);
      QVERIFY(page()->findChildren<QThread*>().isEmpty());
      start(TAnswerKind::Excluded);
    }
    QVERIFY(settled());
    QVERIFY(page()->findChildren<QThread*>().isEmpty());
    if (reading) {
      QVERIFY(answerRow("maybe") >= 0);
    } else {
      const TTabulationResult expected = expectedFor(QByteArray(kRecords), page()->indicatorsText());
      QVERIFY(page()->tabulation());
      compareCells(page()->table(), std::get<TTabulation>(expected));
    }
  }
};

LQAS_WORKBENCH_TEST_MAIN(RecordsPageTest)

#include "records_page_test.moc"
