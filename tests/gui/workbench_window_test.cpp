// SPDX-License-Identifier: MIT
// The window around the pages: Copy, the exports, the status bar, the
// settings that bring inputs back, and the About box.

#include "workbench/workbench_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "report/plan_csv.h"
#include "workbench/criteria_fields.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/plans_page.h"
#include "workbench/rules_page.h"
#include "workbench/save_names.h"
#include "workbench/survey_page.h"
#include "workbench/window_fit.h"
#include "workbench/workbench_page.h"
#include "workbench_fixture.h"
#include "workbench_test_runner.h"

// Drives a real workbench window and checks what leaves it: clipboard text, CSV, image and PDF
// files, status messages and saved settings. A window is opened before each test function, and for
// each data row, and closed after it; tests about settings close and reopen it themselves in
// between. A function ending in _data supplies the rows that the function named without the suffix
// fetches by column name. Files go to one temporary folder that lives as long as the test object.
// The fitting and file name tests call plain functions and only happen to have a window open.
Q_DECLARE_METATYPE(lqas::TSaved)

using namespace lqas;

namespace {

// Gives at most the number of bytes asked for. A file that cannot be opened gives an empty array,
// so comparing with a known signature fails as an ordinary mismatch.
QByteArray FileStart(const QString& path, int bytes) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

}  // namespace

// QObject has to stay the first base, because moc requires it there; the fixture comes second and
// supplies window_ and boxes_.
class WorkbenchWindowTest : public QObject, public WorkbenchFixture {
  Q_OBJECT

  QTemporaryDir folder_;

  // Leaves the plans page shown, so a copy or export that follows acts on it. The fields are
  // retyped one after the other, so the new lower standard stands beside the old upper one for a
  // moment; read results only after the call.
  void showPlansFor(const QString& lower, const QString& upper) {
    window_->showPage(window_->plansPage());
    retype(Named<QLineEdit>(window_->plansPage(), "lower"), lower);
    retype(Named<QLineEdit>(window_->plansPage(), "upper"), upper);
  }

 private slots:
  // Qt Test calls this before each test function and each data row. If the check fails, that
  // function is not run.
  void init() { QVERIFY(openWindow()); }
  void cleanup() { QVERIFY2(closeWindow(), "an unexpected modal box"); }

