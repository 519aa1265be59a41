// SPDX-License-Identifier: MIT
// The curves page: each shown plan is the core's operating characteristic
// with its risks at the standards; a bad plan field keeps the last curves.

#include "workbench/oc_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "workbench/criteria_fields.h"
#include "workbench/field_marks.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/plan_curves.h"
#include "workbench_fixture.h"
#include "workbench_test_runner.h"

using namespace lqas;

// Drives the curves page through its named widgets in a real window and compares what it draws,
// tabulates and exports with results asked of the core directly. Expected builds that reference
// for a two-class plan; the three-class and curtailed tests use fixed figures instead. Each test
// starts from a newly opened window, whose first two plans are n = 19, d = 12 and n = 30, d = 20
// with standards 50 and 80, and the expected values rest on those starting values.
class OcPageTest : public QObject, public WorkbenchFixture {
  Q_OBJECT

  QTemporaryDir folder_;

  OcPage* page() const { return window_->ocPage(); }
  // Picks the entry by its data, not its label, so the choice works in whichever language the
  // window shows.
  void choose(const char* box, const char* value) const {
    QComboBox* choice = Named<QComboBox>(page(), box);
    choice->setCurrentIndex(choice->findData(QString::fromLatin1(value)));
  }
  // The table's row at a whole level, the curve being drawn in fifths of a percent.
  QStringList rowAt(int levelPercent) const {
    // Levels count in hundredths of a percent from row 0 at level 0: with a step of 20, level 30
    // is row 3000 / 20 = 150.
    const int row = levelPercent * 100 / kCurveStepHundredths;
    QStringList cells;
    for (int column = 0; column < page()->table().columnCount(); ++column)
      cells << page()->table().index(row, column).data().toString();
    return cells;
  }

  static TOcCalculation Expected(int n, int d, std::optional<std::int64_t> population, bool withStandards) {
    TOcRequest request{.SampleSize = n,
                       .DecisionRule = d,
                       .StepHundredths = kCurveStepHundredths,
                       .PopulationSize = population};
    // Without standards the request leaves both unset; callers read Risks only from results asked
    // with them.
    if (withStandards) {
      request.LowerStandard = "50";
      request.UpperStandard = "80";
    }
    // If the core refuses the request, std::get throws, so a bad reference cannot pass for a
    // result.
    return std::get<TOcCalculation>(CalculateOperatingCharacteristic(request));
  }

 private slots:
  void init() {
    QVERIFY(openWindow());
    window_->showPage(page());
  }
  void cleanup() { QVERIFY2(closeWindow(), "an unexpected modal box"); }

