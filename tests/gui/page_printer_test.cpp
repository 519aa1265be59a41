// SPDX-License-Identifier: MIT
// Printed pages: the table laid out for paper (orientation, scale, bands
// of columns, pages of rows), the curve whole on the page, and a PDF
// export that can be stopped without leaving a file.

#include "workbench/page_printer.h"

#include <QBuffer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>

#include "workbench/oc_page.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/plans_page.h"
#include "workbench/printed_table_layout.h"
#include "workbench/rules_page.h"
#include "workbench/survey_page.h"
#include "workbench/workbench_page.h"
#include "workbench_fixture.h"
#include "workbench_test_runner.h"

using namespace lqas;

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// A4 with 15 mm margins, as the PDF export writes it, at 1200 dpi.
struct TPaper {
  QBuffer buffer;
  QPdfWriter pdf{&buffer};
  TPaper() {
    buffer.open(QIODevice::WriteOnly);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  }
  TPaperSize portrait() const {
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    return {static_cast<double>(area.width()), static_cast<double>(area.height())};
  }
};

QByteArray SurveyOf(int areas) {
  QByteArray table = "area,n,positives,population\n";
  for (int i = 0; i < areas; ++i)
    table += QStringLiteral("Health district %1,%2,%3,%4\n")
                 .arg(i + 1)
                 .arg(10 + i % 90)
                 .arg(i % 10)
                 .arg(1000 + i * 7)
                 .toUtf8();
  return table;
}

// Every page of a document: header row and row headers beside every
// block of rows, each cell whole on one line, every cell on exactly one
// page, and each page numbered of the total.
void CheckSheets(const PrintedPage& printed, const QPaintDevice& device, const QAbstractItemModel& model) {
  const TPrintedTableSizes& sizes = printed.sizes();
  const TPrintedTablePages& pages = printed.pages();
  const TPaperSize area = printed.fit().Area;
  QVERIFY(printed.fit().Scale >= kMinimumPrintScale);
  QCOMPARE(pages.ColumnWidths, sizes.ColumnWidths);  // none cut
  const QFontMetricsF text(printed.textFont(), &device);
  for (int column = 0; column < model.columnCount(); ++column)
    for (int row = 0; row < model.rowCount(); ++row)
      QVERIFY(text.horizontalAdvance(model.index(row, column).data().toString()) <
              pages.ColumnWidths[column]);

  std::vector<int> printedCells(static_cast<std::size_t>(model.rowCount() * model.columnCount()));
  for (int index = 0; index < printed.pageCount(); ++index) {
    const TPrintedSheet& sheet = pages.Sheets[index];
    const double width = std::accumulate(pages.ColumnWidths.begin() + sheet.FirstColumn,
                                         pages.ColumnWidths.begin() + sheet.EndColumn, sizes.RowHeaderWidth);
    QVERIFY(width <= area.Width);
    const double taken = index == 0 ? printed.plotRect().bottom() : 0;
    QVERIFY(taken + (sheet.EndRow - sheet.FirstRow + 1) * sizes.RowHeight <= area.Height);
    for (int row = sheet.FirstRow; row < sheet.EndRow; ++row)
      for (int column = sheet.FirstColumn; column < sheet.EndColumn; ++column)
        ++printedCells[static_cast<std::size_t>(row * model.columnCount() + column)];
    QCOMPARE(printed.pageNumber(index),
             QStringLiteral("Page %1 of %2").arg(index + 1).arg(printed.pageCount()));
  }
  QVERIFY(std::all_of(printedCells.begin(), printedCells.end(), [](int times) { return times == 1; }));
}

// A PDF less its time of writing, the one part two writings differ in.
QByteArray Undated(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readAll())
      .replace(QRegularExpression(QStringLiteral("/CreationDate \\(D:\\d+Z\\)")), QString())
      .toLatin1();
}

}  // namespace

class PagePrinterTest : public QObject, public WorkbenchFixture {
  Q_OBJECT

  QTemporaryDir folder_;