  void theWindowIsTitledAndOpensOnThePlans() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("LQAS Workbench"));
    QCOMPARE(window_->currentPage(), window_->plansPage());
    // Other tests select tabs by index, 0 to 3 for plans, rules, curves and survey, so moving a
    // tab affects them as well.
    QCOMPARE(Named<QTabWidget>(window_.get(), "pages")->count(), 5);
  }

  void copyPutsTheShownTableOnTheClipboardAsTabSeparatedText() {
    showPlansFor("6.3", "30");
    // Shortcuts are matched in the active window, so the test waits for activation before it sends
    // Ctrl+C. Sent too early, the key could go unheard and the clipboard stay empty.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTableView* view = Named<QTableView>(window_->plansPage(), "plans");
    view->setFocus();
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const TSamplingPlans& plans = window_->plansPage()->calculation()->Plans;
    // The copy has five columns although a plan holds four numbers: the third is worked out from
    // the second, so a decision rule of 3 is copied as 3 and then 4.
    QString expected = QStringLiteral("n\td\tr = d + 1\tUpper risk (%)\tLower risk (%)\n");
    for (const TSamplingPlan& plan : plans)
      expected += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                      .arg(plan.SampleSize)
                      .arg(plan.DecisionRule)
                      .arg(plan.DecisionRule + 1)
                      .arg(plan.UpperRisk)
                      .arg(plan.LowerRisk);
    QCOMPARE(QApplication::clipboard()->text(), expected);
  }

  void theCsvExportReadsBackAsThePlans() {
    showPlansFor("6.3", "30");
    const QString path = folder_.filePath("plans.csv");
    // Exports return an empty string once the file is written, and otherwise the reason as text.
    // The tests below rely on this convention.
    QCOMPARE(window_->exportCsv(path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.front(), QStringLiteral("n,d,upper_risk,lower_risk"));
    const TSamplingPlans& plans = window_->plansPage()->calculation()->Plans;
    // One line more than there are plans, for the header. A mismatch leaves the function here, so
    // the loop below cannot index past the last line.
    QCOMPARE(lines.size(), static_cast<int>(plans.size()) + 1);
    for (std::size_t i = 0; i < plans.size(); ++i) {
      const QStringList fields = lines[static_cast<int>(i) + 1].split(u',');
      QCOMPARE(fields.size(), 4);
      QCOMPARE(fields[0].toInt(), plans[i].SampleSize);
      QCOMPARE(fields[1].toInt(), plans[i].DecisionRule);
      QCOMPARE(fields[2].toLongLong(), plans[i].UpperRisk);
      QCOMPARE(fields[3].toLongLong(), plans[i].LowerRisk);
    }
  }

  // Sorted by descending population: the copy and the export both follow
  // the rows shown, and the copy's numbers carry no grouping.
  void copyAndExportTakeTheRowsInTheOrderShownWithPlainNumbers() {
    const QString path = folder_.filePath("survey.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("area,n,positives,population\nNorth,19,15,4284\nSouth,19,11,900\nHill,12,10,12000\n");
    // Closed so that the buffered rows are on disk before the window reads the file.
    file.close();
    QCOMPARE(window_->openSurvey(path), QString());
    // Column 8 is the population. The order has to be by number: 12000, 4284, 900. Sorted as text,
    // descending, 900 would come first and 12000 last.
    Named<QTableView>(window_->surveyPage(), "areas")->sortByColumn(8, Qt::DescendingOrder);
    // North is second after sorting, hence row 1. The cell groups its digits by the default
    // locale, which shows that the plain 4284 checked below is not merely the cell's text.
    QCOMPARE(CellTexts(window_->surveyPage()->table())[1][8], QStringLiteral("4,284"));
    window_->copyTable();
    const QStringList copied = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    // The header and three areas; the empty piece after the last line break is skipped.
    QCOMPARE(copied.size(), 4);
    QVERIFY2(copied[1].startsWith(QStringLiteral("Hill\t12\t10\t")) && copied[1].contains("\t12000\t"),
             qPrintable(copied[1]));
    QVERIFY2(copied[2].startsWith(QStringLiteral("North\t")) && copied[2].contains("\t4284\t"),
             qPrintable(copied[2]));
    QVERIFY(copied[3].startsWith(QStringLiteral("South\t")));

    const QString exported = folder_.filePath("areas.csv");
    QCOMPARE(window_->exportCsv(exported), QString());
    QFile csv(exported);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    // In the file the population is the fourth field, right after the positives, while the table
    // shows it in column 8. The order of the rows is shared with the table, the order of the
    // columns is not.
    QVERIFY(lines[1].startsWith(QStringLiteral("Hill,12,10,12000,")));
    QVERIFY(lines[2].startsWith(QStringLiteral("North,19,15,4284,")));
    QVERIFY(lines[3].startsWith(QStringLiteral("South,19,11,900,")));
  }

  void theCurveExportsAsPngSvgAndPdf_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    // The hex escape ends before P, which is no hex digit, so these are four bytes: 0x89, P, N and
    // G.
    QTest::newRow("png") << "curve.png" << QByteArray("\x89PNG", 4);
    QTest::newRow("svg") << "curve.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << "curve.pdf" << QByteArray("%PDF-");
  }

  void theCurveExportsAsPngSvgAndPdf() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    showPlansFor("50", "80");
    const QString path = folder_.filePath(name);
    // Only the path is passed, so its extension has to pick the format. The first bytes then show
    // that the content matches the name.
    QCOMPARE(window_->exportCurve(path), QString());
    QCOMPARE(FileStart(path, start.size()), start);
    if (name.endsWith(".png")) {
      const OcPlotWidget* plot = window_->plansPage()->plot();
      const QImage image(path);
      // The image is as large as the plot in device pixels: a plot of 400 × 300 at a ratio of 2
      // gives 800 × 600.
      QCOMPARE(image.size(), plot->size() * plot->devicePixelRatioF());
    }
    if (name.endsWith(".svg")) {
      // Reads up to 1,048,576 bytes, since the font attributes looked for below stand well past
      // the start of the file.
      const QByteArray svg = FileStart(path, 1 << 20);
      QVERIFY(svg.contains("<svg"));
      // The family drawn, then the generic one: "Sans Serif", an alias,
      // is a serif face in a browser.
      const QString family = QFontInfo(window_->plansPage()->plot()->font()).family();
      // QFontInfo names the face really matched, not the one asked for. With DejaVu Sans matched,
      // the attribute must read "'DejaVu Sans', sans-serif", the inner quotes keeping a name with
      // spaces in one piece.
      QVERIFY2(svg.contains("font-family=\"'" + family.toUtf8() + "', sans-serif\""),
               svg.left(2000).constData());
      QVERIFY(!svg.contains("font-family=\"Sans Serif\""));
    }
  }

  void aCurveNeedsAPageWithOne() {
    window_->showPage(window_->surveyPage());
    // The refusal has two layers: the action is disabled, and a direct call still answers with a
    // reason and creates no file.
    QVERIFY(!Named<QAction>(window_.get(), "exportCurve")->isEnabled());
    QCOMPARE(window_->exportCurve(folder_.filePath("none.png")), QStringLiteral("This page has no curve."));
    QVERIFY(!QFile::exists(folder_.filePath("none.png")));
  }

  void everyPageExportsAsAPdf() {
    for (int i = 0; i < Named<QTabWidget>(window_.get(), "pages")->count(); ++i) {
      Named<QTabWidget>(window_.get(), "pages")->setCurrentIndex(i);
      // A name for each page, so that a PDF written for one page cannot satisfy the check for the
      // next.
      const QString path = folder_.filePath(QStringLiteral("page%1.pdf").arg(i));
      QCOMPARE(window_->exportPdf(path), QString());
      QCOMPARE(FileStart(path, 5), QByteArray("%PDF-"));
    }
  }

  // Cancelled from its progress, a long export leaves no file behind.
  void aCancelledPdfExportLeavesNoFile() {
    // Ten thousand rows make the export run over many pages, long enough for the timer below to
    // catch it at work. Sample sizes go from 10 to 99, as area 95 gets 10 + 5 = 15, so the 5
    // positives fit in each.
    QByteArray survey = "area,n,positives\n";
    for (int i = 0; i < 10'000; ++i)
      survey += QStringLiteral("Area %1,%2,5\n").arg(i).arg(10 + i % 90).toUtf8();
    window_->surveyPage()->loadTable(survey.toStdString(), QStringLiteral("long.csv"));
    window_->showPage(window_->surveyPage());
    bool cancelled = false;
    QTimer cancel;
    // The export does not return until it is finished or cancelled, so the cancelling has to come
    // from a timer that fires while the export lets events through.
    connect(&cancel, &QTimer::timeout, [&] {
      auto* progress = window_->findChild<QProgressDialog*>();
      // A tick may come before the progress box exists, while it is still hidden, or after it was
      // cancelled. Such ticks do nothing, and the next comes 20 ms later.
      if (!progress || !progress->isVisible() || cancelled) return;
      // Inside the lambda a failed check returns from the lambda only. The test is marked as
      // failed, but the export goes on until a later tick or its end.
      QVERIFY(progress->labelText().startsWith(QStringLiteral("Page ")));
      progress->cancel();
      cancelled = true;
    });
    cancel.start(20);
    const QString path = folder_.filePath("long.pdf");
    QVERIFY(!window_->exportPdf(path).isEmpty());
    // Shows that the export stopped because of the cancel. Without this, an export that failed for
    // some other reason would pass as well.
    QVERIFY(cancelled);
    QVERIFY(!QFile::exists(path));
  }

  void theStatusBarConfirmsWhatWasWritten() {
    showPlansFor("6.3", "30");
    QCOMPARE(window_->exportCsv(folder_.filePath("plans.csv")), QString());
    QCOMPARE(window_->statusBar()->currentMessage(), QStringLiteral("Saved plans.csv"));
    // Cleared so that the old "Saved" text cannot linger. A failed export must leave the bar
    // empty, its reason going to the caller instead.
    window_->statusBar()->clearMessage();
    QVERIFY(!window_->exportCsv(folder_.filePath("missing/plans.csv")).isEmpty());
    QCOMPARE(window_->statusBar()->currentMessage(), QString());
  }

  void aSavedNameGetsTheExtensionOfItsType_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("saved");
    const QString csv = QStringLiteral("CSV files (*.csv)");
    // The extension comes from the pattern in the type's text, *.csv here, and is added only where
    // the file name has none.
    QTest::newRow("none") << "/tmp/plans" << csv << "/tmp/plans.csv";
    QTest::newRow("its own kept") << "/tmp/plans.CSV" << csv << "/tmp/plans.CSV";
    QTest::newRow("another kept") << "/tmp/plans.txt" << csv << "/tmp/plans.txt";
    // The dot already there is used, so the result is plans.csv and not plans..csv.
    QTest::newRow("a trailing dot") << "/tmp/plans." << csv << "/tmp/plans.csv";
    // Only the last part of the path counts: the dot in v1.2 must not be taken for the start of an
    // extension.
    QTest::newRow("a dot in the folder") << "/tmp/v1.2/plans" << csv << "/tmp/v1.2/plans.csv";
    // With several patterns the first one wins, even though .csv would be allowed too.
    QTest::newRow("first of several") << "/tmp/rows"
                                      << "CSV files (*.tsv *.csv)"
                                      << "/tmp/rows.tsv";
    // The pattern * holds no extension, so there is nothing to add.
    QTest::newRow("any name") << "/tmp/plans"
                              << "All files (*)"
                              << "/tmp/plans";
    QTest::newRow("no type") << "/tmp/plans" << QString() << "/tmp/plans";
    // An empty path has to stay empty. With .csv added it would turn into a file name, and a
    // choice of nothing would look like a choice.
    QTest::newRow("nothing chosen") << QString() << csv << QString();
  }

  void aSavedNameGetsTheExtensionOfItsType() {
    QFETCH(QString, path);
    QFETCH(QString, fileType);
    // QTEST compares the result with the named column of the current row.
    QTEST(WithTypeExtension(path, fileType), "saved");
  }

  // A save dialog suggests a name after the page, in the folder last used;
  // none is that of a file the page reads.
  void aSaveDialogSuggestsANameAfterThePage_data() {
    QTest::addColumn<QString>("page");
    // A column of this type works only because the enum is declared as a metatype at the top.
    QTest::addColumn<TSaved>("what");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("plans table") << "plans" << TSaved::Table << "/tmp"
                                 << "/tmp/plans.csv";
    QTest::newRow("rules curve") << "rules" << TSaved::Curve << "/tmp"
                                 << "/tmp/decision-rules-curve.png";
    // Without a folder the bare name is suggested, with no slash in front that would point at the
    // root.
    QTest::newRow("curves page") << "curves" << TSaved::Page << ""
                                 << "operating-characteristics.pdf";
    QTest::newRow("survey table, not the survey") << "survey" << TSaved::Table << "/tmp"
                                                  << "/tmp/survey-results.csv";
    QTest::newRow("records table, not the records") << "records" << TSaved::Table << "/tmp"
                                                    << "/tmp/tabulation.csv";
  }

  void aSaveDialogSuggestsANameAfterThePage() {
    QFETCH(QString, page);
    QFETCH(TSaved, what);
    QFETCH(QString, folder);
    // The name and its extension follow from the page and the kind of thing saved: .csv for a
    // table, .png for a curve, .pdf for a page. The folder is joined on afterwards.
    QTEST(SuggestedSavePath(folder, SavedName(page, what)), "suggested");
  }

  void aWindowIsFittedToTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("fitted");
    const QRect screen(0, 0, 1400, 1000);
    QTest::newRow("fits") << screen << QRect(100, 50, 1100, 720) << QRect(100, 50, 1100, 720);
    // Larger than the screen both ways, so each side is cut down to the screen's own.
    QTest::newRow("twice too large") << screen << QRect(0, 0, 2200, 1440) << QRect(0, 0, 1400, 1000);
    // A window that fits is moved, not shrunk: x becomes 1400 - 1100 = 300 and y becomes 1000 -
    // 720 = 280.
    QTest::newRow("past the right and bottom")
        << screen << QRect(900, 600, 1100, 720) << QRect(300, 280, 1100, 720);
    QTest::newRow("above and left") << screen << QRect(-300, -40, 800, 600) << QRect(0, 0, 800, 600);
    // Only the side that sticks out is corrected. x comes back to 300, while y stays at 200
    // because 200 + 720 = 920 is still within 1000.
    QTest::newRow("on a screen that is gone")
        << screen << QRect(3000, 200, 1100, 720) << QRect(300, 200, 1100, 720);
    // The available area need not start at 0,0. The size is cut to 1280 × 994 first, after which
    // 1400,30 is the only corner where it fits.
    QTest::newRow("beside a panel, on a second screen")
        << QRect(1400, 30, 1280, 994) << QRect(1300, 0, 1400, 1100) << QRect(1400, 30, 1280, 994);
    // An empty area means nothing to fit to, so the window is left alone rather than shrunk to
    // nothing.
    QTest::newRow("no screen known") << QRect() << QRect(0, 0, 2200, 1440) << QRect(0, 0, 2200, 1440);
  }

  void aWindowIsFittedToTheScreen() {
    QFETCH(QRect, available);
    QFETCH(QRect, window);
    QTEST(FitWindow(available, window), "fitted");
  }

  void aFrameIsFittedWithItsWindow() {
    // A title bar of 30 and borders of 4 on a 1400 × 1000 screen.
    const QMargins frame(4, 30, 4, 4);
    // The result is the window without its frame: 1400 - 4 - 4 = 1392 wide and 1000 - 30 - 4 = 966
    // high, starting at 4,30 so that the frame itself begins at 0,0.
    QCOMPARE(FitWindow(QRect(0, 0, 1400, 1000), QRect(0, 0, 2200, 1440), frame), QRect(4, 30, 1392, 966));
    // The frame reaches from 96,70 to 904,704, which is on the screen, so nothing changes.
    QCOMPARE(FitWindow(QRect(0, 0, 1400, 1000), QRect(100, 100, 800, 600), frame), QRect(100, 100, 800, 600));
  }

  // Sized before the window manager draws its frame, the first window
  // leaves room for one: at 2× on 1920 × 1080 its status bar stays on the
  // screen.
  void aFirstWindowLeavesRoomForTheFrameToCome_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("known");
    QTest::addColumn<QRect>("fitted");
    const QMargins none;
    // With no margins known, 2 is assumed at the sides and bottom and 24 + 2 = 26 at the top. That
    // leaves 960 - 4 = 956 by 540 - 28 = 512.
    QTest::newRow("2x on 1920 x 1080") << QRect(0, 0, 960, 540) << none << QRect(2, 26, 956, 512);
    QTest::newRow("2x below a panel") << QRect(0, 20, 960, 520) << none << QRect(2, 46, 956, 492);
    // With its frame the window takes 1104 × 748, which fits, so it keeps its size and only moves
    // in from the corner.
    QTest::newRow("1366 x 768, room to spare") << QRect(0, 0, 1366, 768) << none << QRect(2, 26, 1100, 720);
    // Margins that are known are used as they are, and the assumed ones are ignored.
    QTest::newRow("the frame drawn") << QRect(0, 0, 960, 540) << QMargins(1, 1, 1, 1)
                                     << QRect(1, 1, 958, 538);
  }

  void aFirstWindowLeavesRoomForTheFrameToCome() {
    QFETCH(QRect, available);
    QFETCH(QMargins, known);
    QFETCH(QRect, fitted);
    const QMargins frame = FrameToFit(known, 24, 2);
    // Starts right in the corner of the available area, where the frame would stick out above and
    // to the left, so the fit always has something to correct.
    const QRect window = FitWindow(available, QRect(available.topLeft(), QSize(1100, 720)), frame);
    QCOMPARE(window, fitted);
    QVERIFY(available.contains(window.marginsAdded(frame)));
  }

  void anExportToAnUnwritablePlaceSaysSo() {
    // The folder is never created, so the file cannot be opened. The inputs are those the window
    // opens with, and they must yield plans: with an empty table the export would give that reason
    // instead.
    const QString path = folder_.filePath("missing-folder/plans.csv");
    QVERIFY(window_->exportCsv(path).startsWith(QStringLiteral("Could not write ")));
    QVERIFY(
        window_->exportCurve(folder_.filePath("missing-folder/curve.png")).startsWith("Could not write "));
  }

  // The heading, the table and the curve exported while a field is refused
  // are those of the results shown, and a bar over them says they are out
  // of date; mending the field takes the bar away.
  void aPageExportedWhileAFieldIsRefusedIsThatOfItsResults_data() {
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondValue");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("line");
    // An upper standard of 20 is refused because it lies below the lower one, 60. So does its
    // first digit, 2, so typing it never gives new results on the way.
    QTest::newRow("plans") << 0 << "lower"
                           << "60"
                           << "upper"
                           << "80"
                           << "20"
                           << "Lower standard 60 %, upper standard 80 %";
    // Refused at its first digit already, so no keystroke is accepted.
    QTest::newRow("decision rules") << 1 << "firstSampleSize"
                                    << "15"
                                    << "lastSampleSize"
                                    << "25"
                                    << "9"
                                    << "Sample sizes 15 to 25";
    QTest::newRow("curves") << 2 << "lower"
                            << "60"
                            << "upper"
                            << "80"
                            << "20"
                            << "Lower standard 60 %, upper standard 80 %";
    // This page has no plot, so the comparison of curves is skipped for it.
    QTest::newRow("survey") << 3 << "lower"
                            << "60"
                            << "upper"
                            << "80"
                            << "20"
                            << "Lower standard 60 %, upper standard 80 %";
  }

  void aPageExportedWhileAFieldIsRefusedIsThatOfItsResults() {
    QFETCH(int, pageIndex);
    QFETCH(QString, first);
    QFETCH(QString, firstValue);
    QFETCH(QString, second);
    QFETCH(QString, secondValue);
    QFETCH(QString, refused);
    QFETCH(QString, line);
    Named<QTabWidget>(window_.get(), "pages")->setCurrentIndex(pageIndex);
    WorkbenchPage* page = window_->currentPage();
    // Looked up as a plain QWidget because the field is a line edit on some pages and a spin box
    // on another.
    retype(Named<QWidget>(page, qPrintable(first)), firstValue);
    retype(Named<QWidget>(page, qPrintable(second)), secondValue);
    // An empty status means both values were accepted, so what is recorded next belongs to the
    // inputs just typed.
    QCOMPARE(status(), QString());
    const QStringList heading = page->heading();
    QVERIFY2(heading.contains(line), qPrintable(heading.join(u'\n')));
    const std::string csv = page->csv();
    const std::vector<QStringList> cells = CellTexts(page->table());
    const std::size_t curves = page->plot() ? page->plot()->curves().size() : 0;
    QVERIFY(Named<QLabel>(page, "stale")->isHidden());

    // From here the field and the results disagree. Heading, CSV and cells must all stay as
    // recorded, since a heading with the new input over the old table would mislabel it.
    retype(Named<QWidget>(page, qPrintable(second)), refused);
    QVERIFY(!status().isEmpty());
    QCOMPARE(page->heading(), heading);
    QCOMPARE(page->csv(), csv);
    QCOMPARE(CellTexts(page->table()), cells);
    if (page->plot()) QCOMPARE(page->plot()->curves().size(), curves);
    QVERIFY(!Named<QLabel>(page, "stale")->isHidden());
    // The bar also repeats why the field is refused, in the words of the status bar.
    QVERIFY(Named<QLabel>(page, "stale")->text().contains(status()));

    retype(Named<QWidget>(page, qPrintable(second)), secondValue);
    QCOMPARE(status(), QString());
    QVERIFY(Named<QLabel>(page, "stale")->isHidden());
  }

  // An empty table says why where it would be, in print, and when it is
  // exported.
  void plansThatCannotBeFoundSayWhy_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("population");
    QTest::addColumn<QString>("reason");
    // Equal standards are valid input that has no plan, so this is an empty result and not a
    // refusal.
    QTest::newRow("equal standards") << "30"
                                     << "30"
                                     << ""
                                     << "No plans found!";
    QTest::newRow("an area of 5") << "50"
                                  << "80"
                                  << "5"
                                  << "No plans found! No sample size from 10 fits in a population of 5.";
    // The edge of the rule: 9 is the largest population that cannot hold a sample of 10.
    QTest::newRow("an area of 9") << "50"
                                  << "80"
                                  << "9"
                                  << "No plans found! No sample size from 10 fits in a population of 9.";
  }

  void plansThatCannotBeFoundSayWhy() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, population);
    QFETCH(QString, reason);
    showPlansFor(lower, upper);
    retype(Named<QLineEdit>(window_->plansPage(), "population"), population);
    // No complaint in the status bar: the inputs were accepted, and the reason belongs to the
    // empty table.
    QCOMPARE(status(), QString());
    QCOMPARE(window_->plansPage()->table().rowCount(), 0);
    QLabel* note = Named<QLabel>(window_->plansPage(), "empty");
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), reason);
    // The reason is the last line of the heading, below the lines on the inputs.
    QCOMPARE(window_->plansPage()->heading().back(), reason);
    QCOMPARE(window_->exportCsv(folder_.filePath("empty.csv")), reason);
    QCOMPARE(window_->exportCurve(folder_.filePath("empty.png")), reason);
    QVERIFY(!QFile::exists(folder_.filePath("empty.csv")));
    // An empty population lifts the limit. Both causes have to go, the limit and the equal
    // standards, before plans appear again and the note hides.
    retype(Named<QLineEdit>(window_->plansPage(), "population"), "");
    showPlansFor("50", "80");
    QVERIFY(note->isHidden());
    QVERIFY(window_->plansPage()->heading().back() != reason);
  }

  void theStatusBarSpeaksForThePageShown() {
    showPlansFor("abc", "30");
    QCOMPARE(status(), QStringLiteral("You must specify a number (%) for the lower level."));
    // Each page keeps its own message. The bar is empty for a page whose inputs are fine, and the
    // refusal returns with the page it belongs to, without retyping.
    window_->showPage(window_->rulesPage());
    QCOMPARE(status(), QString());
    window_->showPage(window_->plansPage());
    QCOMPARE(status(), QStringLiteral("You must specify a number (%) for the lower level."));
  }

  void inputsPageAndGeometryComeBackNextTime() {
    showPlansFor("6.3", "30");
    Named<QSpinBox>(window_->plansPage(), "lowerError")->setValue(3);
    // Differs from the built-in 12, so finding 15 after reopening shows that it was really read
    // back.
    Named<QSpinBox>(window_->rulesPage(), "firstSampleSize")->setValue(15);
    window_->showPage(window_->rulesPage());
    window_->resize(900, 640);
    // Closing is what saves the inputs, so it has to come before reopening. Passing false to
    // openWindow keeps the saved settings.
    QVERIFY(closeWindow());
    QVERIFY(openWindow(false));
    QCOMPARE(Named<QLineEdit>(window_->plansPage(), "lower")->text(), QStringLiteral("6.3"));
    QCOMPARE(Named<QLineEdit>(window_->plansPage(), "upper")->text(), QStringLiteral("30"));
    QCOMPARE(Named<QSpinBox>(window_->plansPage(), "lowerError")->value(), 3);
    QCOMPARE(Named<QSpinBox>(window_->rulesPage(), "firstSampleSize")->value(), 15);
    QCOMPARE(window_->currentPage(), window_->rulesPage());
    // Holds only while this size fits the test screen, because a restored window is fitted to its
    // screen.
    QCOMPARE(window_->size(), QSize(900, 640));
  }

  void theWindowFitsItsScreen() {
    const QRect available = window_->screen()->availableGeometry();
    // The frame's rectangle, not the window's own, so that a title bar off the screen is noticed
    // too.
    const QRect frame = window_->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())
                                                       .arg(available.width())
                                                       .arg(available.height())));
  }

  // As after a larger screen, or one at a lower scale.
  void aRestoredWindowIsBroughtBackOntoItsScreen() {
    const QRect available = window_->screen()->availableGeometry();
    // Too large and off the corner at once. On an available area of 1400 × 1000 the window is 2800
    // × 2000, and after reopening its frame has to fill that area exactly.
    window_->setGeometry(QRect(available.topLeft() + QPoint(200, 100), available.size() * 2));
    QVERIFY(closeWindow());
    QVERIFY(openWindow(false));
    QCOMPARE(window_->frameGeometry(), available);
  }

  // Settings were once kept by tab position; a page reads only its own id's.
  void inputsKeptByTabPositionAreLeftUnread() {
    // Closed before the settings are changed, since closing saves the window's own inputs and
    // would write over them.
    QVERIFY(closeWindow());
    {
      // The object lives only within these braces: its destructor writes out pending changes
      // before the window reads them.
      QSettings settings;
      // Drops what closing has just saved, so that the keys by position are the only ones present.
      settings.clear();
      settings.setValue(QStringLiteral("page0/lower"), QStringLiteral("7"));
      settings.setValue(QStringLiteral("page1/firstSampleSize"), 15);
      settings.setValue(QStringLiteral("window/page"), 2);
    }
    QVERIFY(openWindow(false));
    // The built-in value and not 7: "page0/lower" is not the key the page reads, which is
    // "plans/lower". In the same way the saved position 2 selects no page, and the plans are
    // shown.
    QCOMPARE(Named<QLineEdit>(window_->plansPage(), "lower")->text(), QStringLiteral("50"));
    QCOMPARE(Named<QSpinBox>(window_->rulesPage(), "firstSampleSize")->value(), 12);
    QCOMPARE(window_->currentPage(), window_->plansPage());
  }

  // Saved inputs the page refuses leave the built-in inputs' results
  // shown: the bar says so, and never that they are the last accepted.
  void refusedSavedInputsAreNotCalledTheLastAccepted_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("saved");
    QTest::newRow("not a number") << "plans/lower"
                                  << "abc";
    // Only the upper standard is saved, so 40 meets the built-in lower one of 50 and the pair is
    // refused.
    QTest::newRow("standards out of order") << "plans/upper"
                                            << "40";
  }

  void refusedSavedInputsAreNotCalledTheLastAccepted() {
    QFETCH(QString, key);
    QFETCH(QString, saved);
    QVERIFY(closeWindow());
    {
      QSettings settings;
      settings.clear();
      settings.setValue(key, saved);
    }
    QVERIFY(openWindow(false));
    const QLabel* bar = Named<QLabel>(window_->plansPage(), "stale");
    // Nothing has been typed yet, so the bar has to come from reading the settings alone.
    QVERIFY(bar->isVisible());
    QVERIFY2(bar->text().startsWith(QStringLiteral(
                 "The saved inputs are refused: the results below are of the built-in inputs.")),
             qPrintable(bar->text()));
    QVERIFY(!bar->text().contains(QStringLiteral("last inputs accepted")));
    // Inputs accepted since, a refusal leaves their results, named as such.
    QLineEdit* lower = Named<QLineEdit>(window_->plansPage(), "lower");
    QLineEdit* upper = Named<QLineEdit>(window_->plansPage(), "upper");
    // Both fields are mended because the rows spoil different ones: after "abc" it is the lower
    // that counts, after 40 the upper.
    retype(upper, "80");
    retype(lower, "50");
    // Retries for a while, so that the bar may hide a little after the typing.
    QTRY_VERIFY(bar->isHidden());
    retype(lower, "5x");
    QVERIFY2(bar->text().startsWith(
                 QStringLiteral("Out of date: the results below are from the last inputs accepted.")),
             qPrintable(bar->text()));
  }

  // Saved inputs that read show their results with no bar.
  void acceptedSavedInputsShowNoBar() {
    // The saved upper standard of 30 would be refused beside the built-in lower one of 50. The bar
    // must therefore judge the two saved values together, not one of them halfway through reading.
    showPlansFor("6.3", "30");
    QVERIFY(closeWindow());
    QVERIFY(openWindow(false));
    QVERIFY(Named<QLabel>(window_->plansPage(), "stale")->isHidden());
  }

  void theAboutBoxGivesTheVersionAndLicence() {
    // Announced before the box opens, because a modal box holds up trigger() until it is closed;
    // the Return key is given here to close it.
    boxes_->expectBox(Qt::Key_Return);
    QAction* about = nullptr;
    // Found by its menu role and not by its text, so rewording the menu entry does not break the
    // test.
    for (QAction* action : window_->findChildren<QAction*>())
      if (action->menuRole() == QAction::AboutRole) about = action;
    QVERIFY(about);
    about->trigger();
    QCOMPARE(boxes_->seen().size(), std::size_t(1));
    QCOMPARE(boxes_->seen()[0].title, QStringLiteral("About LQAS Workbench"));
    QVERIFY(boxes_->seen()[0].text.contains(QStringLiteral("MIT licence")));
  }

  // Alt and a letter reaches one thing only: on each page, its labels and
  // buttons and the menu bar have a letter each.
  void everyMnemonicOfAPageIsItsOwn() {
    QMap<QString, QString> menus;
    for (const QAction* menu : window_->menuBar()->actions()) {
      const QString key = QKeySequence::mnemonic(menu->text()).toString();
      // A menu without a letter is an error, whereas a label or button without one is simply
      // passed over further down.
      QVERIFY2(!key.isEmpty(), qPrintable(menu->text()));
      QVERIFY2(!menus.contains(key), qPrintable(menu->text()));
      menus[key] = menu->text();
    }
    QTabWidget* pages = Named<QTabWidget>(window_.get(), "pages");
    for (int i = 0; i < pages->count(); ++i) {
      // Starts again from the menus for each page. Two pages may use the same letter, since only
      // one is shown at a time, but neither may take one from the menu bar.
      QMap<QString, QString> owners = menus;
      const auto claim = [&](const QString& text) {
        const QString key = QKeySequence::mnemonic(text).toString();
        if (key.isEmpty()) return;
        // A clash returns from the lambda only, so the remaining labels and buttons are still
        // checked and one run reports several clashes.
        QVERIFY2(!owners.contains(key),
                 qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" both take %4")
                                .arg(pages->tabText(i), owners.value(key), text, key)));
        owners[key] = text;
      };
      for (const QLabel* label : pages->widget(i)->findChildren<QLabel*>()) claim(label->text());
      for (const QAbstractButton* button : pages->widget(i)->findChildren<QAbstractButton*>())
        claim(button->text());
      // The page must have added at least one letter of its own. Otherwise a search that found no
      // labels would pass without checking anything.
      QVERIFY(owners.size() > menus.size());
    }
  }

  void everyInputHasAnAccessibleName() {
    for (const QWidget* field : window_->findChildren<QWidget*>()) {
      // Line edits, spin boxes of either kind and combo boxes count as inputs; other widgets are
      // passed over.
      if (!qobject_cast<const QLineEdit*>(field) && !qobject_cast<const QAbstractSpinBox*>(field) &&
          !qobject_cast<const QComboBox*>(field))
        continue;
      // A spin box holds a line edit as its child, which the search finds as well. The name is
      // asked of the spin box, so the inner one is skipped.
      if (qobject_cast<const QAbstractSpinBox*>(field->parentWidget()))
        continue;  // a spin box's own line edit
      QVERIFY2(!field->accessibleName().isEmpty(), field->metaObject()->className());
    }
  }
};

// The macro makes the object with no arguments, so the class has to stay default-constructible.
LQAS_WORKBENCH_TEST_MAIN(WorkbenchWindowTest)

#include "workbench_window_test.moc"
