// SPDX-License-Identifier: MIT
// The plans page typed into headless: its table is the core's plan list,
// a bad field marks itself and keeps the last plans, a chosen plan draws.

#include "workbench/plans_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "calc/operating_characteristic.h"
#include "designs/design_curve.h"
#include "workbench/criteria_fields.h"
#include "workbench/design_fields.h"
#include "workbench/field_marks.h"
#include "workbench/locale_numbers.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/plan_curves.h"
#include "workbench_fixture.h"
#include "workbench_test_runner.h"

using namespace lqas;

namespace {

// Turns the core's plans into the texts the table should show, in the table's column order: sample
// size, decision rule, decision rule plus one, upper risk, lower risk. The third text has no field
// of its own in the plan, so a rule of 3 gives "3" and then "4". A change to the table's columns
// must be made here too.
std::vector<QStringList> ExpectedRows(const TPlanCalculation& calculation) {
  std::vector<QStringList> rows;
  for (const TSamplingPlan& plan : calculation.Plans)
    rows.push_back({LocaleWholeNumber(plan.SampleSize), LocaleWholeNumber(plan.DecisionRule),
                    LocaleWholeNumber(plan.DecisionRule + 1), LocaleWholeNumber(plan.UpperRisk),
                    LocaleWholeNumber(plan.LowerRisk)});
  return rows;
}

// Asks the core directly for the plans a test expects. The standards go in as text with a decimal
// point, whatever locale the page reads. std::get throws if the core refuses the inputs, so this
// suits only inputs that must be accepted.
TPlanCalculation Calculated(const char* lower, const char* upper, int upperError, int lowerError,
                            std::optional<std::int64_t> population = std::nullopt) {
  return std::get<TPlanCalculation>(CalculatePlans({.LowerStandard = lower,
                                                    .UpperStandard = upper,
                                                    .UpperErrorLevel = upperError,
                                                    .LowerErrorLevel = lowerError},
                                                   population));
}

}  // namespace

// Drives the plans page through its widgets and compares the result with what the core gives for
// the same inputs. Each helper looks its widget up again by name through window_, so none of them
// holds a stale pointer after a test closes the window and opens another under a new locale. The
// typing helpers only fill in fields; the tests then read the table, status line, plot and CSV.
class PlansPageTest : public QObject, public WorkbenchFixture {
  Q_OBJECT

  PlansPage* page() const { return window_->plansPage(); }
  QLineEdit* lineField(const char* name) const { return Named<QLineEdit>(page(), name); }
  QSpinBox* spinBox(const char* name) const { return Named<QSpinBox>(page(), name); }
  QTableView* plansView() const { return Named<QTableView>(page(), "plans"); }
  // Picks an entry by its stored data and not by its shown text, so the same call works when the
  // window is translated. If no entry holds the value, findData gives -1 and the box is left with
  // no choice.
  void choose(const char* box, const char* value) const {
    QComboBox* choice = Named<QComboBox>(page(), box);
    choice->setCurrentIndex(choice->findData(QString::fromLatin1(value)));
  }

  // 75 / 90 % at 10 / 10, clusters of 10 with a cluster SD of 10 points.
  void typeClusterSearch(const char* model) {
    // No population is passed, so that field is retyped as empty and the cluster search runs
    // without one.
    typeInputs("75", "90", 10, 10);
    choose("design", "clusters");
    retype(lineField("perCluster"), "10");
    choose("clusterModel", model);
    choose("clusterParameter", "cluster-sd");
    retype(lineField("clusterValue"), "10");
  }

  // Retypes all five inputs one after the other, so the page passes through mixed states: going
  // from 6.3 / 30 to 50 / 80, it stands for a moment at 50 / 30, which is refused. Check the page
  // only after the call returns. Leaving out the population clears one typed earlier.
  void typeInputs(const QString& lower, const QString& upper, int upperError, int lowerError,
                  const QString& population = {}) {
    retype(lineField("lower"), lower);
    retype(lineField("upper"), upper);
    retype(spinBox("upperError"), QString::number(upperError));
    retype(spinBox("lowerError"), QString::number(lowerError));
    retype(lineField("population"), population);
  }

