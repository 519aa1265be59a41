// SPDX-License-Identifier: MIT
#pragma once

// What the Operating characteristic page shows of one plan's curve under
// any design: its table, the curves drawn, E[N] as a share of n, the
// three-class summary and the heading of a printed page.

#include <QString>
#include <QStringList>
#include <vector>

#include "requests/design_requests.h"
#include "workbench/oc_plot_widget.h"

namespace lqas {

class ResultTableModel;

QStringList DesignCurveHeading(const TDesignCurveCalculation& curve);

// A row a level: P(above), or P(low), P(moderate), P(high); E[N] when curtailed.
void ShowDesignCurveTable(ResultTableModel& model, const TDesignCurveCalculation& curve);

// P(above) in two classes, the three classes' curves in three.
std::vector<TPlotCurve> DesignCurvesDrawn(const TDesignCurveCalculation& curve);
// The standards and error levels for two classes; none for three, whose
// curves are not read against an error level.
TOcPlotMarks DesignCurveMarks(const TDesignCurveCalculation& curve, int upperErrorLevel, int lowerErrorLevel);

// E[N] at each level as a percentage of n.
TPlotCurve ExpectedSampleSizeCurve(const TDesignCurveCalculation& curve);

QString ThreeClassSummaryText(const TThreeClassSummary& summary);

}  // namespace lqas
