// SPDX-License-Identifier: MIT
#include "workbench/page_printer.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

#include "workbench/oc_plot_widget.h"
#include "workbench/result_table_model.h"
#include "workbench/workbench_page.h"

namespace lqas {

namespace {

const QSize kPrintedPlotSize(640, 400);
constexpr double kPrintedPlotScale = 3;  // sharp on paper

QString TableHtml(const QAbstractItemModel& model) {
  QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
  const QVariant rowHeading = model.headerData(0, Qt::Vertical, kRowHeadingRole);
  if (rowHeading.isValid()) html += QStringLiteral("<th>%1</th>").arg(rowHeading.toString().toHtmlEscaped());
  for (int column = 0; column < model.columnCount(); ++column)
    html += QStringLiteral("<th>%1</th>")
                .arg(model.headerData(column, Qt::Horizontal).toString().toHtmlEscaped());
  html += QStringLiteral("</tr>");
  for (int row = 0; row < model.rowCount(); ++row) {
    html += QStringLiteral("<tr>");
    if (rowHeading.isValid())
      html += QStringLiteral("<th align=\"right\">%1</th>")
                  .arg(model.headerData(row, Qt::Vertical).toString().toHtmlEscaped());
    for (int column = 0; column < model.columnCount(); ++column) {
      const QModelIndex index = model.index(row, column);
      const bool right = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
      html += QStringLiteral("<td align=\"%1\">%2</td>")
                  .arg(right ? QStringLiteral("right") : QStringLiteral("left"),
                       index.data(Qt::DisplayRole).toString().toHtmlEscaped());
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

QImage PlotImage(const OcPlotWidget& plot) {
  QImage image(kPrintedPlotSize * kPrintedPlotScale, QImage::Format_RGB32);
  image.setDevicePixelRatio(kPrintedPlotScale);
  QPainter painter(&image);
  painter.setFont(plot.font());
  plot.paintPlot(painter, kPrintedPlotSize, OcPlotWidget::PaperPalette());
  return image;
}

void BuildDocument(const WorkbenchPage& page, QTextDocument& document) {
  QString html = QStringLiteral("<h2>%1</h2>").arg(page.title().toHtmlEscaped());
  for (const QString& line : page.heading()) html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
  if (const OcPlotWidget* plot = page.plot(); plot && !plot->curves().empty()) {
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("plot.png")), PlotImage(*plot));
    html += QStringLiteral("<p><img src=\"plot.png\" width=\"%1\" height=\"%2\"></p>")
                .arg(kPrintedPlotSize.width())
                .arg(kPrintedPlotSize.height());
  }
  html += TableHtml(page.table());
  document.setHtml(html);
}

}  // namespace

void PrintPage(const WorkbenchPage& page, QPagedPaintDevice& device) {
  QTextDocument document;
  BuildDocument(page, document);
  document.print(&device);
}

QString ExportPagePdf(const WorkbenchPage& page, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return QCoreApplication::translate("lqas::PagePrinter", "Could not write %1.")
        .arg(QDir::toNativeSeparators(path));
  {
    QPdfWriter pdf(&file);
    pdf.setTitle(page.title());
    pdf.setCreator(QStringLiteral("LQAS Workbench"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    PrintPage(page, pdf);
  }
  if (!file.commit())
    return QCoreApplication::translate("lqas::PagePrinter", "Could not write %1.")
        .arg(QDir::toNativeSeparators(path));
  return {};
}

}  // namespace lqas
