// SPDX-License-Identifier: MIT
// From a keystroke in an input to the repainted results, in the real
// workbench window on the offscreen platform, for the largest inputs of
// each page; and one repaint of a plot with three curves. The survey
// records page, from a change of one answer's kind to the tabulation of
// 10^5 records shown: target at most 100 ms.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>

#include "app/memory_tuning.h"
#include "bench/generated_records.h"
#include "workbench/oc_page.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/page_printer.h"
#include "workbench/plans_page.h"
#include "workbench/records_page.h"
#include "workbench/rules_page.h"
#include "workbench/survey_page.h"
#include "workbench/workbench_application.h"
#include "workbench/workbench_window.h"

namespace {

// Drives the real workbench window with simulated input and times how long the results take to
// reach the screen. main creates the window, waits until it is exposed and only then stores it
// here, so this pointer is null until the benchmarks run. They all share that one window, and what
// one leaves in a page's fields stays there; each therefore shows its page and sets the inputs it
// depends on before its loop. Most finish with a counter that tells how large the measured case
// was.
lqas::WorkbenchWindow* window = nullptr;

// The inputs have object names, as the pages' tests find them too.
template <class Widget>
Widget* Named(const QObject* parent, const char* name) {
  // Searches all descendants, not just direct children, and matches both the type and the name.
  Widget* widget = parent->findChild<Widget*>(QLatin1String(name));
  // qFatal ends the program, so callers can use the result without a null check. A renamed field
  // stops the run at once instead of timing the wrong thing.
  if (!widget) qFatal("no %s named \"%s\"", Widget::staticMetaObject.className(), name);
  return widget;
}

// Up and down in turn, so that every key changes the value and the inputs
// stay at the largest case.
void KeystrokesToRepaintedResults(benchmark::State& state, QWidget* field) {
  field->setFocus();
  bool up = false;
  for (auto _ : state) {
    QTest::keyClick(field, up ? Qt::Key_Up : Qt::Key_Down);
    // repaint draws before it returns, whereas update would only queue the drawing. processEvents
    // then handles what the key left in the queue, so that work counts towards this iteration and
    // not the next.
    window->repaint();
    QCoreApplication::processEvents();
    up = !up;
  }
}

void PlansPage(benchmark::State& state) {
  lqas::PlansPage* page = window->plansPage();
  window->showPage(page);
  Named<QLineEdit>(page, "lower")->setText(QStringLiteral("0"));
  Named<QLineEdit>(page, "upper")->setText(QStringLiteral("99"));
  Named<QSpinBox>(page, "upperError")->setValue(20);
  Named<QSpinBox>(page, "lowerError")->setValue(20);
  // The first key is Down, so the limit goes from 20 to 19 and then back to 20.
  KeystrokesToRepaintedResults(state, Named<QSpinBox>(page, "lowerError"));
  // Read after the loop, so an odd number of keys leaves the count for 19 and not for 20.
  state.counters["plans"] = static_cast<double>(page->calculation()->Plans.size());
}

void RulesPage(benchmark::State& state) {
  lqas::RulesPage* page = window->rulesPage();
  window->showPage(page);
  // 10 to 99 gives 90 sample sizes and 5 to 95 by 5 gives 19 targets, 1,710 pairs in all.
  Named<QSpinBox>(page, "firstSampleSize")->setValue(10);
  Named<QSpinBox>(page, "lastSampleSize")->setValue(99);
  Named<QDoubleSpinBox>(page, "firstTarget")->setValue(5);
  Named<QDoubleSpinBox>(page, "lastTarget")->setValue(95);
  Named<QDoubleSpinBox>(page, "targetStep")->setValue(5);
  KeystrokesToRepaintedResults(state, Named<QSpinBox>(page, "upperError"));
  state.counters["cells"] = static_cast<double>(page->cells().size());
}

std::string SurveyTable() {
  std::string table = "area,n,positives,population\n";
  // n runs from 10 to 99 and positives from 0 to 9, so positives stay below n, and the population
  // of at least 1,000 stays above it. Row 95 is "Area 95,15,5,1095".
  for (int i = 0; i < 10'000; ++i)
    table += "Area " + std::to_string(i) + "," + std::to_string(10 + i % 90) + "," + std::to_string(i % 10) +
             "," + std::to_string(1000 + i) + "\n";
  return table;
}

void SurveyPage(benchmark::State& state) {
  lqas::SurveyPage* page = window->surveyPage();
  page->loadTable(SurveyTable(), QStringLiteral("benchmark"));
  window->showPage(page);
  KeystrokesToRepaintedResults(state, Named<QSpinBox>(page, "lowerError"));
  state.counters["areas"] = static_cast<double>(page->classification()->Areas.size());
}

// The whole PDF of 10,000 areas, and the longest the window waits between
// two pages for its events.
void SurveyPdf(benchmark::State& state) {
  lqas::SurveyPage* page = window->surveyPage();
  page->loadTable(SurveyTable(), QStringLiteral("benchmark"));
  window->showPage(page);
  QTemporaryDir folder;
  double longestGap = 0;
  int pages = 0;
  for (auto _ : state) {
    QElapsedTimer sincePage;
    sincePage.start();
    // The callback measures the time since the previous call, or since the start for the first
    // one. The clock restarts before the events are processed, so the time they take belongs to
    // the next gap. What follows the last call is in the benchmark's time but in no gap.
    const QString problem = lqas::ExportPagePdf(*page, folder.filePath("survey.pdf"), [&](int done, int) {
      longestGap = std::max(longestGap, static_cast<double>(sincePage.elapsed()));
      sincePage.restart();
      pages = done;
      QCoreApplication::processEvents();
      return true;
    });
    if (!problem.isEmpty()) state.SkipWithError(qPrintable(problem));
  }
  state.counters["pages"] = pages;
  state.counters["longest_gap_ms"] = longestGap;
}

// The first 10^5 of the generated records (500 areas, 20 indicators), the
// first indicator's "dont_know" turned from excluded to negative and back.
void RecordsPage(benchmark::State& state) {
  constexpr int kRecords = 100'000;
  const lqas::bench::TGeneratedSurvey survey = lqas::bench::GeneratedSurvey();
  std::size_t end = 0;
  // Goes round kRecords + 1 times, once more for the header. end is then just past a line break,
  // so the substr below cuts whole rows. The text must hold that many lines: a failed find would
  // give npos, and adding 1 wraps it to 0.
  for (int line = 0; line <= kRecords; ++line) end = survey.Records.find('\n', end) + 1;
  QTemporaryDir folder;
  QFile indicators(folder.filePath(QStringLiteral("indicators.csv")));
  if (!indicators.open(QIODevice::WriteOnly) ||
      indicators.write(survey.Indicators.data(), static_cast<qint64>(survey.Indicators.size())) < 0)
    return state.SkipWithError("could not write the indicators");
  // Closed before the page opens it by name, so that buffered bytes are in the file.
  indicators.close();
  lqas::RecordsPage* page = window->recordsPage();
  window->showPage(page);
  // Set up before anything is loaded, so that no signal from the loading is missed.
  QSignalSpy shown(page, &lqas::RecordsPage::resultsShown);
  // Compares the count before it waits, because the signal may already have come. A wait that
  // times out just leads to another round.
  const auto waitForResults = [&](qsizetype before) {
    while (shown.count() == before) shown.wait(10'000);
  };
  page->loadTable(survey.Records.substr(0, end), QStringLiteral("benchmark"));
  if (!page->loadIndicators(indicators.fileName()).isEmpty())
    return state.SkipWithError("indicators refused");
  waitForResults(0);
  QComboBox* kind = nullptr;
  auto* answers = Named<QTableWidget>(page, "answers");
  // The answer's text is in column 0 and the box for its kind in column 2. The box found here is
  // used for the whole loop, which relies on the page keeping it when new results are shown.
  for (int row = 0; row < answers->rowCount(); ++row)
    if (answers->item(row, 0)->text() == QStringLiteral("dont_know"))
      kind = qobject_cast<QComboBox*>(answers->cellWidget(row, 2));
  if (!kind || !page->tabulation()) return state.SkipWithError("the records did not tabulate");
  // Looked up by the stored kind, so the order of the entries in the box does not matter.
  const int excluded = kind->findData(static_cast<int>(lqas::TAnswerKind::Excluded));
  const int negative = kind->findData(static_cast<int>(lqas::TAnswerKind::Negative));
  for (auto _ : state) {
    // Taken before the change, since results could arrive while the index is being set; taken
    // afterwards, the wait might miss them.
    const qsizetype before = shown.count();
    kind->setCurrentIndex(kind->currentIndex() == excluded ? negative : excluded);
    waitForResults(before);
    window->repaint();
  }
  if (!page->tabulation()) state.SkipWithError("the records did not tabulate");
  state.counters["records"] = kRecords;
}

void CurveRepaint(benchmark::State& state) {
  lqas::OcPage* page = window->ocPage();
  window->showPage(page);
  Named<QCheckBox>(page, "plan3/shown")->setChecked(true);
  // plot() gives a pointer to const, and repaint is not a const method.
  auto* plot = const_cast<lqas::OcPlotWidget*>(page->plot());
  for (auto _ : state) plot->repaint();
  state.counters["curves"] = static_cast<double>(plot->curves().size());
}

// Wall-clock time is used because the main thread's CPU time leaves out waiting, such as
// RecordsPage waiting for its results.
void Configure(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);
}

BENCHMARK(PlansPage)->Apply(Configure);
BENCHMARK(RulesPage)->Apply(Configure);
BENCHMARK(SurveyPage)->Apply(Configure);
BENCHMARK(RecordsPage)->Apply(Configure);
BENCHMARK(CurveRepaint)->Apply(Configure);
// Without Configure: a single export for each repetition, and the three are listed one by one
// beside their aggregates.
BENCHMARK(SurveyPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform when the application object is created, so this must come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings go to an empty temporary folder, so the user's own are neither read nor changed.
  // Declared before the application and the window, it is removed after both are gone.
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  lqas::KeepFreedMemoryForReuse();
  lqas::WorkbenchApplication application(argc, argv);
  lqas::WorkbenchWindow workbench;
  workbench.resize(1200, 800);
  workbench.show();
  // A repaint of a window not yet shown draws nothing, so the run stops here if the window never
  // appears.
  if (!QTest::qWaitForWindowExposed(&workbench)) return 1;
  window = &workbench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
