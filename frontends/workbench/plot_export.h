// SPDX-License-Identifier: MIT
#pragma once

// Writes a plot to a file on white, the format chosen by the file's
// suffix: .png (at the given device-pixel ratio), .svg or .pdf.

#include <QSize>
#include <QString>

namespace lqas {

class OcPlotWidget;

// The reason it failed, or an empty string.
QString ExportPlot(const OcPlotWidget& plot, const QString& path, const QSize& size, double devicePixelRatio);

}  // namespace lqas
