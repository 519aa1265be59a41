// SPDX-License-Identifier: MIT
// The decision-rules page: its grid is the core's table for the typed
// inputs, cells outside the error levels read as such without colour,
// and a chosen cell draws its plan.

#include "workbench/rules_page.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "calc/operating_characteristic.h"
#include "report/design_rule_report.h"
#include "requests/cluster_fields.h"
#include "requests/design_rule_grid.h"
#include "requests/request_defaults.h"
#include "workbench/field_marks.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/plan_curves.h"
#include "workbench/result_table_model.h"
#include "workbench_fixture.h"
#include "workbench_test_runner.h"

using namespace lqas;

// Registers the enum with Qt's meta-type system so that QTest::addColumn and QFETCH can carry it
// through the data tables below. The macro has to stand at global scope, outside the unnamed
// namespace, with the type's full name.
Q_DECLARE_METATYPE(lqas::TRuleConvention)

namespace {

// A grid cell as the page writes it: the manuals' r first, "r (d d)",
// " *" when flagged, "none" where no rule is.
QString CellText(const TRuleCell& cell) {
  // The empty case has to return first, since the lines after it dereference the optional. A rule
  // of d = 12 within the error levels becomes "13 (d 12)", and d = 0 outside them becomes "1 (d 0)
  // *".
  if (!cell.DecisionRule) return QStringLiteral("none");
  return QStringLiteral("%1 (d %2)%3")
      .arg(*cell.DecisionRule + 1)
      .arg(*cell.DecisionRule)
      .arg(cell.Within ? "" : " *");
}

}  // namespace

// Tests drive the page through its named widgets and take the expected grid from a direct call to
// the core with the same inputs, so a change to the rules themselves needs no edit in those tests.
// Literal rules and messages stand just where the wording or a known row is the point. Every test
// row gets a window of its own from init and cleanup, so a row starts from the page's defaults: n
// from 12 to 30 and targets from 10 to 95 % by 5.
class RulesPageTest : public QObject, public WorkbenchFixture {
  Q_OBJECT

  RulesPage* page() const { return window_->rulesPage(); }

  // Picks the item by its data and not by its visible text, so a change of wording or language
  // does not matter. A value the box does not hold makes findData return -1, which clears the
  // choice instead of failing here; the test then fails at a later comparison.
  void choose(const char* box, const char* value) const {
    QComboBox* choice = Named<QComboBox>(page(), box);
    choice->setCurrentIndex(choice->findData(QString::fromLatin1(value)));
  }

  // The core's grid of k = 1 … 6 clusters of 10 at ρ = 0.1, by the rule given.
  static std::string ClusterGridCsv(TRiskRule rule) {
    // The cluster size and ρ are the same strings the test types into the page. std::get throws if
    // the core refuses them, so a bad fixture ends the test instead of comparing an error.
    const TClusterDesign design =
        std::get<TClusterDesign>(ReadClusterDesign({.Clusters = "1", .PerCluster = "10", .Icc = "0.1"}));
    // The targets come from kDefaultRuleGrid, so the comparison holds only while the page starts
    // from that same grid. The range of clusters, 1 to 6, has to match the sizes typed in the
    // test.
    const TDesignRuleTableRequest request{
        .Grid = kDefaultRuleGrid, .Cluster = design, .FirstClusters = 1, .LastClusters = 6, .Rule = rule};
    return FormatDesignRuleCsv(request,
                               std::get<std::vector<TDesignRuleCell>>(CalculateDesignRuleGrid(request)));
  }

  // Translates the enum to the item data the box stores. Any value other than Table selects
  // "balanced", so a third convention would need its own branch here.
  void choose(TRuleConvention convention) {
    QComboBox* box = Named<QComboBox>(page(), "convention");
    box->setCurrentIndex(box->findData(convention == TRuleConvention::Table ? "table" : "balanced"));
  }