 private slots:
  // Qt Test calls init before and cleanup after each test function, and for each data row, so no
  // typed input carries over from one row to the next.
  void init() { QVERIFY(openWindow()); }
  void cleanup() { QVERIFY2(closeWindow(), "an unexpected modal box"); }

  void theTableHoldsTheCoresPlansForTheTypedInputs_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<int>("upperError");
    QTest::addColumn<int>("lowerError");
    QTest::addColumn<QString>("population");
    QTest::newRow("the classic example") << "6.3"
                                         << "30" << 10 << 3 << "";
    QTest::newRow("the largest search") << "0"
                                        << "99" << 20 << 20 << "";
    QTest::newRow("an area of 300") << "50"
                                    << "80" << 10 << 10 << "300";
    // The population of 9 is there for the case where no plan may fit; the test then expects the
    // plot to be empty along with the table.
    QTest::newRow("an area smaller than every sample") << "50"
                                                       << "80" << 10 << 10 << "9";
  }

  void theTableHoldsTheCoresPlansForTheTypedInputs() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(int, upperError);
    QFETCH(int, lowerError);
    QFETCH(QString, population);
    typeInputs(lower, upper, upperError, lowerError, population);
    // An empty population field means no size at all, which the core takes as nullopt. A zero
    // would be a different input, and the page refuses it.
    std::optional<std::int64_t> size;
    if (!population.isEmpty()) size = population.toLongLong();
    const TPlanCalculation expected =
        Calculated(qPrintable(lower), qPrintable(upper), upperError, lowerError, size);
    QCOMPARE(CellTexts(page()->table()), ExpectedRows(expected));
    QCOMPARE(status(), QString());
    // The plot must hold a curve exactly when there are plans: an empty list may not leave the
    // curve of an earlier search standing.
    QCOMPARE(page()->plot()->curves().empty(), expected.Plans.empty());
  }

  void theSmallestSampleSizeIsBold() {
    typeInputs("6.3", "30", 10, 3);
    const QAbstractItemModel& table = page()->table();
    QVERIFY(table.rowCount() > 1);
    // Takes the first row's sample size as the smallest, relying on the order of the list. Every
    // row with that same size must be bold, ties included, and no other row may be.
    const int smallest = table.index(0, 0).data().toInt();
    for (int row = 0; row < table.rowCount(); ++row) {
      const bool bold = table.index(row, 0).data(Qt::FontRole).value<QFont>().bold();
      QCOMPARE(bold, table.index(row, 0).data().toInt() == smallest);
    }
  }

  // The marked column names the field that gets the bad text and must carry the mark; the row's
  // other values are what the remaining fields hold meanwhile. With 40 and 30 both are numbers in
  // range, and the blame falls on the upper field.
  void aRefusedFieldIsMarkedWithTheClassicMessageAndThePlansStay_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("population");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("message");
    QTest::newRow("lower not a number") << "abc"
                                        << "30"
                                        << ""
                                        << "lower"
                                        << "You must specify a number (%) for the lower level.";
    QTest::newRow("upper below lower") << "40"
                                       << "30"
                                       << ""
                                       << "upper"
                                       << "Upper level may not be less than lower level.";
    QTest::newRow("upper above 99") << "6.3"
                                    << "99.5"
                                    << ""
                                    << "upper"
                                    << "Upper level may not exceed 99.0%.";
    QTest::newRow("lower below zero") << "-1"
                                      << "30"
                                      << ""
                                      << "lower"
                                      << "You cannot enter percentages below zero";
    // The largest single-precision number is about 3.4e38, so 1e39 is well formed but cannot be
    // held.
    QTest::newRow("lower overflows a Single") << "1e39"
                                              << "30"
                                              << ""
                                              << "lower"
                                              << "Floating point overflow.";
    QTest::newRow("population zero") << "6.3"
                                     << "30"
                                     << "0"
                                     << "population"
                                     << "The population size must be a whole number from 1 to 10,000,000.";
    QTest::newRow("population not a number")
        << "6.3"
        << "30"
        << "many"
        << "population"
        << "The population size must be a whole number from 1 to 10,000,000.";
  }

  void aRefusedFieldIsMarkedWithTheClassicMessageAndThePlansStay() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, population);
    QFETCH(QString, marked);
    QFETCH(QString, message);
    typeInputs("6.3", "30", 10, 3);
    QLineEdit* field = marked == "lower"   ? lineField("lower")
                       : marked == "upper" ? lineField("upper")
                                           : lineField("population");
    // The field under test keeps an accepted text for now, while the other two take their values
    // from the row. Its bad text is typed afterwards, key by key.
    lineField("lower")->setText(marked == "lower" ? QStringLiteral("6.3") : lower);
    lineField("upper")->setText(marked == "upper" ? QStringLiteral("30") : upper);
    lineField("population")->setText(marked == "population" ? QString() : population);
    // The text up to its last key may read well and give plans of its own:
    // those are the last valid results, and they are what must stay.
    const QString bad = marked == "lower" ? lower : marked == "upper" ? upper : population;
    // Splits the bad text so that the last key alone brings the refusal: "99.5" is typed as "99."
    // and then "5", and a population of "0" as an empty field and then "0". The table is copied
    // between the two steps.
    retype(field, bad.chopped(1));
    const std::vector<QStringList> before = CellTexts(page()->table());
    QTest::keyClicks(field, bad.right(1));
    QCOMPARE(status(), message);
    QVERIFY(IsMarkedInvalid(field));
    QCOMPARE(field->toolTip(), message);
    QCOMPARE(CellTexts(page()->table()), before);
    // Mended, the mark and the message go.
    typeInputs("6.3", "30", 10, 3);
    QVERIFY(!IsMarkedInvalid(field));
    QCOMPARE(status(), QString());
  }

  // An enlarged window gives the table height for its rows, and every
  // column the width of its content, the last one too.
  void anEnlargedWindowGivesTheTableItsHeightAndTheColumnsTheirContent() {
    window_->resize(1400, 1000);
    // Lets the pending resize and layout events run; without this the sizes read below could still
    // be those of the smaller window.
    QTest::qWait(0);
    QTableView* view = plansView();
    // The table may be shorter than the plot beside it by at most the height of one row.
    QVERIFY2(view->height() >= page()->plot()->height() - view->rowHeight(0),
             qPrintable(QStringLiteral("%1 / %2").arg(view->height()).arg(page()->plot()->height())));
    for (int column = 0; column < page()->table().columnCount(); ++column) {
      const int content = ContentWidth(*view, column);
      // The upper bound matters as much as the lower: a last column stretched over the spare width
      // would show its content whole, yet exceed it by more than 2 pixels.
      QVERIFY2(view->columnWidth(column) >= content && view->columnWidth(column) <= content + 2,
               qPrintable(QStringLiteral("column %1: %2 for %3")
                              .arg(column)
                              .arg(view->columnWidth(column))
                              .arg(content)));
    }
  }

  void choosingAPlanDrawsItsCurve() {
    typeInputs("50", "80", 10, 10, "1000");
    QTableView* view = plansView();
    view->setFocus();
    // Two presses end on row 2 only when row 0 is the current one to begin with, so the row check
    // below also covers the plan chosen at the start.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    const QAbstractItemModel& table = page()->table();
    const int n = table.index(2, 0).data().toInt(), d = table.index(2, 1).data().toInt();
    QCOMPARE(view->currentIndex().row(), 2);
    const std::vector<TPlotCurve>& curves = page()->plot()->curves();
    QCOMPARE(curves.size(), std::size_t(1));
    QCOMPARE(curves[0].Label, QStringLiteral("n = %1, d = %2, N = 1,000").arg(n).arg(d));
    // The points must equal the core's exactly, which needs the same step and the same population
    // of 1000 as the page uses.
    QVERIFY(curves[0].Points == OperatingCharacteristic(n, d, kCurveStepHundredths, 1000));
    QCOMPARE(page()->plot()->marks().LowerStandard, std::optional<double>(50));
    QCOMPARE(page()->plot()->marks().UpperStandard, std::optional<double>(80));
  }

  void theChosenPlanStaysChosenWhenTheLevelsChange() {
    typeInputs("50", "80", 10, 10);
    plansView()->selectRow(1);
    // The plan is remembered by its sample size and decision rule, since a new error level can add
    // or drop rows and move it. The test needs a plan that is still listed at 12 %.
    const QString n = page()->table().index(1, 0).data().toString();
    const QString d = page()->table().index(1, 1).data().toString();
    spinBox("lowerError")->setValue(12);
    const QModelIndex current = plansView()->currentIndex();
    QCOMPARE(page()->table().index(current.row(), 0).data().toString(), n);
    QCOMPARE(page()->table().index(current.row(), 1).data().toString(), d);
  }

  // Digits grouped only by the locale's separator; a decimal is refused.
  void thePopulationIsReadAsTheLocaleGroupsDigits_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    // A size of 0 can stand for a refusal because the smallest population accepted is 1.
    QTest::addColumn<qlonglong>("size");  // 0: refused
    const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
    QTest::newRow("English, grouped") << english << "1,000" << 1000LL;
    QTest::newRow("English, plain") << english << " 1000 " << 1000LL;
    QTest::newRow("English, a decimal") << english << "2.5" << 0LL;
    QTest::newRow("German, grouped") << german << "1.000" << 1000LL;
    // In German the comma marks decimals, so this text is five with three decimals. It is refused
    // though its value is whole, and is not taken for five thousand.
    QTest::newRow("German, a decimal comma") << german << "5,000" << 0LL;
    QTest::newRow("C, plain") << QLocale::c() << "1000" << 1000LL;
    QTest::newRow("C, grouped") << QLocale::c() << "1,000" << 0LL;
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("French, grouped as typed") << french << "12 000" << 12000LL;
    QTest::newRow("French, a decimal comma") << french << "12,5" << 0LL;
  }

  void thePopulationIsReadAsTheLocaleGroupsDigits() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(qlonglong, size);
    // The window is closed and opened again so that the page is built under the new default
    // locale; QLocale objects that already exist keep the one they were made with.
    QVERIFY(closeWindow());
    QLocale::setDefault(locale);
    QVERIFY(openWindow());
    retype(lineField("population"), typed);
    // Put back before the checks, because a failed check returns from the function at once and
    // would leave the locale set for the tests that follow.
    QLocale::setDefault(kTestLocale);
    if (size == 0) {
      QVERIFY(IsMarkedInvalid(lineField("population")));
      QCOMPARE(status(), QStringLiteral("The population size must be a whole number from 1 to 10,000,000."));
    } else {
      QCOMPARE(status(), QString());
      QCOMPARE(page()->calculation()->PopulationSize, std::optional<std::int64_t>(size));
    }
  }

  void aDecimalCommaReadsWhereTheLocaleUsesOne() {
    QVERIFY(closeWindow());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(openWindow());
    typeInputs("6,3", "30", 10, 3, "12.000");
    // The same inputs in the core's notation: "6,3" typed on the page is 6.3 here, and "12.000" is
    // twelve thousand.
    const TPlanCalculation expected = Calculated("6.3", "30", 10, 3, 12'000);
    QCOMPARE(CellTexts(page()->table()), ExpectedRows(expected));
    QCOMPARE(page()->heading().front(), QStringLiteral("Lower standard 6,3 %, upper standard 30 %"));
    QCOMPARE(page()->heading().back(), QStringLiteral("Population size 12.000"));
    QLocale::setDefault(kTestLocale);
  }

  void aClusterSearchListsTheCoresPlansWithTheSmallestFirst_data() {
    addEnglishAndFrenchRows("Upper risk (%)", "Risque supérieur (%)");
  }

  void aClusterSearchListsTheCoresPlansWithTheSmallestFirst() {
    QFETCH(QString, language);
    QFETCH(QString, translated);
    applyLanguage(language);
    typeClusterSearch("binomial-scaled");
    Named<QCheckBox>(page(), "firstOnly")->setChecked(true);
    QCOMPARE(status(), QString());
    // One row is left: 8 clusters of 10 make a sample of 80, with a decision rule of 66 and both
    // risks at 8.
    QCOMPARE(CellTexts(page()->table()), (std::vector<QStringList>{{"8", "10", "80", "66", "8", "8"}}));
    QCOMPARE(page()->table().headerData(4, Qt::Horizontal).toString(), translated);
    // The leading line break ties the match to the start of the last line; without it a row
    // beginning with 18 would pass as well.
    QVERIFY(page()->csv().ends_with("\n8,10,80,66,8,8\n"));
    const std::vector<TPlotCurve>& curves = page()->plot()->curves();
    QCOMPARE(curves.size(), std::size_t(1));
    QVERIFY(curves[0].Points ==
            DesignCurve(page()->designCalculation()->Rows[0].Plan.Lot, 66, kCurveStepHundredths));
  }

  void theWholeClusterListIsTheCoresAndBackToSimpleRandomIsTodays() {
    typeClusterSearch("beta-binomial");
    const std::optional<TDesignPlanCalculation>& shown = page()->designCalculation();
    QVERIFY(shown.has_value());
    // No cluster model is named in this request, so the comparison holds only while beta-binomial,
    // chosen on the page, is also what the core uses when none is given.
    const TRequestResult<TDesignPlanCalculation> expected =
        CalculateDesignPlans({.Standards = {.LowerStandard = "75",
                                            .UpperStandard = "90",
                                            .UpperErrorLevel = 10,
                                            .LowerErrorLevel = 10},
                              .Cluster = TClusterFields{.PerCluster = "10", .ClusterSd = "10"}});
    QCOMPARE(page()->table().rowCount(),
             static_cast<int>(std::get<TDesignPlanCalculation>(expected).Rows.size()));
    QCOMPARE(page()->csv(), std::get<TDesignPlanCalculation>(expected).Csv);
    // Going back to simple random sampling must drop the design result and list the plain plans
    // for the standards still typed in the fields.
    choose("design", "simple");
    QVERIFY(!page()->designCalculation());
    QCOMPARE(CellTexts(page()->table()), ExpectedRows(Calculated("75", "90", 10, 10)));
  }

  void aClusterFieldTheCoreRefusesIsMarkedWithItsMessage_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("no parameter") << "clusterValue"
                                  << "";
    // One key short, the text is 100, which is below the limit, so the table may change before the
    // last key takes the lot to 1001.
    QTest::newRow("a lot above 1,000") << "perCluster"
                                       << "1001";
    QTest::newRow("m not a number") << "perCluster"
                                    << "ten";
  }

  void aClusterFieldTheCoreRefusesIsMarkedWithItsMessage() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    typeClusterSearch("beta-binomial");
    QLineEdit* atFault = lineField(qPrintable(field));
    // The text up to its last key may give plans of its own: those stay.
    retype(atFault, typed.chopped(1));
    const std::vector<QStringList> before = CellTexts(page()->table());
    QTest::keyClicks(atFault, typed.right(1));
    QVERIFY(IsMarkedInvalid(atFault));
    QVERIFY(!status().isEmpty());
    // The wording is left to the core; what must hold is that the field's tooltip and the status
    // line carry the same text.
    QCOMPARE(atFault->toolTip(), status());
    QCOMPARE(CellTexts(page()->table()), before);
  }

  void aCurtailedSearchAddsTheExpectedSampleSizes() {
    typeInputs("50", "80", 10, 10);
    choose("curtail", "full");
    // Curtailment alone takes the page to the design calculation, even though no clusters are
    // chosen.
    const std::optional<TDesignPlanCalculation>& shown = page()->designCalculation();
    QVERIFY(shown.has_value());
    QCOMPARE(page()->table().columnCount(), 6);
    const TDesignPlanRow& first = shown->Rows.front();
    // The expected size is kept as a whole number of hundredths and shown with two decimals, so
    // 1234 would read 12.34 in an English locale. ExpectedAtLower is read without a check, which
    // needs a curtailed search.
    QCOMPARE(page()->table().index(0, 4).data().toString(),
             QLocale().toString(static_cast<double>(first.ExpectedAtLower->Hundredths) / 100, 'f', 2));
  }
};

LQAS_WORKBENCH_TEST_MAIN(PlansPageTest)

#include "plans_page_test.moc"
