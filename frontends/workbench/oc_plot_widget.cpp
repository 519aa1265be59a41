// SPDX-License-Identifier: MIT
#include "workbench/oc_plot_widget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace lqas {

namespace {

// Told apart by dash as well as colour, so the curves read in grey print
// and for colour-blind eyes.
struct TCurveStyle {
  // Hue chosen to stay distinct from the other entries; the width is not part of the style, as
  // lines and legend swatches set it themselves.
  QColor Colour;
  Qt::PenStyle Dash;
};
const TCurveStyle kCurveStyles[] = {{QColor(31, 119, 180), Qt::SolidLine},
                                    {QColor(217, 95, 2), Qt::DashLine},
                                    {QColor(27, 158, 119), Qt::DotLine}};

// Wraps round when there are more curves than styles: index 3 gives 3 % 3 = 0, the solid blue
// again. PaintCurves and PaintLegend both pass the curve's place in the list, which is what keeps
// a swatch matched to its line.
const TCurveStyle& CurveStyle(std::size_t index) { return kCurveStyles[index % std::size(kCurveStyles)]; }

// At most four significant digits, with the default locale's decimal sign: 12.5 stays as it is and
// 33.3333 becomes 33.33.
QString PercentLabel(double value) { return QLocale().toString(value, 'g', 4); }

// Margins grow with the font, as they must hold text. The left one takes the widest tick label and
// the upright title, the right one the half of "100" that overhangs the last tick, the bottom one
// the tick labels and the title under them. A line height of 20 gives 30 above and 52 below.
// PaintAxes places its texts within these, so change the two together.
TPlotMargins MarginsFor(const QFont& font) {
  const QFontMetricsF metrics(font);
  const double line = metrics.height();
  return {.Left = metrics.horizontalAdvance(QStringLiteral("100")) + line * 2,
          .Top = line * 1.5,
          .Right = metrics.horizontalAdvance(QStringLiteral("00")),
          .Bottom = line * 2.6};
}

void PaintAxes(QPainter& painter, const TOcPlotLayout& layout, const QPalette& palette,
               const QString& yTitle) {
  const QFontMetricsF metrics(painter.font());
  const double bottom = layout.Top + layout.Height;
  const QColor grid = palette.color(QPalette::Mid);
  // A pen of width 0 is cosmetic: it stays one device pixel wide even when the painter is scaled
  // for paper.
  painter.setPen(QPen(grid, 0, Qt::SolidLine));
  for (const TAxisTick& tick : layout.XTicks)
    painter.drawLine(QPointF(tick.Position, layout.Top), QPointF(tick.Position, bottom));
  for (const TAxisTick& tick : layout.YTicks)
    painter.drawLine(QPointF(layout.Left, tick.Position), QPointF(layout.Left + layout.Width, tick.Position));

  // The frame goes over the grid, whose outer lines would otherwise cross it. drawRect also fills
  // with the current brush, so the painter must arrive here without one or the grid disappears.
  painter.setPen(QPen(palette.color(QPalette::Text), 1));
  painter.drawRect(QRectF(layout.Left, layout.Top, layout.Width, layout.Height));
  for (const TAxisTick& tick : layout.XTicks) {
    const QString label = PercentLabel(tick.Value);
    const double width = metrics.horizontalAdvance(label);
    // drawText at a point takes the baseline, hence the ascent added to bring the label below the
    // frame.
    painter.drawText(QPointF(tick.Position - width / 2, bottom + metrics.ascent() + 3), label);
  }
  for (const TAxisTick& tick : layout.YTicks) {
    const QString label = PercentLabel(tick.Value);
    const double width = metrics.horizontalAdvance(label);
    // Ends 4 pixels left of the frame; half the ascent below the tick centres the digits on it.
    painter.drawText(QPointF(layout.Left - width - 4, tick.Position + metrics.ascent() / 2 - 1), label);
  }
  const QString xTitle = QCoreApplication::translate("lqas::OcPlotWidget", "True level (%)");
  painter.drawText(QPointF(layout.Left + (layout.Width - metrics.horizontalAdvance(xTitle)) / 2,
                           bottom + metrics.height() + metrics.ascent() + 4),
                   xTitle);
  painter.save();
  // Moves the origin to the lower end of the title, since after the turn by -90 degrees text runs
  // upwards. With Top 20, Height 200 and a title 100 long it starts at 170 and ends at 70, centred
  // on 120.
  painter.translate(metrics.ascent(), layout.Top + (layout.Height + metrics.horizontalAdvance(yTitle)) / 2);
  painter.rotate(-90);
  painter.drawText(QPointF(0, 0), yTitle);
  painter.restore();
}

// Looks the title up on each call, so a repaint after a language change shows the new one. PAbove
// is handled by the default branch.
QString VerticalTitle(OcPlotWidget::TVerticalAxis axis) {
  switch (axis) {
    case OcPlotWidget::TVerticalAxis::ClassProbability:
      return QCoreApplication::translate("lqas::OcPlotWidget", "P(classified in the class) (%)");
    case OcPlotWidget::TVerticalAxis::ExpectedShare:
      return QCoreApplication::translate("lqas::OcPlotWidget", "E[N] (% of n)");
    default:
      return QCoreApplication::translate("lqas::OcPlotWidget", "P(classified above) (%)");
  }
}

// The error marks' labels, lower first, as the layout orders the marks.
QStringList MarkLabels(const TOcPlotMarks& marks) {
  // An absent standard adds no entry, not an empty one. layout() measures this same list and
  // PaintStandards paints it, so box i belongs to label i only while both get it from here.
  QStringList labels;
  if (marks.LowerStandard)
    labels << QCoreApplication::translate("lqas::OcPlotWidget", "lower %1 %: ≤ %2 %")
                  .arg(PercentLabel(*marks.LowerStandard), PercentLabel(marks.LowerErrorLevel));
  // The upper mark is a floor on the curve, so it shows the complement of the error level: a level
  // of 10 reads "≥ 90 %", while the same level at the lower standard reads "≤ 10 %".
  if (marks.UpperStandard)
    labels << QCoreApplication::translate("lqas::OcPlotWidget", "upper %1 %: ≥ %2 %")
                  .arg(PercentLabel(*marks.UpperStandard), PercentLabel(100.0 - marks.UpperErrorLevel));
  return labels;
}

// The legend: a swatch and a label per curve, in a framed box.
struct TLegendMetrics {
  double Line = 0, Swatch = 0;
  TPlotSize Size;
};

// The 16 pixels of width are 4 before the swatch, 4 between swatch and label and 8 after the
// widest label; the 8 of height are 4 above and 4 below. With a line of 15, two curves and a
// widest label of 60, the box is 24 + 60 + 16 = 100 by 38.
TLegendMetrics LegendMetrics(const QFontMetricsF& metrics, const std::vector<TPlotCurve>& curves) {
  const double line = metrics.height();
  const double swatch = line * 1.6;
  double width = 0;
  for (const TPlotCurve& curve : curves) width = std::max(width, metrics.horizontalAdvance(curve.Label));
  return {line, swatch, {swatch + width + 16, line * static_cast<double>(curves.size()) + 8}};
}

void PaintStandards(QPainter& painter, const TOcPlotLayout& layout, const TOcPlotMarks& marks,
                    const QPalette& palette) {
  const QFontMetricsF metrics(painter.font());
  const QColor ink = palette.color(QPalette::Text);
  const QStringList labels = MarkLabels(marks);
  for (std::size_t i = 0; i < layout.StandardLines.size(); ++i) {
    const TPlotLine& line = layout.StandardLines[i];
    painter.setPen(QPen(ink, 1, Qt::DashDotLine));
    painter.drawLine(QPointF(line.From.X, line.From.Y), QPointF(line.To.X, line.To.Y));
  }
  for (const TErrorMark& mark : layout.ErrorMarks) {
    // The flat cap ends the thick stroke exactly at its end points; a square cap would lengthen
    // the mark by half the pen's width.
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(mark.Line.From.X, mark.Line.From.Y), QPointF(mark.Line.To.X, mark.Line.To.Y));
  }
  painter.setPen(ink);
  // Stops at the shorter of the two lists, so a label without a box is left out.
  for (qsizetype i = 0; i < labels.size() && i < static_cast<qsizetype>(layout.MarkLabels.size()); ++i) {
    const TPlotBox& box = layout.MarkLabels[static_cast<std::size_t>(i)];
    painter.drawText(QPointF(box.Left, box.Top + metrics.ascent()), labels[i]);
  }
}

