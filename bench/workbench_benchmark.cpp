// SPDX-License-Identifier: MIT
// From a keystroke in an input to the repainted results, in the real
// workbench window on the offscreen platform, for the largest inputs of
// each page; and one repaint of a plot with three curves.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "app/memory_tuning.h"
#include "workbench/criteria_fields.h"
#include "workbench/oc_page.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/plans_page.h"
#include "workbench/rules_page.h"
#include "workbench/survey_page.h"
#include "workbench/workbench_application.h"
#include "workbench/workbench_window.h"

namespace {

lqas::WorkbenchWindow* window = nullptr;

// Up and down in turn, so that every key changes the value and the inputs
// stay at the largest case.
void KeystrokesToRepaintedResults(benchmark::State& state, QWidget* field) {
  field->setFocus();
  bool up = false;
  for (auto _ : state) {
    QTest::keyClick(field, up ? Qt::Key_Up : Qt::Key_Down);
    window->repaint();
    QCoreApplication::processEvents();
    up = !up;
  }
}

void PlansPage(benchmark::State& state) {
  window->showPage(window->plansPage);
  lqas::CriteriaFields* fields = window->plansPage->fields;
  fields->setValues(QStringLiteral("0"), QStringLiteral("99"), 20, 20);
  KeystrokesToRepaintedResults(state, fields->lowerError);
  state.counters["plans"] = static_cast<double>(window->plansPage->calculation()->Plans.size());
}

void RulesPage(benchmark::State& state) {
  window->showPage(window->rulesPage);
  lqas::RulesPage* page = window->rulesPage;
  page->firstSampleSize->setValue(10);
  page->lastSampleSize->setValue(99);
  page->firstTarget->setValue(5);
  page->lastTarget->setValue(95);
  page->targetStep->setValue(5);
  KeystrokesToRepaintedResults(state, page->upperError);
  state.counters["cells"] = static_cast<double>(page->cells().size());
}

void SurveyPage(benchmark::State& state) {
  std::string table = "area,n,positives,population\n";
  for (int i = 0; i < 10'000; ++i)
    table += "Area " + std::to_string(i) + "," + std::to_string(10 + i % 90) + "," + std::to_string(i % 10) +
             "," + std::to_string(1000 + i) + "\n";
  window->surveyPage->loadTable(QByteArray::fromStdString(table), QStringLiteral("benchmark"));
  window->showPage(window->surveyPage);
  KeystrokesToRepaintedResults(state, window->surveyPage->fields->lowerError);
  state.counters["areas"] = static_cast<double>(window->surveyPage->classification()->Areas.size());
}

void CurveRepaint(benchmark::State& state) {
  window->showPage(window->ocPage);
  window->ocPage->plans[2].shown->setChecked(true);
  auto* plot = const_cast<lqas::OcPlotWidget*>(window->ocPage->plot());
  for (auto _ : state) plot->repaint();
  state.counters["curves"] = static_cast<double>(plot->curves().size());
}

void Configure(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);
}

BENCHMARK(PlansPage)->Apply(Configure);
BENCHMARK(RulesPage)->Apply(Configure);
BENCHMARK(SurveyPage)->Apply(Configure);
BENCHMARK(CurveRepaint)->Apply(Configure);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  lqas::KeepFreedMemoryForReuse();
  lqas::WorkbenchApplication application(argc, argv);
  lqas::WorkbenchWindow workbench;
  workbench.resize(1200, 800);
  workbench.show();
  if (!QTest::qWaitForWindowExposed(&workbench)) return 1;
  window = &workbench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