 private slots:
  // Qt Test runs this before each data row, not just once per test function, so choices made in
  // one row do not reach the next through the window. The page is shown so that its widgets are
  // laid out before they are typed into or measured.
  void init() {
    QVERIFY(openWindow());
    window_->showPage(page());
  }
  // Runs after each row, also after a failed one. A false from closeWindow fails the row even when
  // its own checks passed.
  void cleanup() { QVERIFY2(closeWindow(), "an unexpected modal box"); }

  // Targets, step and population are kept as text because they are typed as such; the test
  // converts them itself for the core. An empty population means the field is left blank.
  void theGridHoldsTheCoresRulesForTheTypedInputs_data() {
    QTest::addColumn<int>("firstN");
    QTest::addColumn<int>("lastN");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("population");
    QTest::addColumn<TRuleConvention>("convention");
    const TRuleConvention balanced = TRuleConvention::Balanced, table = TRuleConvention::Table;
    QTest::newRow("the defaults") << 12 << 30 << "10"
                                  << "95"
                                  << "5"
                                  << "" << balanced;
    QTest::newRow("one sample size") << 19 << 19 << "50"
                                     << "90"
                                     << "10"
                                     << "" << balanced;
    // 90 sample sizes by 19 targets, 1,710 cells.
    QTest::newRow("the largest grid") << 10 << 99 << "5"
                                      << "95"
                                      << "5"
                                      << "" << balanced;
    // The targets do not end on a whole step: (87.25 - 12.5) / 2.5 is 29.9. The row therefore
    // covers an end of range that the steps do not meet, besides fractions of a percent and a
    // finite population.
    QTest::newRow("an area of 500, odd targets") << 10 << 40 << "12.5"
                                                 << "87.25"
                                                 << "2.5"
                                                 << "500" << balanced;
    // Small n at low targets leave cells with no rule.
    QTest::newRow("the defaults, as field tables") << 12 << 30 << "10"
                                                   << "95"
                                                   << "5"
                                                   << "" << table;
    QTest::newRow("the largest grid, as field tables") << 1 << 99 << "5"
                                                       << "95"
                                                       << "5"
                                                       << "" << table;
    QTest::newRow("an area of 500, as field tables") << 5 << 40 << "12.5"
                                                     << "87.25"
                                                     << "2.5"
                                                     << "500" << table;
  }

  void theGridHoldsTheCoresRulesForTheTypedInputs() {
    QFETCH(int, firstN);
    QFETCH(int, lastN);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, step);
    QFETCH(QString, population);
    QFETCH(TRuleConvention, convention);
    // The fields are filled one after another, so the page may pass through ranges it refuses,
    // such as a largest size still below the smallest. The empty status is therefore checked once,
    // after the last field is typed.
    choose(convention);
    retype(Named<QSpinBox>(page(), "lastSampleSize"), QString::number(lastN));
    retype(Named<QSpinBox>(page(), "firstSampleSize"), QString::number(firstN));
    retype(Named<QDoubleSpinBox>(page(), "lastTarget"), to);
    retype(Named<QDoubleSpinBox>(page(), "firstTarget"), from);
    retype(Named<QDoubleSpinBox>(page(), "targetStep"), step);
    retype(Named<QLineEdit>(page(), "population"), population);
    QCOMPARE(status(), QString());

    // The core takes targets in hundredths of a percent, so 12.5 becomes 1250 and 87.25 becomes
    // 8725. lround keeps a product that lands just under a whole number from being cut to the one
    // below. The error levels are not set, so they rely on the core's defaults being the page's.
    TRuleTableRequest expected{.FirstSampleSize = firstN,
                               .LastSampleSize = lastN,
                               .FirstTarget = static_cast<std::int32_t>(std::lround(from.toDouble() * 100)),
                               .LastTarget = static_cast<std::int32_t>(std::lround(to.toDouble() * 100)),
                               .TargetStep = static_cast<std::int32_t>(std::lround(step.toDouble() * 100)),
                               .Convention = convention};
    // A blank field leaves PopulationSize as the request initialises it; converting the empty text
    // would give 0 instead.
    if (!population.isEmpty()) expected.PopulationSize = population.toLongLong();
    const std::vector<TRuleCell> cells = DecisionRuleTable(expected);
    QVERIFY(page()->cells() == cells);