void PaintCurves(QPainter& painter, const TOcPlotLayout& layout, const QPalette& palette) {
  for (std::size_t i = 0; i < layout.Curves.size(); ++i) {
    const std::vector<TPlotPoint>& line = layout.Curves[i];
    // front() needs at least one point. The index still moves on, so the curves after an empty one
    // keep their own styles.
    if (line.empty()) continue;
    QPainterPath path(QPointF(line.front().X, line.front().Y));
    for (const TPlotPoint& point : line) path.lineTo(point.X, point.Y);
    painter.setPen(QPen(CurveStyle(i).Colour, 2, CurveStyle(i).Dash));
    // With a brush set, drawPath would fill the area between the curve and the straight line
    // joining its ends.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.setPen(QPen(palette.color(QPalette::Text), 1));
  // The crossings come after all the curves and are filled with the background, so they show as
  // open rings on top of the lines.
  painter.setBrush(palette.color(QPalette::Base));
  for (const TPlotPoint& crossing : layout.Crossings)
    painter.drawEllipse(QPointF(crossing.X, crossing.Y), 3, 3);
}

void PaintLegend(QPainter& painter, const TOcPlotLayout& layout, const std::vector<TPlotCurve>& curves,
                 const QPalette& palette) {
  if (curves.empty() || !layout.Legend) return;
  const QFontMetricsF metrics(painter.font());
  // Measured again from the painter's font, which must be the one layout() was given, or the rows
  // would not fit the box.
  const TLegendMetrics legend = LegendMetrics(metrics, curves);
  const double line = legend.Line, swatch = legend.Swatch;
  const QRectF box(layout.Legend->Left, layout.Legend->Top, layout.Legend->Width, layout.Legend->Height);
  painter.setPen(QPen(palette.color(QPalette::Mid), 1));
  painter.setBrush(palette.color(QPalette::Base));
  painter.drawRect(box);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    // The middle of row i: with a line of 15 the first swatch lies 11.5 below the box's top and
    // the second 26.5.
    const double y = box.top() + 4 + line * i + line / 2;
    painter.setPen(QPen(CurveStyle(i).Colour, 2, CurveStyle(i).Dash));
    painter.drawLine(QPointF(box.left() + 4, y), QPointF(box.left() + 4 + swatch, y));
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(QPointF(box.left() + 8 + swatch, y - line / 2 + metrics.ascent()), curves[i].Label);
  }
}

}  // namespace