  void everyShownPlanIsDrawnWithTheCoresCurveAndRisks() {
    Named<QCheckBox>(page(), "plan3/shown")->setChecked(true);
    retype(Named<QLineEdit>(page(), "plan3/population"), "200");
    const std::vector<TOcCalculation> expected = {Expected(19, 12, {}, true), Expected(30, 20, {}, true),
                                                  Expected(50, 34, 200, true)};
    // The sizes are compared first because the loop below indexes curves by the expected count.
    QCOMPARE(page()->calculations().size(), expected.size());
    const std::vector<TPlotCurve>& curves = page()->plot()->curves();
    QCOMPARE(curves.size(), expected.size());
    const QAbstractItemModel& table = page()->table();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Points must match exactly, with no tolerance: the page is to show the core's own numbers.
      QVERIFY(curves[i].Points == expected[i].Points);
      const int row = static_cast<int>(i);
      QCOMPARE(table.index(row, 4).data().toLongLong(), expected[i].Risks->UpperRisk);
      QCOMPARE(table.index(row, 5).data().toLongLong(), expected[i].Risks->LowerRisk);
    }
    QCOMPARE(curves[2].Label, QStringLiteral("n = 50, d = 34, N = 200"));
    QCOMPARE(page()->plot()->marks().LowerStandard, std::optional<double>(50));
  }

  void withoutStandardsThereAreNoRisksAndNoMarks() {
    retype(Named<QLineEdit>(page(), "lower"), "");
    retype(Named<QLineEdit>(page(), "upper"), "");
    QCOMPARE(status(), QString());
    // The two risk columns, 4 and 5, go with the standards; n, d, r and population remain.
    QCOMPARE(page()->table().columnCount(), 4);
    QVERIFY(!page()->plot()->marks().LowerStandard);
    QVERIFY(page()->plot()->curves()[0].Points == Expected(19, 12, {}, false).Points);
  }

  void aPlanFieldAtFaultIsMarkedAndTheCurvesStay_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("d above n") << "d"
                               << "The decision rule d may not exceed the sample size n.";
    QTest::newRow("population below n")
        << "population"
        << "The population size must be a whole number from 30 to 10,000,000.";
    QTest::newRow("a standard refused") << "standard"
                                        << "Upper level may not be less than lower level.";
  }

  void aPlanFieldAtFaultIsMarkedAndTheCurvesStay() {
    QFETCH(QString, which);
    QFETCH(QString, message);
    // Held by value, so that redrawing the plot cannot change what the curves are compared with.
    const std::vector<TPlotCurve> before = page()->plot()->curves();
    QWidget* marked = nullptr;
    if (which == "d") {
      // One above the plan's n of 30, the smallest d that breaks the rule.
      Named<QSpinBox>(page(), "plan2/d")->setValue(31);
      marked = Named<QSpinBox>(page(), "plan2/d");
    } else if (which == "population") {
      // One below n = 30, the lower bound the message names.
      retype(Named<QLineEdit>(page(), "plan2/population"), "29");
      marked = Named<QLineEdit>(page(), "plan2/population");
    } else {
      // Below the lower standard of 50, so the pair is out of order and the upper field takes the
      // mark.
      Named<QLineEdit>(page(), "upper")->setText("40");
      marked = Named<QLineEdit>(page(), "upper");
    }
    QVERIFY(IsMarkedInvalid(marked));
    QCOMPARE(status(), message);
    QCOMPARE(page()->plot()->curves().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
      QVERIFY(page()->plot()->curves()[i].Points == before[i].Points);
  }

  // Export Table writes the table shown, as Copy copies it.
  void theTableExportsAsThePlansDrawnWithTheirRisks() {
    const TOcCalculation first = Expected(19, 12, {}, true), second = Expected(30, 20, {}, true);
    // The r column is d + 1, so 13 for d = 12 and 21 for d = 20; a plan with no population leaves
    // its cell empty, hence the two commas in a row.
    const QString expected =
        QStringLiteral("n,d,r,population,upper_risk,lower_risk\n19,12,13,,%1,%2\n30,20,21,,%3,%4\n")
            .arg(first.Risks->UpperRisk)
            .arg(first.Risks->LowerRisk)
            .arg(second.Risks->UpperRisk)
            .arg(second.Risks->LowerRisk);
    QCOMPARE(QString::fromStdString(page()->csv()), expected);
    QCOMPARE(page()->table().rowCount(), 2);
  }

  // The curves' points go with the curve: Export Curve as CSV.
  void theCurvesExportAsCsvWithALevelColumnAndOneColumnPerPlan() {
    const QString path = folder_.filePath("curves.csv");
    QCOMPARE(window_->exportCurve(path), QString());
    QFile file(path);
    // Opened without the Text flag, so the bytes are compared as written, line ends included.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), page()->curveCsv());
    const QStringList lines = QString::fromStdString(page()->curveCsv()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.front(), QStringLiteral("level,n19_d12,n30_d20"));
    // A header, then both ends of the range: 1 + 10000 / 20 + 1 = 502 lines.
    QCOMPARE(lines.size(), 1 + 10'000 / kCurveStepHundredths + 1);
    QCOMPARE(lines[1], QStringLiteral("0.00,0.000000,0.000000"));
    QCOMPARE(lines.back(), QStringLiteral("100.00,1.000000,1.000000"));
  }

  void threeClassesDrawTheThreeCurvesOfTheCore_data() { addEnglishAndFrenchRows("P(low)", "P(faible)"); }

  void threeClassesDrawTheThreeCurvesOfTheCore() {
    QFETCH(QString, language);
    QFETCH(QString, translated);
    applyLanguage(language);
    // The sample size goes first, since the dHigh of 28 typed below would exceed the starting n of
    // 19.
    retype(Named<QSpinBox>(page(), "plan1/n"), "40");
    choose("classes", "3");
    Named<QCheckBox>(page(), "fromStandards")->setChecked(false);
    retype(Named<QSpinBox>(page(), "dLow"), "12");
    retype(Named<QSpinBox>(page(), "dHigh"), "28");
    QCOMPARE(status(), QString());
    QCOMPARE(page()->table().headerData(1, Qt::Horizontal).toString(), translated);
    // The figures are written with a point; the table shows the default locale's decimal sign, so
    // the French row needs a comma.
    const auto inLocale = [](QStringList cells) {
      for (QString& cell : cells) cell.replace(QLatin1Char('.'), QLocale().decimalPoint());
      return cells;
    };
    // The classes are at most 12, 13 to 28, and 29 or more out of 40. Each row sums to 1, here
    // 0.577181 + 0.422819 + 0.000000.
    QCOMPARE(rowAt(30), inLocale({"30.00", "0.577181", "0.422819", "0.000000"}));
    QCOMPARE(rowAt(50), inLocale({"50.00", "0.008295", "0.988492", "0.003213"}));
    const std::vector<TPlotCurve>& curves = page()->plot()->curves();
    QCOMPARE(curves.size(), std::size_t(3));
    QCOMPARE(curves[0].Label, translated);
    QCOMPARE(page()->plot()->verticalAxis(), OcPlotWidget::TVerticalAxis::ClassProbability);
  }

  void theSummaryOfAThreeClassPlanIsShownWhenAsked() {
    retype(Named<QSpinBox>(page(), "plan1/n"), "40");
    choose("classes", "3");
    // The label and the check box share the name "summary" and are told apart by type. isVisibleTo
    // asks about the label relative to the page, whether or not the window itself is on screen.
    QVERIFY(!Named<QLabel>(page(), "summary")->isVisibleTo(page()));
    Named<QCheckBox>(page(), "summary")->setChecked(true);
    QCOMPARE(status(), QString());
    QVERIFY(page()->designCurve()->Summary.has_value());
    QVERIFY(Named<QLabel>(page(), "summary")->isVisibleTo(page()));
  }

  void aCurtailedPlanShowsItsExpectedSampleSize() {
    choose("curtail", "full");
    QCOMPARE(status(), QString());
    // With n = 19 and d = 12 the outcome is settled by 13 successes or 7 failures. At 50 percent 7
    // failures take 7 / 0.5 = 14 draws on average, at 80 percent 13 successes take 13 / 0.8 =
    // 16.25; stopping at whichever comes first brings these down to 13.66 and 15.97.
    QCOMPARE(rowAt(50).back(), QStringLiteral("13.66"));
    QCOMPARE(rowAt(80).back(), QStringLiteral("15.97"));
    QVERIFY(page()->expectedPlot()->isVisibleTo(page()));
    QVERIFY(!page()->expectedPlot()->curves().empty());
    // Turning curtailment off must also clear the design result, not just hide its plot.
    choose("curtail", "none");
    QVERIFY(!page()->expectedPlot()->isVisibleTo(page()));
    QVERIFY(!page()->designCurve());
  }

  void thresholdsTheCoreRefusesAreMarked() {
    choose("classes", "3");
    Named<QCheckBox>(page(), "fromStandards")->setChecked(false);
    retype(Named<QSpinBox>(page(), "dLow"), "12");
    retype(Named<QSpinBox>(page(), "dHigh"), "5");
    // The fault lies in the pair, 12 above 5, so a mark on either box will do.
    QVERIFY(IsMarkedInvalid(Named<QSpinBox>(page(), "dHigh")) ||
            IsMarkedInvalid(Named<QSpinBox>(page(), "dLow")));
    QVERIFY(!status().isEmpty());
  }
};

LQAS_WORKBENCH_TEST_MAIN(OcPageTest)

#include "oc_page_test.moc"
