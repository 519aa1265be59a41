// SPDX-License-Identifier: MIT
// From a click on Calculate to the report painted, in the real window on the
// offscreen platform: input reading, search, report, the pane's new text and
// a synchronous repaint of the whole window.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/memory_tuning.h"
#include "calculator/frm_vantomir.h"
#include "calculator/lqas_application.h"
#include "calculator/spin_edit.h"

namespace {

lqas::TfrmVantomir* window = nullptr;

void ClickToPaintedReport(benchmark::State& state, const char* lower, const char* upper, int errorLevel) {
  window->txtLower->setText(QString::fromLatin1(lower));
  window->txtUpper->setText(QString::fromLatin1(upper));
  window->spnCPE->setValue(errorLevel);
  window->spnPPE->setValue(errorLevel);
  for (auto _ : state) {
    QTest::mouseClick(window->cmdCalculate, Qt::LeftButton);
    window->repaint();
    QCoreApplication::processEvents();
  }
  state.counters["characters"] = static_cast<double>(window->rtfOutput->toPlainText().size());
}

BENCHMARK_CAPTURE(ClickToPaintedReport, largest, "0", "99", 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ClickToPaintedReport, typical, "50", "80", 10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  lqas::KeepFreedMemoryForReuse();
  lqas::TLqasApplication application(argc, argv);
  lqas::TfrmVantomir frmVantomir;
  frmVantomir.show();
  if (!QTest::qWaitForWindowExposed(&frmVantomir)) return 1;
  window = &frmVantomir;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