  void showWidestGrid() {
    QWidget* rules = window_->rulesPage();
    window_->showPage(window_->rulesPage());
    Named<QSpinBox>(rules, "firstSampleSize")->setValue(1);
    Named<QSpinBox>(rules, "lastSampleSize")->setValue(99);
    Named<QDoubleSpinBox>(rules, "targetStep")->setValue(0.99);
    Named<QDoubleSpinBox>(rules, "firstTarget")->setValue(0.01);
    Named<QDoubleSpinBox>(rules, "lastTarget")->setValue(99);
    // So large a grid is worked out in the background.
    QTRY_VERIFY_WITH_TIMEOUT(!window_->rulesPage()->busy(), 20000);
  }

 private slots:
  void init() { QVERIFY(openWindow()); }
  void cleanup() { QVERIFY2(closeWindow(), "an unexpected modal box"); }

  // Widths in points on a portrait page of 500 × 700.
  void aTableTakesTheFirstFitOfUprightTurnedScaledOrSplit_data() {
    QTest::addColumn<std::vector<double>>("widths");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("bands");
    QTest::newRow("narrow stays upright") << std::vector<double>{100, 200, 150} << false << 1.0 << 1;
    QTest::newRow("wider turns") << std::vector<double>{300, 300} << true << 1.0 << 1;
    QTest::newRow("wider still scales") << std::vector<double>{400, 400} << true << 700.0 / 850 << 1;
    QTest::newRow("too wide at the least scale splits")
        << std::vector<double>(20, 100) << true << kMinimumPrintScale << 3;
  }
  void aTableTakesTheFirstFitOfUprightTurnedScaledOrSplit() {
    QFETCH(std::vector<double>, widths);
    QFETCH(bool, landscape);
    QFETCH(double, scale);
    QFETCH(int, bands);
    const TPrintedTableSizes sizes{.RowHeaderWidth = 50, .ColumnWidths = widths, .RowHeight = 10, .Rows = 30};
    const TPrintedFit fit = FitPrintedTable(sizes, {500, 700});
    QCOMPARE(fit.Landscape, landscape);
    QCOMPARE(fit.Scale, scale);
    const TPrintedTablePages pages = PaginatePrintedTable(sizes, fit.Area, 0, 0);
    QCOMPARE(static_cast<int>(pages.Sheets.size()), bands);
    QCOMPARE(pages.Sheets.back().EndColumn, static_cast<int>(widths.size()));
  }

  // The first page holds fewer rows under the heading; a heading taller
  // than the page leaves the first page to itself.
  void rowsAreCutIntoPagesBelowTheHeading_data() {
    QTest::addColumn<double>("heading");
    QTest::addColumn<QList<int>>("ends");
    QTest::newRow("no heading") << 0.0 << QList<int>{9, 18, 25};
    QTest::newRow("a heading of three rows") << 30.0 << QList<int>{6, 15, 24, 25};
    QTest::newRow("a heading that fills the page") << 100.0 << QList<int>{0, 9, 18, 25};
  }
  void rowsAreCutIntoPagesBelowTheHeading() {
    QFETCH(double, heading);
    QFETCH(QList<int>, ends);
    const TPrintedTableSizes sizes{.ColumnWidths = {50}, .RowHeight = 10, .Rows = 25};
    // 110 high, 10 of it footer, 10 the header row: nine rows a page.
    const TPrintedTablePages pages = PaginatePrintedTable(sizes, {200, 110}, heading, 10);
    QList<int> got;
    for (const TPrintedSheet& sheet : pages.Sheets) got << sheet.EndRow;
    QCOMPARE(got, ends);
  }

