// SPDX-License-Identifier: MIT
#pragma once

// Each indicator's overall coverage with its 95 % interval and its two
// standards, painted where core/plot's layout puts them, on screen and,
// on demand, on any other device (PDF, printer).

#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "plot/coverage_plot_layout.h"

namespace lqas {

class CoveragePlotWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CoveragePlotWidget(QWidget* parent = nullptr);

  // A name per bar, in the same order.
  void setBars(const QStringList& names, std::vector<TCoverageBar> bars);
  const std::vector<TCoverageBar>& bars() const { return bars_; }

  // The layout for a chart of this size in this font, as painted.
  TCoveragePlotLayout layout(const QSizeF& size, const QFont& font) const;
  // The chart at the painter's origin, in the painter's font.
  void paintPlot(QPainter& painter, const QSizeF& size, const QPalette& palette) const;

  QSize sizeHint() const override { return {420, 240}; }
  QSize minimumSizeHint() const override { return {240, 120}; }

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList names_;
  std::vector<TCoverageBar> bars_;
};

}  // namespace lqas
