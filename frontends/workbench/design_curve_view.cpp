// SPDX-License-Identifier: MIT
#include "workbench/design_curve_view.h"

#include <QCoreApplication>

#include "input/plan_criteria_reader.h"
#include "workbench/design_curves.h"
#include "workbench/design_plan_cells.h"
#include "workbench/locale_numbers.h"
#include "workbench/page_heading.h"
#include "workbench/plan_curves.h"
#include "workbench/result_table_model.h"

namespace lqas {

namespace {

// Turns a finished design curve calculation into what a page shows: heading, table, drawn curves,
// marks and a summary sentence. The functions share no state; each reads the calculation anew and
// branches on two or three classes, or on whether expected sizes are there. Numbers arrive as
// integers, hundredths for levels and expected sizes and millionths for probabilities, and become
// text or plot points here. As these are free functions without a tr() of their own, this helper
// supplies the translation context, and QT_TRANSLATE_NOOP lets the tools find the strings.
QString Translated(const char* text) { return QCoreApplication::translate("lqas::DesignCurveView", text); }

// A million stands for the whole: 873,500 is passed on as 0.8735.
QString Share(std::int64_t millionths) { return LocalePercent(static_cast<double>(millionths) / 1e6); }

}  // namespace

// A plan with two classes has its one threshold in DLow, so both forms build their label from it
// and only the one with three classes names DHigh. The standards' line needs both standards; with
// just one given it is left out.
QStringList DesignCurveHeading(const TDesignCurveCalculation& curve) {
  const bool three = curve.Request.Classes == 3;
  QStringList lines{three ? Translated(QT_TRANSLATE_NOOP("lqas::DesignCurveView",
                                                         "%1, three classes: d low = %2, "
                                                         "d high = %3"))
                                .arg(DesignPlanLabel(curve.Lot, curve.DLow))
                                .arg(curve.DLow)
                                .arg(curve.DHigh)
                          : DesignPlanLabel(curve.Lot, curve.DLow)};
  if (curve.Request.LowerStandard && curve.Request.UpperStandard)
    lines << StandardsHeading(LocaleNumberText(*curve.Request.LowerStandard),
                              LocaleNumberText(*curve.Request.UpperStandard));
  return lines;
}

void ShowDesignCurveTable(ResultTableModel& model, const TDesignCurveCalculation& curve) {
  const bool three = curve.Request.Classes == 3;
  const bool curtailed = curve.Request.Curtail.has_value();
  QStringList headers{Translated(QT_TRANSLATE_NOOP("lqas::DesignCurveView", "Level (%)"))};
  if (three)
    for (const QString& label : ThreeClassLabels()) headers << label;
  else
    headers << Translated(QT_TRANSLATE_NOOP("lqas::DesignCurveView", "P(above)"));
  if (curtailed) headers << Translated(QT_TRANSLATE_NOOP("lqas::DesignCurveView", "E[N]"));
  // Column 0 is the level. Two classes fill column 1 and three classes columns 1 to 3, so E[N]
  // comes at 2 or 4. Without curtailing no header is added for that column.
  const int expectedColumn = three ? 4 : 2;
  // The function refers to curve and does not copy it, so it may be called only while the
  // calculation is alive.
  const auto cell = [&curve, three, expectedColumn](int row, int column) -> TTableCell {
    const TDesignCurvePoint& point = curve.Points[row];
    if (column == 0) return FixedPointCell(point.LevelHundredths, 2);
    // This must be tested before the case of two classes, which answers for whatever column is
    // left and would show P(above) under E[N]. A point without an expected size gives an empty
    // cell.
    if (column == expectedColumn)
      return point.Expected ? FixedPointCell(point.Expected->Hundredths, 2) : TTableCell{};
    if (!three) return FixedPointCell(point.PAboveMillionths, 6);
    // The order has to follow the headers from ThreeClassLabels; column 2 takes index 1, the
    // moderate share.
    const std::int64_t values[] = {point.LowMillionths, point.ModerateMillionths, point.HighMillionths};
    return FixedPointCell(values[column - 1], 6);
  };
  model.setTable(headers, static_cast<int>(curve.Points.size()), cell);
}

std::vector<TPlotCurve> DesignCurvesDrawn(const TDesignCurveCalculation& curve) {
  if (curve.Request.Classes == 3) return ThreeClassCurves(curve.Points);
  return {TwoClassCurve(DesignPlanLabel(curve.Lot, curve.DLow), curve.Points)};
}

TOcPlotMarks DesignCurveMarks(const TDesignCurveCalculation& curve, int upperErrorLevel,
                              int lowerErrorLevel) {
  // Marks are drawn only for a curve with two classes and both standards.
  if (curve.Request.Classes == 3 || !curve.Request.LowerStandard || !curve.Request.UpperStandard) return {};
  // The request's standards are read again as text, together with the error levels the caller
  // passes. The order asked of the two standards depends on whether the lot has a population size.
  // A reading that is refused gives no marks and no message.
  const TCriteriaReading reading = ReadPlanCriteria({.LowerStandard = *curve.Request.LowerStandard,
                                                     .UpperStandard = *curve.Request.UpperStandard,
                                                     .UpperErrorLevel = upperErrorLevel,
                                                     .LowerErrorLevel = lowerErrorLevel},
                                                    StandardOrderFor(curve.Lot.Population.has_value()));
  const auto* criteria = std::get_if<TPlanCriteria>(&reading);
  return criteria ? MarksFor(*criteria) : TOcPlotMarks{};
}

// The plot draws probabilities, so E[N] is put on the same scale as a share of n and stored in
// PAboveMillionths. Points without an expected size are skipped, so a calculation with none gives
// a named curve without points.
TPlotCurve ExpectedSampleSizeCurve(const TDesignCurveCalculation& curve) {
  TPlotCurve drawn{
      Translated(QT_TRANSLATE_NOOP("lqas::DesignCurveView", "E[N] (n = %1)")).arg(curve.Lot.SampleSize), {}};
  const std::int64_t n = curve.Lot.SampleSize;
  for (const TDesignCurvePoint& point : curve.Points)
    if (point.Expected)
      // Hundredths of a person over n, in millionths: × 10,000 / n.
      drawn.Points.push_back({.LevelHundredths = point.LevelHundredths,
                              .PAboveMillionths = point.Expected->Hundredths * 10000 / n});
  return drawn;
}

QString ThreeClassSummaryText(const TThreeClassSummary& summary) {
  // All five texts go into one arg() call, which replaces the markers in a single pass, so a
  // percent sign within an inserted share is not taken for another marker. A translation may
  // reorder the markers, but the arguments must keep this order.
  return Translated(QT_TRANSLATE_NOOP("lqas::DesignCurveView",
                                      "Classified correctly, averaged over the true levels 1–100 %: low %1, "
                                      "moderate %2, high %3, overall %4. Grossly misclassified: %5."))
      .arg(Share(summary.LowCorrect), Share(summary.ModerateCorrect), Share(summary.HighCorrect),
           Share(summary.Overall), Share(summary.GrossMisclassification));
}

}  // namespace lqas