OcPlotWidget::OcPlotWidget(QWidget* parent) : QWidget(parent) {
  setAccessibleName(tr("Operating characteristic"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Curves and marks are replaced together, so a repaint does not mix two results. The geometry is
// worked out at each paint and needs no refresh here. The joined labels give screen readers the
// list of curves.
void OcPlotWidget::setCurves(std::vector<TPlotCurve> curves, const TOcPlotMarks& marks) {
  curves_ = std::move(curves);
  marks_ = marks;
  QStringList labels;
  for (const TPlotCurve& curve : curves_) labels << curve.Label;
  setAccessibleDescription(labels.join(QStringLiteral("; ")));
  update();
}

// Leaves the axes to be painted without curves or marks; the choice of vertical axis is kept.
void OcPlotWidget::clear() { setCurves({}, {}); }

void OcPlotWidget::setVerticalAxis(TVerticalAxis axis) {
  axis_ = axis;
  update();
}

TOcPlotLayout OcPlotWidget::layout(const QSizeF& size, const QFont& font) const {
  std::vector<std::vector<TOcPoint>> points;
  points.reserve(curves_.size());
  for (const TPlotCurve& curve : curves_) points.push_back(curve.Points);
  // These metrics know nothing of the target device and measure at screen resolution. For paper
  // the caller therefore scales the painter and passes a font sized in pixels, as PrintedPage
  // does.
  const QFontMetricsF metrics(font);
  TOcPlotTextSizes texts;
  for (const QString& label : MarkLabels(marks_))
    texts.MarkLabels.push_back({metrics.horizontalAdvance(label), metrics.height()});
  if (!curves_.empty()) texts.Legend = LegendMetrics(metrics, curves_).Size;
  return LayOutOcPlot(points, marks_, size.width(), size.height(), MarginsFor(font), texts);
}

void OcPlotWidget::paintPlot(QPainter& painter, const QSizeF& size, const QPalette& palette) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(QPointF(0, 0), size), palette.color(QPalette::Base));
  const TOcPlotLayout geometry = layout(size, painter.font());
  // Painted before the clip is set, because tick labels and titles lie outside the plot area.
  PaintAxes(painter, geometry, palette, VerticalTitle(axis_));
  // The 4 extra pixels leave room for a crossing on the frame itself: its radius of 3 and half its
  // pen make 3.5.
  painter.setClipRect(
      QRectF(geometry.Left, geometry.Top, geometry.Width, geometry.Height).adjusted(-4, -4, 4, 4));
  PaintStandards(painter, geometry, marks_, palette);
  PaintCurves(painter, geometry, palette);
  // Last, so that the filled box covers the lines beneath it.
  PaintLegend(painter, geometry, curves_, palette);
  painter.restore();
}

// Sets just the roles the plot's painting reads here. The others keep the application's colours,
// so a newly used role must be added or paper output will follow the screen theme.
QPalette OcPlotWidget::PaperPalette() {
  QPalette paper;
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Text, Qt::black);
  paper.setColor(QPalette::Mid, QColor(200, 200, 200));
  return paper;
}

// The axes are painted in the language of the moment; only the name is kept.
void OcPlotWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) setAccessibleName(tr("Operating characteristic"));
}

void OcPlotWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintPlot(painter, size(), palette());
}

}  // namespace lqas
