// SPDX-License-Identifier: MIT
#include "workbench/coverage_plot_widget.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

namespace lqas {

namespace {

// Paints the coverage chart. setBars stores the names and bars and asks for a repaint; paintPlot
// then draws them on the painter it is given, which paintEvent makes for the widget itself. The
// geometry is worked out anew at each painting from the size and the painter's font, so no stored
// layout can go stale. The order matters: the background first, then axes and legend, and the
// marks last, on top. Names belong to bars by position alone.
const QColor kCoverageColour(31, 119, 180);
const QColor kLowerColour(215, 58, 73);
const QColor kUpperColour(46, 160, 67);

// The margins grow with the font, so labels keep their room on a device with other metrics. The
// left one holds the tick label "100" and two line heights for the turned title and the gaps; the
// top one holds the legend, the bottom one the names. A line height of 15 gives 33 above, 15 at
// the right and 27 below.
TPlotMargins MarginsFor(const QFont& font) {
  const QFontMetricsF metrics(font);
  const double line = metrics.height();
  return {.Left = metrics.horizontalAdvance(QStringLiteral("100")) + line * 2,
          .Top = line * 2.2,
          .Right = line,
          .Bottom = line * 1.8};
}

void PaintAxes(QPainter& painter, const TCoveragePlotLayout& layout, const QPalette& palette) {
  const QFontMetricsF metrics(painter.font());
  // A pen of width 0 is cosmetic: it stays one device pixel wide under any scaling of the painter.
  painter.setPen(QPen(palette.color(QPalette::Mid), 0));
  for (const TAxisTick& tick : layout.YTicks)
    painter.drawLine(QPointF(layout.Left, tick.Position), QPointF(layout.Left + layout.Width, tick.Position));
  painter.setPen(QPen(palette.color(QPalette::Text), 1));
  painter.drawRect(QRectF(layout.Left, layout.Top, layout.Width, layout.Height));
  for (const TAxisTick& tick : layout.YTicks) {
    // At most four significant digits, without trailing zeros and with the locale's decimal mark.
    const QString label = QLocale().toString(tick.Value, 'g', 4);
    // drawText takes the left end of the baseline, so the label's width is subtracted to end it 4
    // units before the axis, and half the ascent is added to centre the digits on the tick.
    painter.drawText(
        QPointF(layout.Left - metrics.horizontalAdvance(label) - 4, tick.Position + metrics.ascent() / 2 - 1),
        label);
  }
  const QString title = CoveragePlotWidget::tr("Coverage (%)");
  painter.save();
  // After the turn the text runs upwards from the origin, which therefore lies half the text's
  // width below the middle of the plot. With a top of 30, a height of 200 and a title 80 wide it
  // is at 170, and the title reaches up to 90, centred on 130.
  painter.translate(metrics.ascent(), layout.Top + (layout.Height + metrics.horizontalAdvance(title)) / 2);
  painter.rotate(-90);
  painter.drawText(QPointF(0, 0), title);
  painter.restore();
}

// The legend above the plotting area: the standards by colour and dash.
void PaintLegend(QPainter& painter, const TCoveragePlotLayout& layout, const QPalette& palette) {
  const QFontMetricsF metrics(painter.font());
  double x = layout.Left;
  const double y = layout.Top - metrics.height() * 0.8;
  // Each call moves x on for the next, so the calls' order is the order from left to right. A text
  // 60 wide in a font 15 high moves it by 22 + 60 + 15 = 97.
  const auto entry = [&](const QPen& pen, const QString& text) {
    painter.setPen(pen);
    painter.drawLine(QPointF(x, y), QPointF(x + 18, y));
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(QPointF(x + 22, y + metrics.ascent() / 2 - 1), text);
    x += 22 + metrics.horizontalAdvance(text) + metrics.height();
  };
  entry(QPen(kCoverageColour, 2), CoveragePlotWidget::tr("coverage, 95 % interval"));
  entry(QPen(kLowerColour, 1.5, Qt::DashLine), CoveragePlotWidget::tr("lower standard"));
  entry(QPen(kUpperColour, 1.5, Qt::DotLine), CoveragePlotWidget::tr("upper standard"));
}

}  // namespace

CoveragePlotWidget::CoveragePlotWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("coverageChart"));
  setAccessibleName(tr("Coverage by indicator"));
}

