// SPDX-License-Identifier: MIT
#pragma once

// The curves of a plan under any design as the pages draw them: P(above)
// in two classes, or P(low), P(moderate) and P(high) in three.

#include <QString>
#include <cstdint>
#include <vector>

#include "designs/design_curve.h"
#include "requests/design_requests.h"
#include "workbench/oc_plot_widget.h"

namespace lqas {

// "k = 8, m = 10, d = 66" for clusters, as PlanLabel for the rest.
QString DesignPlanLabel(const TLotDesign& lot, std::int32_t d);

TPlotCurve DesignPlanCurve(const TLotDesign& lot, std::int32_t d);

// A calculated curve's P(above), in two classes.
TPlotCurve TwoClassCurve(const QString& label, const std::vector<TDesignCurvePoint>& points);
// "P(low)", "P(moderate)", "P(high)" in the language now installed.
std::vector<QString> ThreeClassLabels();
// P(low), P(moderate), P(high), each as a curve of its own.
std::vector<TPlotCurve> ThreeClassCurves(const std::vector<TDesignCurvePoint>& points);

}  // namespace lqas
