// SPDX-License-Identifier: MIT
#include "workbench/design_curves.h"

#include <QCoreApplication>

#include "workbench/plan_curves.h"

namespace lqas {

namespace {

// Turns the points of a design's curve into the curves a plot draws, one for each probability. The
// two-class and three-class builders share one helper, which is told by a pointer to member which
// probability to read. Their points are calculated beforehand by the caller; for a plan given as a
// lot and d, they come from DesignCurve. Labels are looked up in the translation anew at each
// call, so curves built before a change of language keep their old labels until they are built
// again.
TPlotCurve CurveOf(const QString& label, const std::vector<TDesignCurvePoint>& points,
                   std::int64_t TDesignCurvePoint::*probability) {
  TPlotCurve drawn{label, {}};
  drawn.Points.reserve(points.size());
  // PAboveMillionths is the plotted height for whichever probability was chosen, so a P(low) curve
  // carries its values there too.
  for (const TDesignCurvePoint& point : points)
    drawn.Points.push_back(
        {.LevelHundredths = point.LevelHundredths, .PAboveMillionths = point.*probability});
  return drawn;
}

QString Translated(const char* text) { return QCoreApplication::translate("lqas::DesignCurves", text); }

}  // namespace

QString DesignPlanLabel(const TLotDesign& lot, std::int32_t d) {
  if (!lot.Cluster) return PlanLabel(lot.SampleSize, d, lot.Population);
  return Translated(QT_TRANSLATE_NOOP("lqas::DesignCurves", "k = %1, m = %2, d = %3"))
      .arg(lot.Cluster->Clusters)
      .arg(lot.Cluster->PerCluster)
      .arg(d);
}

TPlotCurve DesignPlanCurve(const TLotDesign& lot, std::int32_t d) {
  return {DesignPlanLabel(lot, d), DesignCurve(lot, d, kCurveStepHundredths)};
}

TPlotCurve TwoClassCurve(const QString& label, const std::vector<TDesignCurvePoint>& points) {
  return CurveOf(label, points, &TDesignCurvePoint::PAboveMillionths);
}

std::vector<QString> ThreeClassLabels() {
  return {Translated(QT_TRANSLATE_NOOP("lqas::DesignCurves", "P(low)")),
          Translated(QT_TRANSLATE_NOOP("lqas::DesignCurves", "P(moderate)")),
          Translated(QT_TRANSLATE_NOOP("lqas::DesignCurves", "P(high)"))};
}

std::vector<TPlotCurve> ThreeClassCurves(const std::vector<TDesignCurvePoint>& points) {
  // Labels and members are paired by position, so ThreeClassLabels must keep the order low,
  // moderate, high.
  const std::vector<QString> labels = ThreeClassLabels();
  return {CurveOf(labels[0], points, &TDesignCurvePoint::LowMillionths),
          CurveOf(labels[1], points, &TDesignCurvePoint::ModerateMillionths),
          CurveOf(labels[2], points, &TDesignCurvePoint::HighMillionths)};
}

}  // namespace lqas
