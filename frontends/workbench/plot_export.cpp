// SPDX-License-Identifier: MIT
#include "workbench/plot_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include "workbench/oc_plot_widget.h"

namespace lqas {

namespace {

// Draws a plot in the paper palette to PNG, SVG or PDF and returns an empty string or a translated
// reason. ExportPlot picks the writer by the path's suffix, in capitals or not, and refuses other
// suffixes before a file is opened. The writers share paintPlot and the logical size, and save
// through a QSaveFile, so a file already at the path is replaced at commit() and not before.
QString CouldNotWrite(const QString& path) {
  return QCoreApplication::translate("lqas::PlotExport", "Could not write %1.")
      .arg(QDir::toNativeSeparators(path));
}

QString ExportPng(const OcPlotWidget& plot, const QString& path, const QSize& size, double ratio) {
  // Pixels are size times ratio while drawing stays in logical units: 640 by 400 at ratio 2 gives
  // 1280 by 800 pixels with the same layout.
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  painter.setFont(plot.font());
  plot.paintPlot(painter, size, OcPlotWidget::PaperPalette());
  painter.end();
  // Through a temporary file, so a failed write leaves no half image.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
    return CouldNotWrite(path);
  return {};
}

// The generator names the font as the application asked for it, often
// an alias ("Sans Serif") that a browser takes for a serif face: the SVG
// names the family drawn, then the generic one.
QByteArray WithSansSerifFamily(const QByteArray& svg, const QFont& font) {
  QString family = QFontInfo(font).family();
  // These characters would end the quoted name or break the XML around it.
  family.remove(QLatin1Char('\'')).remove(QLatin1Char('"')).remove(QLatin1Char('<')).remove(QLatin1Char('&'));
  static const QRegularExpression named(QStringLiteral(R"(font-family="[^"]*")"));
  return QString::fromUtf8(svg)
      .replace(named, QStringLiteral("font-family=\"'%1', sans-serif\"").arg(family))
      .toUtf8();
}

QString ExportSvg(const OcPlotWidget& plot, const QString& path, const QSize& size) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return CouldNotWrite(path);
  // Drawn into memory first, because the font names are rewritten before the text goes to the
  // file.
  QBuffer drawn;
  QSvgGenerator svg;
  svg.setOutputDevice(&drawn);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QCoreApplication::translate("lqas::PlotExport", "Operating characteristic"));
  QPainter painter(&svg);
  painter.setFont(plot.font());
  plot.paintPlot(painter, size, OcPlotWidget::PaperPalette());
  // The generator completes its output when painting ends, so this must come before the buffer is
  // read.
  painter.end();
  const QByteArray text = WithSansSerifFamily(drawn.data(), plot.font());
  if (file.write(text) != text.size() || !file.commit()) return CouldNotWrite(path);
  return {};
}

QString ExportPdf(const OcPlotWidget& plot, const QString& path, const QSize& size) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return CouldNotWrite(path);
  {
    // Painter and writer live in this inner block so that both are finished, the painter first,
    // before the file is committed.
    QPdfWriter pdf(&file);
    pdf.setTitle(QCoreApplication::translate("lqas::PlotExport", "Operating characteristic"));
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
    pdf.setPageMargins(QMarginsF());
    QPainter painter(&pdf);
    painter.setFont(plot.font());
    const QRect page = painter.viewport();
    // The page measures size in points at 96 dots an inch: 480 points become 640 dots, a scale of
    // about 4/3.
    painter.scale(page.width() / double(size.width()), page.height() / double(size.height()));
    plot.paintPlot(painter, size, OcPlotWidget::PaperPalette());
  }
  if (!file.commit()) return CouldNotWrite(path);
  return {};
}

}  // namespace

QString ExportPlot(const OcPlotWidget& plot, const QString& path, const QSize& size,
                   double devicePixelRatio) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QStringLiteral("png")) return ExportPng(plot, path, size, devicePixelRatio);
  if (suffix == QStringLiteral("svg")) return ExportSvg(plot, path, size);
  if (suffix == QStringLiteral("pdf")) return ExportPdf(plot, path, size);
  return QCoreApplication::translate("lqas::PlotExport", "Choose a file ending in .png, .svg or .pdf.");
}

}  // namespace lqas