  // A narrow table runs in columns side by side, each under its header
  // row, and what follows goes below the tallest run.
  void aNarrowTableRunsSideBySide_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QList<int>>("ends");
    QTest::addColumn<double>("closingTop");
    // 200 wide, 110 high, 10 of it footer, 10 the header row: nine rows a
    // run; runs stand a third of a row's height apart.
    QTest::newRow("three of 60, full: what follows turns the page")
        << 60.0 << 25 << 3 << QList<int>{25} << 0.0;
    QTest::newRow("two of 95") << 95.0 << 25 << 2 << QList<int>{18, 25} << 80.0;
    QTest::newRow("one of 100") << 100.0 << 25 << 1 << QList<int>{9, 18, 25} << 80.0;
    QTest::newRow("a short list, one run") << 60.0 << 4 << 3 << QList<int>{4} << 50.0;
  }
  void aNarrowTableRunsSideBySide() {
    QFETCH(double, width);
    QFETCH(int, rows);
    QFETCH(int, runs);
    QFETCH(QList<int>, ends);
    QFETCH(double, closingTop);
    const TPrintedTableSizes sizes{.ColumnWidths = {width}, .RowHeight = 10, .Rows = rows};
    TPrintedTablePages pages = PaginatePrintedTable(sizes, {200, 110}, 0, 10, TPrintedRuns::AsFit);
    QCOMPARE(pages.Runs, runs);
    QList<int> got;
    for (const TPrintedSheet& sheet : pages.Sheets) got << sheet.EndRow;
    QCOMPARE(got, ends);
    QCOMPARE(PlaceAfterTable(pages, sizes, {200, 110}, 0, 10, 1).Top, closingTop);
  }

  // What follows the table goes below its last sheet where it fits there,
  // else on a page of its own.
  void whatFollowsTheTableTakesTheRoomLeftOrAPageOfItsOwn_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("heading");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("pages");
    // 110 high, 10 of it footer, 10 the header row: nine rows a page.
    QTest::newRow("below a short table") << 3 << 20.0 << 30.0 << 0 << 60.0 << 1;
    QTest::newRow("exactly filling the page") << 3 << 20.0 << 40.0 << 0 << 60.0 << 1;
    QTest::newRow("too tall for the room left") << 3 << 20.0 << 41.0 << 1 << 0.0 << 2;
    QTest::newRow("below the last of several pages") << 12 << 0.0 << 50.0 << 1 << 40.0 << 2;
    QTest::newRow("after a full last page") << 9 << 0.0 << 10.0 << 1 << 0.0 << 2;
  }
  void whatFollowsTheTableTakesTheRoomLeftOrAPageOfItsOwn() {
    QFETCH(int, rows);
    QFETCH(double, heading);
    QFETCH(double, height);
    QFETCH(int, page);
    QFETCH(double, top);
    QFETCH(int, pages);
    const TPrintedTableSizes sizes{.ColumnWidths = {50}, .RowHeight = 10, .Rows = rows};
    TPrintedTablePages printed = PaginatePrintedTable(sizes, {200, 110}, heading, 10);
    const TPrintedClosing place = PlaceAfterTable(printed, sizes, {200, 110}, heading, 10, height);
    QCOMPARE(place.Page, page);
    QCOMPARE(place.Top, top);
    QCOMPARE(static_cast<int>(printed.Sheets.size()), pages);
    const TPrintedSheet& sheet = printed.Sheets.back();
    QCOMPARE(sheet.FirstColumn == sheet.EndColumn, page == 1 && rows <= 9);
  }

  void theWidestRuleGridPrintsEveryCellWholeOnNumberedPages() {
    showWidestGrid();
    const QAbstractItemModel& table = window_->rulesPage()->table();
    QCOMPARE(table.rowCount(), 99);
    QCOMPARE(table.columnCount(), 100);
    TPaper paper;
    const PrintedPage printed(*window_->rulesPage(), paper.pdf, paper.portrait());
    QVERIFY(printed.fit().Landscape);
    QVERIFY(printed.sizes().RowHeaderWidth > 0);
    CheckSheets(printed, paper.pdf, table);
    QVERIFY(printed.pageCount() > 2);
  }

  void aLongSurveyPrintsEveryCellWholeOnNumberedPages() {
    window_->surveyPage()->loadTable(SurveyOf(3000).toStdString(), QStringLiteral("long.csv"));
    const QAbstractItemModel& table = window_->surveyPage()->table();
    QCOMPARE(table.rowCount(), 3000);
    TPaper paper;
    const PrintedPage printed(*window_->surveyPage(), paper.pdf, paper.portrait());
    CheckSheets(printed, paper.pdf, table);
    QVERIFY(printed.pageCount() > 40);
  }

  // The curve's frame and its last label, 100, are inside the page: painted
  // at two resolutions, the frame's right edge carries ink.
  void theCurveIsPrintedWholeOnEveryPageWithOne_data() {
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("dpi");
    for (int dpi : {96, 200}) {
      QTest::addRow("plans at %d dpi", dpi) << 0 << dpi;
      QTest::addRow("rules at %d dpi", dpi) << 1 << dpi;
      QTest::addRow("oc at %d dpi", dpi) << 2 << dpi;
    }
  }
  // The plans for 50 and 80 % fill a third of the width: they run in
  // columns across the page, every plan printed once.
  void theLongPlanListRunsAcrossThePage() {
    window_->showPage(window_->plansPage());
    retype(Named<QLineEdit>(window_->plansPage(), "lower"), "50");
    retype(Named<QLineEdit>(window_->plansPage(), "upper"), "80");
    TPaper paper;
    const PrintedPage printed(*window_->plansPage(), paper.pdf, paper.portrait());
    QVERIFY(printed.pages().Runs >= 2);
    int rows = 0;
    for (const TPrintedSheet& sheet : printed.pages().Sheets) rows += sheet.EndRow - sheet.FirstRow;
    QCOMPARE(rows, window_->plansPage()->table().rowCount());
    qInfo("%d plans on %d pages, %d runs a page", rows, printed.pageCount(), printed.pages().Runs);
  }

  void theCurveIsPrintedWholeOnEveryPageWithOne() {
    QFETCH(int, pageIndex);
    QFETCH(int, dpi);
    const WorkbenchPage* pages[] = {window_->plansPage(), window_->rulesPage(), window_->ocPage()};
    const WorkbenchPage& page = *pages[pageIndex];
    QVERIFY(page.plot() && !page.plot()->curves().empty());
    const double millimetre = dpi / 25.4;
    QImage image(QSize(qRound(180 * millimetre), qRound(267 * millimetre)), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    const PrintedPage printed(page, image, {double(image.width()), double(image.height())});
    const QRectF plot = printed.plotRect();
    QVERIFY(QRectF(0, 0, printed.fit().Area.Width, printed.fit().Area.Height).contains(plot));

    const double zoom = printed.plotZoom();
    const TOcPlotLayout layout = page.plot()->layout(plot.size() / zoom, printed.plotFont());
    const double frameRight = layout.Left + layout.Width;
    const double lastLabel = QFontMetricsF(printed.plotFont()).horizontalAdvance(QStringLiteral("100"));
    QVERIFY(frameRight + lastLabel / 2 <= plot.width() / zoom);

    QPainter painter(&image);
    printed.paint(painter, 0);
    painter.end();
    const double scale = printed.fit().Scale;
    const int x = qRound((plot.left() + frameRight * zoom) * scale);
    const int y = qRound((plot.top() + (layout.Top + layout.Height / 2) * zoom) * scale);
    bool inked = false;
    for (int dx = -2; dx <= 2; ++dx) inked |= qGray(image.pixel(x + dx, y)) < 128;
    QVERIFY2(inked, qPrintable(QStringLiteral("no frame at %1, %2").arg(x).arg(y)));
  }

  void aStoppedExportLeavesNoFile() {
    showWidestGrid();
    const QString path = folder_.filePath("stopped.pdf");
    int calls = 0;
    const QString problem = ExportPagePdf(*window_->rulesPage(), path, [&calls](int done, int pages) {
      ++calls;
      return done < 1 && pages > 1;
    });
    QVERIFY(!problem.isEmpty());
    QCOMPARE(calls, 1);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList());
  }

  // Told of every page in turn, the export writes what it writes untold.
  void anExportToldOfItsPagesWritesTheSameDocument() {
    window_->showPage(window_->plansPage());
    const QString told = folder_.filePath("told.pdf"), untold = folder_.filePath("untold.pdf");
    QList<int> done;
    QCOMPARE(ExportPagePdf(*window_->plansPage(), told,
                           [&done](int page, int) {
                             done << page;
                             return true;
                           }),
             QString());
    QCOMPARE(ExportPagePdf(*window_->plansPage(), untold), QString());
    QList<int> every(done.size());
    std::iota(every.begin(), every.end(), 1);
    QCOMPARE(done, every);
    QVERIFY(!Undated(told).isEmpty());
    QCOMPARE(Undated(told), Undated(untold));
  }
};

LQAS_WORKBENCH_TEST_MAIN(PagePrinterTest)
#include "page_printer_test.moc"
