// SPDX-License-Identifier: MIT
#pragma once

// Each indicator's overall coverage with its 95 % interval and its two
// standards, painted where core/plot's layout puts them.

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
