// SPDX-License-Identifier: MIT
#pragma once

// Draws operating-characteristic curves with QPainter from the geometry
// that LayOutOcPlot computes; paints on screen in the palette's colours
// and on any other device (image, SVG, PDF, printer) on demand.

#include <QPalette>
#include <QString>
#include <QWidget>
#include <vector>

#include "calc/operating_characteristic.h"
#include "plot/oc_plot_layout.h"

namespace lqas {

struct TPlotCurve {
  QString Label;
  std::vector<TOcPoint> Points;
};

class OcPlotWidget : public QWidget {
  Q_OBJECT

 public:
  // What the curves' heights are: P(above), the chance of each of three
  // classes, or a curtailed plan's E[N] as a share of n.
  enum class TVerticalAxis { PAbove, ClassProbability, ExpectedShare };

  explicit OcPlotWidget(QWidget* parent = nullptr);

  void setCurves(std::vector<TPlotCurve> curves, const TOcPlotMarks& marks);
  void clear();
  void setVerticalAxis(TVerticalAxis axis);
  TVerticalAxis verticalAxis() const { return axis_; }
  const std::vector<TPlotCurve>& curves() const { return curves_; }
  const TOcPlotMarks& marks() const { return marks_; }

  // The layout for a plot of this size in this font, as painted.
  TOcPlotLayout layout(const QSizeF& size, const QFont& font) const;
  void paintPlot(QPainter& painter, const QSizeF& size, const QPalette& palette) const;

  // Black on white, whatever the screen's palette: for files and paper.
  static QPalette PaperPalette();

  QSize sizeHint() const override { return {520, 360}; }
  QSize minimumSizeHint() const override { return {260, 200}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  std::vector<TPlotCurve> curves_;
  TOcPlotMarks marks_;
  TVerticalAxis axis_ = TVerticalAxis::PAbove;
};

}  // namespace lqas