void CoveragePlotWidget::setBars(const QStringList& names, std::vector<TCoverageBar> bars) {
  names_ = names;
  // The bars are taken over by move; update() only schedules the painting, and several calls
  // before it result in one.
  bars_ = std::move(bars);
  update();
}

// The axis and the legend are painted in the language of the moment; only
// the name is kept.
void CoveragePlotWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) setAccessibleName(tr("Coverage by indicator"));
}

// The margins depend on the font, so the result matches a painted chart only when given the
// painter's own font and size.
TCoveragePlotLayout CoveragePlotWidget::layout(const QSizeF& size, const QFont& font) const {
  return LayOutCoveragePlot(bars_, size.width(), size.height(), MarginsFor(font));
}

// Colours for text, grid and background come from the palette passed in, not the widget's, and the
// painter's state is saved and restored, so a caller can go on drawing with its own pen.
void CoveragePlotWidget::paintPlot(QPainter& painter, const QSizeF& size, const QPalette& palette) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(QPointF(0, 0), size), palette.color(QPalette::Base));
  const TCoveragePlotLayout geometry = layout(size, painter.font());
  PaintAxes(painter, geometry, palette);
  PaintLegend(painter, geometry, palette);
  const QFontMetricsF metrics(painter.font());
  for (std::size_t k = 0; k < geometry.Marks.size(); ++k) {
    const TCoverageMark& mark = geometry.Marks[k];
    painter.setPen(QPen(kLowerColour, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(mark.LowerStandard.From.X, mark.LowerStandard.From.Y),
                     QPointF(mark.LowerStandard.To.X, mark.LowerStandard.To.Y));
    painter.setPen(QPen(kUpperColour, 1.5, Qt::DotLine));
    painter.drawLine(QPointF(mark.UpperStandard.From.X, mark.UpperStandard.From.Y),
                     QPointF(mark.UpperStandard.To.X, mark.UpperStandard.To.Y));
    painter.setPen(QPen(kCoverageColour, 2));
    // Interval and point are each optional: a bar without them still shows its two standards and
    // its name.
    if (mark.Interval) {
      const TPlotLine& bar = *mark.Interval;
      painter.drawLine(QPointF(bar.From.X, bar.From.Y), QPointF(bar.To.X, bar.To.Y));
      // A cap crosses each end of the interval: an end at x = 50 with a half width of 6 is drawn
      // from 44 to 56.
      for (const TPlotPoint& end : {bar.From, bar.To})
        painter.drawLine(QPointF(end.X - mark.CapHalfWidth, end.Y),
                         QPointF(end.X + mark.CapHalfWidth, end.Y));
    }
    if (mark.Point) {
      painter.setBrush(kCoverageColour);
      painter.drawEllipse(QPointF(mark.Point->X, mark.Point->Y), 4, 4);
      painter.setBrush(Qt::NoBrush);
    }
    // With fewer names than bars, the remaining marks go unnamed instead of reading past the list.
    if (k < static_cast<std::size_t>(names_.size())) {
      painter.setPen(palette.color(QPalette::Text));
      // Cut to 4 less than the slot, so that neighbouring names keep a gap: a slot of 60 leaves 56
      // for the text.
      const QString name =
          metrics.elidedText(names_[static_cast<int>(k)], Qt::ElideRight, mark.SlotWidth - 4);
      painter.drawText(QPointF(mark.Center - metrics.horizontalAdvance(name) / 2,
                               geometry.Top + geometry.Height + metrics.ascent() + 4),
                       name);
    }
  }
  painter.restore();
}

void CoveragePlotWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  paintPlot(painter, size(), palette());
}

}  // namespace lqas