    const QAbstractItemModel& grid = page()->table();
    QCOMPARE(grid.rowCount(), lastN - firstN + 1);
    // The number of columns is derived from the core's cells, so the test need not repeat how the
    // targets are counted. For the defaults, 342 cells over 19 rows give 18. The row count checked
    // just above also rules out a division by zero.
    const int targets = static_cast<int>(cells.size()) / grid.rowCount();
    QCOMPARE(grid.columnCount(), targets);
    for (int row = 0; row < grid.rowCount(); ++row) {
      QCOMPARE(grid.headerData(row, Qt::Vertical).toInt(), firstN + row);
      for (int column = 0; column < targets; ++column) {
        // Cells lie row by row, all targets of one n together. With 18 targets, n = 19 at 80 % is
        // row 7, column 14, which is cell 7 * 18 + 14 = 140.
        const TRuleCell& cell = cells[row * targets + column];
        QCOMPARE(grid.index(row, column).data().toString(), CellText(cell));
        QCOMPARE(grid.index(row, column).data(kFlaggedRole).toBool(), !cell.Within);
        // A cell without a rule has no risks to show, so its tooltip is not compared.
        if (!cell.DecisionRule) continue;
        QVERIFY(grid.index(row, column)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("upper risk %1 %, lower risk %2 %")
                                  .arg(cell.UpperRisk)
                                  .arg(cell.LowerRisk)));
      }
    }
  }

  // The row the README prints, targets 10–95 % by 5: the conventions part
  // at 10 %, at 20–30 % and at 95 %.
  // A grid of every n by every whole target is worked out off the
  // window's thread: a change meanwhile drops it for the grid of the new
  // inputs, and a cancel keeps the grid shown, out of date.
  void aLargeGridIsWorkedOutInTheBackground_data() { addBackgroundJobRows(); }

  void aLargeGridIsWorkedOutInTheBackground() {
    QFETCH(bool, changedMeanwhile);
    QFETCH(bool, cancelled);
    // The targets are widened first, while n still runs from 12 to 30. That ends at 19 sizes by 99
    // targets, 1,881 cells, which must still be finished before the call returns.
    retype(Named<QDoubleSpinBox>(page(), "targetStep"), "1");
    retype(Named<QDoubleSpinBox>(page(), "lastTarget"), "99");
    retype(Named<QDoubleSpinBox>(page(), "firstTarget"), "1");
    // Smaller grids are still worked out at once.
    QVERIFY(!page()->busy());
    // Taken after the last grid made at once, so it is what a cancel has to leave on the page.
    const std::vector<TRuleCell> before = page()->cells();
    // Set, not typed, as each key of a number typed makes a grid.
    Named<QSpinBox>(page(), "firstSampleSize")->setValue(1);
    // The size range is now 1 to 99, giving 99 * 99 = 9,801 cells. The busy state is checked
    // straight after, before the test lets any events run.
    Named<QSpinBox>(page(), "lastSampleSize")->setValue(99);
    QVERIFY(page()->busy());
    TRuleTableRequest expected{.FirstSampleSize = 1,
                               .LastSampleSize = 99,
                               .FirstTarget = 100,
                               .LastTarget = 9900,
                               .TargetStep = 100};
    if (changedMeanwhile) {
      // Changes an input while the job runs, and the expected request with it. If the first job's
      // result were still accepted, its cells, worked out for the default error level, would fail
      // the comparison at the end.
      Named<QSpinBox>(page(), "upperError")->setValue(15);
      expected.UpperErrorLevel = 15;
      QVERIFY(page()->busy());
    }
    if (cancelled) {
      Named<QPushButton>(page(), "cancel")->click();
      QVERIFY(!page()->busy());
      QVERIFY2(status().contains(QStringLiteral("cancelled")), qPrintable(status()));
      // Gives a result that was already queued when the job was cancelled its chance to arrive.
      // Without this, a late result overwriting the kept grid would go unnoticed.
      QCoreApplication::processEvents();
      QVERIFY(page()->cells() == before);
      return;
    }
    // The macro runs the event loop while it waits, which a result from another thread needs to
    // reach the page. It gives up after 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!page()->busy(), 20000);
    QCOMPARE(status(), QString());
    QVERIFY(page()->cells() == DecisionRuleTable(expected));
    QCOMPARE(page()->table().rowCount(), 99);
    QCOMPARE(page()->table().columnCount(), 99);
  }

  // The lists hold r, not d, for the 18 default targets in order, with "*" for a flagged cell. The
  // fifteenth entry is 80 %, where both conventions give 13.
  void theRowOfNineteenReadsAsEachConventionChoosesIt_data() {
    QTest::addColumn<TRuleConvention>("convention");
    QTest::addColumn<QStringList>("rules");
    QTest::newRow("balanced") << TRuleConvention::Balanced
                              << QStringList{"1*", "1", "1",  "1",  "1",  "4",  "5",  "6",  "7",
                                             "8",  "9", "10", "11", "12", "13", "14", "15", "16"};
    QTest::newRow("as field tables") << TRuleConvention::Table
                                     << QStringList{"none", "1", "2",  "2",  "3",  "4",  "5",  "6",  "7",
                                                    "8",    "9", "10", "11", "12", "13", "14", "15", "17"};
  }

  void theRowOfNineteenReadsAsEachConventionChoosesIt() {
    QFETCH(TRuleConvention, convention);
    QFETCH(QStringList, rules);
    choose(convention);
    const QAbstractItemModel& grid = page()->table();
    // The default grid starts at n = 12, so 19 is the eighth row. The heading is checked next, so
    // a changed default fails there and not as a puzzling list of rules.
    const int row = 19 - 12;
    QCOMPARE(grid.headerData(row, Qt::Vertical).toInt(), 19);
    QStringList shown;
    for (int column = 0; column < grid.columnCount(); ++column) {
      const QString text = grid.index(row, column).data().toString();
      // The number a reader sees first is r.
      const qsizetype open = text.indexOf(QStringLiteral(" ("));
      // Cuts the text down to r and keeps the flag: "1 (d 0) *" becomes "1*", "13 (d 12)" becomes
      // "13", and "none", which has no bracket, stays whole.
      shown << (open < 0 ? text : text.left(open) + (text.endsWith(u'*') ? "*" : ""));
    }
    QCOMPARE(shown, rules);
    QVERIFY(page()->heading().join(u'\n').contains(
        convention == TRuleConvention::Table ? "as printed field tables" : "smallest sum of risks"));
  }

  // From n = 5 the field tables give "none" and the balanced rules "*":
  // the columns widen to them, and n heads the rows wherever the grid is
  // scrolled, in a copy too.
  void theSampleSizesHeadTheRowsAndEveryCellFits_data() {
    QTest::addColumn<TRuleConvention>("convention");
    QTest::newRow("balanced") << TRuleConvention::Balanced;
    QTest::newRow("as field tables") << TRuleConvention::Table;
  }

  void theSampleSizesHeadTheRowsAndEveryCellFits() {
    QFETCH(TRuleConvention, convention);
    choose(convention);
    QTableView* view = Named<QTableView>(page(), "rules");
    // Lowering the smallest size from 12 to 5 brings in small samples whose texts are wider, after
    // the columns were first sized. The widths checked below must have followed them.
    retype(Named<QSpinBox>(page(), "firstSampleSize"), "5");
    QCOMPARE(status(), QString());
    QVERIFY(!view->verticalHeader()->isHidden());
    QCOMPARE(page()->table().headerData(0, Qt::Vertical).toString(), QStringLiteral("5"));
    for (int column = 0; column < page()->table().columnCount(); ++column)
      QVERIFY2(view->columnWidth(column) >= ContentWidth(*view, column), qPrintable(QString::number(column)));
    // Scrolls to the far end, so the check of the vertical header is made with the first columns
    // out of view.
    view->scrollTo(page()->table().index(0, page()->table().columnCount() - 1));
    QVERIFY(view->verticalHeader()->isVisibleTo(view));
    const QStringList copied = TabSeparated(page()->table()).split(u'\n');
    QVERIFY(copied[0].startsWith(QStringLiteral("n\t10 %\t15 %")));
    QVERIFY(copied[1].startsWith(QStringLiteral("5\t")));
  }

  // n = 19 at 80 % is chosen, but the grid opens at its first targets.
  void theGridOpensAtItsFirstTargets() {
    // The first row checked is the default choice: r = 13 at n = 19, though its column is the
    // fifteenth and may lie outside the view.
    const QTableView* view = Named<QTableView>(page(), "rules");
    QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("13 (d 12)"));
    QCOMPARE(page()->table().headerData(view->currentIndex().row(), Qt::Vertical).toString(),
             QStringLiteral("19"));
    // Makes sure the columns do not all fit. If they did, the first column would stand at 0
    // whatever the page scrolled to, and the next check would prove nothing.
    QVERIFY(view->viewport()->width() < view->horizontalHeader()->length());
    QCOMPARE(view->columnViewportPosition(0), 0);
  }

  void theChoiceOfRuleComesBackNextTime() {
    choose(TRuleConvention::Table);
    QVERIFY(closeWindow());
    // Reopened with false, unlike the plain call in init, because the choice made before the close
    // has to survive. The cleanup closes this second window.
    QVERIFY(openWindow(false));
    QCOMPARE(page()->request().Convention, TRuleConvention::Table);
    QCOMPARE(Named<QComboBox>(page(), "convention")->currentData().toString(), QStringLiteral("table"));
  }

  // The first column is a key for the branches of the test, and the messages are compared word for
  // word. The 30 in the population message is the largest sample size of the default grid, not a
  // fixed lower limit.
  void aBadRangeIsMarkedAndTheGridStays_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("sizes reversed") << "sizes"
                                    << "The largest sample size may not be below the smallest.";
    QTest::newRow("targets reversed") << "targets"
                                      << "The last target may not be below the first.";
    QTest::newRow("too many targets") << "step"
                                      << "At most 100 targets fit the grid: choose a larger step.";
    QTest::newRow("a step of 0") << "no step"
                                 << "The target step must be at least 0.01 %.";
    QTest::newRow("the largest sample size emptied") << "empty to"
                                                     << "Type a number for the largest sample size.";
    QTest::newRow("the step emptied") << "empty step"
                                      << "Type a number for the target step.";
    QTest::newRow("population below the largest n")
        << "population"
        << "The population size must be a whole number from 30 to 10,000,000.";
  }

  void aBadRangeIsMarkedAndTheGridStays() {
    QFETCH(QString, which);
    QFETCH(QString, message);
    const std::vector<QStringList> before = CellTexts(page()->table());
    // The population is the field marked unless a branch names another; the last branch relies on
    // this.
    QWidget* marked = Named<QLineEdit>(page(), "population");
    if (which == "sizes") {
      // 40 is above the largest size of 30. The field changed is the first one, but the mark is
      // expected on the last, as the message speaks of it. The reversed targets behave likewise,
      // with 96 against 95.
      Named<QSpinBox>(page(), "firstSampleSize")->setValue(40);
      marked = Named<QSpinBox>(page(), "lastSampleSize");
    } else if (which == "targets") {
      Named<QDoubleSpinBox>(page(), "firstTarget")->setValue(96);
      marked = Named<QDoubleSpinBox>(page(), "lastTarget");
    } else if (which == "step") {
      // A step of 0.5 from 10 to 95 would give 171 targets, over the limit of 100.
      Named<QDoubleSpinBox>(page(), "targetStep")->setValue(0.5);
      marked = Named<QDoubleSpinBox>(page(), "targetStep");
    } else if (which == "empty to") {
      retype(Named<QSpinBox>(page(), "lastSampleSize"), "");
      marked = Named<QSpinBox>(page(), "lastSampleSize");
    } else if (which == "empty step") {
      retype(Named<QDoubleSpinBox>(page(), "targetStep"), "");
      marked = Named<QDoubleSpinBox>(page(), "targetStep");
    } else if (which == "no step") {
      retype(Named<QDoubleSpinBox>(page(), "targetStep"), "0");
      marked = Named<QDoubleSpinBox>(page(), "targetStep");
    } else {
      retype(Named<QLineEdit>(page(), "population"), "29");
    }
    QVERIFY(IsMarkedInvalid(marked));
    QCOMPARE(status(), message);
    // The texts must equal those taken before the bad input: a refused range may not clear or
    // partly refill the grid.
    QCOMPARE(CellTexts(page()->table()), before);
  }

  void choosingACellDrawsItsPlanAgainstItsStandards() {
    QTableView* view = Named<QTableView>(page(), "rules");
    // Row 7 is n = 12 + 7 and column 15 is 10 + 15 * 5 percent. The cell's own fields are checked
    // below before the curve is, so a shifted grid shows up as such.
    const QModelIndex cell = page()->table().index(7, 15);  // n = 19, target 85 %
    view->setCurrentIndex(cell);
    const TRuleCell* chosen = page()->cellAt(cell);
    QVERIFY(chosen);
    QCOMPARE(chosen->SampleSize, 19);
    QCOMPARE(chosen->Target, 8500);
    const std::vector<TPlotCurve>& curves = page()->plot()->curves();
    QCOMPARE(curves.size(), std::size_t(1));
    // The points are compared exactly, which works because both sides use the same d and the same
    // step, kCurveStepHundredths. The marks then put the upper standard at the target and the
    // lower one 30 points below it.
    QVERIFY(curves[0].Points == OperatingCharacteristic(19, *chosen->DecisionRule, kCurveStepHundredths));
    QCOMPARE(page()->plot()->marks().LowerStandard, std::optional<double>(55));
    QCOMPARE(page()->plot()->marks().UpperStandard, std::optional<double>(85));
  }

  void aClusterGridIsTheCoresForEachRiskRule_data() {
    QTest::addColumn<QString>("rule");
    QTest::newRow("whole percent") << "whole-percent";
    QTest::newRow("exact") << "exact";
  }

  void aClusterGridIsTheCoresForEachRiskRule() {
    QFETCH(QString, rule);
    // The sizes are typed before the design changes. Once the design is clusters, the same two
    // fields count clusters, so 1 to 6 becomes the range of k.
    retype(Named<QSpinBox>(page(), "firstSampleSize"), "1");
    retype(Named<QSpinBox>(page(), "lastSampleSize"), "6");
    choose("design", "clusters");
    retype(Named<QLineEdit>(page(), "perCluster"), "10");
    retype(Named<QLineEdit>(page(), "clusterValue"), "0.1");
    choose("riskRule", qPrintable(rule));
    QCOMPARE(status(), QString());
    // Comparing the whole CSV covers each cell and the headings at once. The row heading and the
    // plot are checked apart, since they belong to the page and not to the export.
    QCOMPARE(page()->csv(), ClusterGridCsv(rule == "exact" ? TRiskRule::Exact : TRiskRule::WholePercent));
    QCOMPARE(page()->table().rowCount(), 6);
    QCOMPARE(page()->table().headerData(0, Qt::Vertical, kRowHeadingRole).toString(), QStringLiteral("k"));
    QVERIFY(!page()->plot()->curves().empty());
  }

  void aClusterGridTooLargeIsRefusedAtItsBound() {
    // The size fields keep their defaults, which now mean 12 to 30 clusters. With 50 in each, even
    // the smallest row stands for 600 sampled and the largest for 1,500. The wording of the
    // refusal is left open here.
    choose("design", "clusters");
    retype(Named<QLineEdit>(page(), "clusterValue"), "0.1");
    retype(Named<QLineEdit>(page(), "perCluster"), "50");
    QVERIFY(IsMarkedInvalid(Named<QSpinBox>(page(), "firstSampleSize")));
    QVERIFY(!status().isEmpty());
  }
};

// The moc file is included after this line because the Q_OBJECT class is defined in a source file
// and not in a header.
LQAS_WORKBENCH_TEST_MAIN(RulesPageTest)

#include "rules_page_test.moc"
