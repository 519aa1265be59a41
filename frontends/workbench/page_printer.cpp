// SPDX-License-Identifier: MIT
#include "workbench/page_printer.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

#include "workbench/coverage_plot_widget.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/result_table_model.h"
#include "workbench/workbench_page.h"

namespace lqas {

namespace {

// Lays a workbench page out for paper and paints it sheet by sheet. The PrintedPage constructor
// collects the texts, measures them for the device, fits the table and settles where each part
// goes; paint then draws one sheet from that stored layout. PrintPage runs this on a paged device,
// and ExportPagePdf runs PrintPage on a PDF writer. Measuring and painting must use the same
// fonts, widths and gaps, or parts overlap. The plots are painted by the page's own widgets, so
// the page must outlive the printing.
constexpr double kTextPoints = 9;
constexpr double kTitlePoints = 14;
// The curve's largest size on paper, and its shape.
constexpr double kPlotMillimetres = 160;
// Height as a share of width: a plot 160 mm wide is 100 mm high.
constexpr double kPlotAspect = 0.625;
constexpr double kChartAspect = 0.5;
// The plot's geometry is worked out in screen pixels: it is painted in
// them, scaled to the device.
constexpr double kScreenDpi = 96;

// Texts come wrapped in QT_TRANSLATE_NOOP: lupdate does not see through this helper.
QString Translated(const char* text) { return QCoreApplication::translate("lqas::PagePrinter", text); }

QString CouldNotWrite(const QString& path) {
  return Translated(QT_TRANSLATE_NOOP("lqas::PagePrinter", "Could not write %1."))
      .arg(QDir::toNativeSeparators(path));
}

// Turns a copy of the layout to portrait, so the device keeps its setting and the fit starts from
// the same area even when the device is in landscape.
TPaperSize PortraitArea(const QPagedPaintDevice& device) {
  QPageLayout layout = device.pageLayout();
  layout.setOrientation(QPageLayout::Portrait);
  const QRect area = layout.paintRectPixels(device.logicalDpiX());
  return {static_cast<double>(area.width()), static_cast<double>(area.height())};
}

}  // namespace

PrintedPage::PrintedPage(const WorkbenchPage& page, const QPaintDevice& device, const TPaperSize& portrait)
    : title_(page.title()), heading_(page.heading()), closing_(page.closing()) {
  // A plot without curves counts as no plot, so no room is kept for it.
  if (const OcPlotWidget* plot = page.plot(); plot && !plot->curves().empty()) plot_ = plot;
  if (const CoveragePlotWidget* chart = page.coveragePlot(); chart && !chart->bars().empty()) chart_ = chart;
  const QAbstractItemModel& model = page.table();
  // The model announces row headers through this role. Without a valid answer rowHeaders_ stays
  // empty, and measure leaves the row header's width alone.
  if (const QVariant heading = model.headerData(0, Qt::Vertical, kRowHeadingRole); heading.isValid()) {
    rowHeading_ = heading.toString();
    for (int row = 0; row < model.rowCount(); ++row)
      rowHeaders_ << model.headerData(row, Qt::Vertical).toString();
  }
  for (int column = 0; column < model.columnCount(); ++column)
    headers_ << model.headerData(column, Qt::Horizontal).toString();
  rightAligned_.assign(headers_.size(), false);
  cells_.reserve(model.rowCount());
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column) {
      const QModelIndex index = model.index(row, column);
      texts << index.data(Qt::DisplayRole).toString();
      // The first row decides the alignment of the whole column, its header included; a table
      // without rows keeps its headers on the left.
      if (row == 0) rightAligned_[column] = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
    }
    cells_.push_back(std::move(texts));
  }

  font_ = QApplication::font();
  font_.setPointSizeF(kTextPoints);
  bold_ = font_;
  bold_.setBold(true);
  titleFont_ = bold_;
  titleFont_.setPointSizeF(kTitlePoints);
  // Needs the texts and fonts gathered above, and must come before the fit, which works from the
  // sizes it fills.
  measure(device);
  fit_ = FitPrintedTable(sizes_, portrait);

  // The heading on the first page: title, inputs wrapped to the width, curve.
  const QFontMetricsF title(titleFont_, &device), text(font_, &device);
  headingHeight_ = title.height() * 1.5;
  // The box of height 1e9 puts no limit on the wrapped text, so the result is the height it really
  // takes. paintHeading repeats these steps and must stay in step with them.
  for (const QString& line : heading_)
    headingHeight_ += text.boundingRect(QRectF(0, 0, fit_.Area.Width, 1e9), Qt::TextWordWrap, line).height();
  headingHeight_ += text.height() * 0.5;
  // Device pixels per screen pixel: 1200 dpi gives 12.5.
  plotZoom_ = device.logicalDpiX() / kScreenDpi;
  // Millimetres to device pixels, cut to the width available: 160 / 25.4 * 1200 is about 7559.
  const double plotWidth = std::min(fit_.Area.Width, kPlotMillimetres / 25.4 * device.logicalDpiX());
  if (plot_) {
    // The height summed so far is the plot's top, so the rectangle is set before its own height is
    // added.
    plotRect_ = QRectF(0, headingHeight_, plotWidth, plotWidth * kPlotAspect);
    headingHeight_ += plotRect_.height() + text.height();
  }
  footerHeight_ = text.height() * 2;
  // A long narrow list, as the plans, takes the width rather than pages.
  pages_ = PaginatePrintedTable(sizes_, fit_.Area, headingHeight_, footerHeight_, TPrintedRuns::AsFit);

  // Beneath the table, after a blank half line: the notes, then the chart.
  if (closing_.isEmpty() && !chart_) return;
  // The order of the sum is that of paintClosing: half a line, the notes, half a line, the chart.
  double closingHeight = text.height() * 0.5;
  for (const QString& line : closing_)
    closingHeight += text.boundingRect(QRectF(0, 0, fit_.Area.Width, 1e9), Qt::TextWordWrap, line).height();
  const double chartHeight = chart_ ? plotWidth * kChartAspect : 0;
  if (chart_) closingHeight += text.height() * 0.5 + chartHeight;
  // Asks for room for the block as a whole, since notes and chart are painted on one sheet.
  closingPlace_ = PlaceAfterTable(pages_, sizes_, fit_.Area, headingHeight_, footerHeight_, closingHeight);
  // The chart takes the bottom of the block, so its top is found by going back up from the block's
  // end.
  if (chart_) chartRect_ = QRectF(0, closingPlace_.Top + closingHeight - chartHeight, plotWidth, chartHeight);
}

// Sets the table's natural sizes in device pixels. Headers are measured in bold, as they are
// painted, and cells in the plain font; each width is that of the widest text plus padding on both
// sides. Every row must hold a text for each header.
void PrintedPage::measure(const QPaintDevice& device) {
  const QFontMetricsF text(font_, &device), bold(bold_, &device);
  pad_ = text.height() * 0.35;
  sizes_.RowHeight = text.height() + pad_;
  sizes_.Rows = static_cast<int>(cells_.size());
  if (!rowHeading_.isEmpty() || !rowHeaders_.isEmpty()) {
    double widest = bold.horizontalAdvance(rowHeading_);
    for (const QString& header : rowHeaders_) widest = std::max(widest, bold.horizontalAdvance(header));
    sizes_.RowHeaderWidth = widest + 2 * pad_;
  }
  sizes_.ColumnWidths.clear();
  for (qsizetype column = 0; column < headers_.size(); ++column) {
    double widest = bold.horizontalAdvance(headers_[column]);
    for (const QStringList& row : cells_) widest = std::max(widest, text.horizontalAdvance(row[column]));
    sizes_.ColumnWidths.push_back(widest + 2 * pad_);
  }
}

QFont PrintedPage::plotFont() const {
  QFont font = font_;
  // 9 points at 96 dpi are 12 pixels; the 0.5 rounds before the cast cuts. A size in pixels is
  // needed because the painter is already scaled to the device, and a size in points would be
  // enlarged a second time.
  font.setPixelSize(static_cast<int>(kTextPoints * kScreenDpi / 72 + 0.5));
  return font;
}

// The index counts from 0: index 0 of three sheets reads "Page 1 of 3".
QString PrintedPage::pageNumber(int index) const {
  return Translated(QT_TRANSLATE_NOOP("lqas::PagePrinter", "Page %1 of %2")).arg(index + 1).arg(pageCount());
}

// Returns the stored height and not y, which leaves out the plot and the gaps after the text. The
// table starts at that height, as the pagination assumed.
double PrintedPage::paintHeading(QPainter& painter) const {
  const QFontMetricsF title(titleFont_, painter.device()), text(font_, painter.device());
  painter.setFont(titleFont_);
  painter.drawText(QPointF(0, title.ascent()), title_);
  double y = title.height() * 1.5;
  painter.setFont(font_);
  for (const QString& line : heading_) {
    const QRectF box(0, y, fit_.Area.Width, 1e9);
    const QRectF used = text.boundingRect(box, Qt::TextWordWrap, line);
    painter.drawText(box, Qt::TextWordWrap, line);
    y += used.height();
  }
  if (plot_) {
    painter.save();
    painter.translate(plotRect_.topLeft());
    // Under this scale the plot is drawn in screen pixels, so its size is divided by the same
    // factor: 7559 / 12.5 is about 605 wide.
    painter.scale(plotZoom_, plotZoom_);
    painter.setFont(plotFont());
    plot_->paintPlot(painter, plotRect_.size() / plotZoom_, OcPlotWidget::PaperPalette());
    painter.restore();
  }
  return headingHeight_;
}

// A sheet may hold its rows in several runs side by side; RunRows of 0 or less means a single run.
// Rows 0 to 25 with 10 to a run are painted as 0-10, 10-20 and 20-25, the end row excluded.
void PrintedPage::paintSheet(QPainter& painter, const TPrintedSheet& sheet, double top) const {
  if (sheet.RunRows <= 0) {
    paintRun(painter, sheet, top);
    return;
  }
  int run = 0;
  for (int first = sheet.FirstRow; first < sheet.EndRow; first += sheet.RunRows, ++run) {
    TPrintedSheet part = sheet;
    part.FirstRow = first;
    part.EndRow = std::min(sheet.EndRow, first + sheet.RunRows);
    painter.save();
    // Counted from the sheet's left edge each time, as the restore below undoes the previous
    // shift.
    painter.translate(run * pages_.RunStep, 0);
    paintRun(painter, part, top);
    painter.restore();
  }
}

void PrintedPage::paintRun(QPainter& painter, const TPrintedSheet& sheet, double top) const {
  // Without columns nothing is drawn, not even row headers.
  if (sheet.FirstColumn == sheet.EndColumn) return;
  const QFontMetricsF text(font_, painter.device()), bold(bold_, painter.device());
  const double rowHeight = sizes_.RowHeight;
  const int rows = sheet.EndRow - sheet.FirstRow;
  double width = sizes_.RowHeaderWidth;
  for (int column = sheet.FirstColumn; column < sheet.EndColumn; ++column)
    width += pages_.ColumnWidths[column];
  const double height = rowHeight * (rows + 1);

  // Backgrounds first, then lines, then texts, as each would hide what was painted before it.
  painter.fillRect(QRectF(0, top, width, rowHeight), QColor(230, 230, 230));
  if (sizes_.RowHeaderWidth > 0)
    painter.fillRect(QRectF(0, top + rowHeight, sizes_.RowHeaderWidth, height - rowHeight),
                     QColor(242, 242, 242));
  painter.setPen(QPen(QColor(150, 150, 150), 0));
  // One line above the header row and one below each row: three rows take five lines.
  for (int line = 0; line <= rows + 1; ++line)
    painter.drawLine(QPointF(0, top + line * rowHeight), QPointF(width, top + line * rowHeight));
  double x = 0;
  painter.drawLine(QPointF(x, top), QPointF(x, top + height));
  if (sizes_.RowHeaderWidth > 0) {
    x += sizes_.RowHeaderWidth;
    painter.drawLine(QPointF(x, top), QPointF(x, top + height));
  }
  for (int column = sheet.FirstColumn; column < sheet.EndColumn; ++column) {
    x += pages_.ColumnWidths[column];
    painter.drawLine(QPointF(x, top), QPointF(x, top + height));
  }

  painter.setPen(Qt::black);
  // Draws one text inside its cell's padding, shortened with an ellipsis when it is wider than the
  // room left, so it does not run into the next cell.
  const auto cellText = [&](const QFontMetricsF& metrics, double left, double cellWidth, double y,
                            const QString& shown, bool right) {
    const double room = cellWidth - 2 * pad_;
    const QString fitted =
        metrics.horizontalAdvance(shown) > room ? metrics.elidedText(shown, Qt::ElideRight, room) : shown;
    painter.drawText(QRectF(left + pad_, y, room, rowHeight),
                     (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
                     fitted);
  };
  painter.setFont(bold_);
  x = 0;
  if (sizes_.RowHeaderWidth > 0) {
    cellText(bold, 0, sizes_.RowHeaderWidth, top, rowHeading_, true);
    // Headers are indexed by the table's row, positions by the row's place in this run; the 1
    // added skips the column headers.
    for (int row = sheet.FirstRow; row < sheet.EndRow; ++row)
      cellText(bold, 0, sizes_.RowHeaderWidth, top + (row - sheet.FirstRow + 1) * rowHeight, rowHeaders_[row],
               true);
    x = sizes_.RowHeaderWidth;
  }
  // Where the data columns begin; each row of cells starts again from here.
  const double bandLeft = x;
  for (int column = sheet.FirstColumn; column < sheet.EndColumn; ++column) {
    cellText(bold, x, pages_.ColumnWidths[column], top, headers_[column], rightAligned_[column]);
    x += pages_.ColumnWidths[column];
  }
  painter.setFont(font_);
  for (int row = sheet.FirstRow; row < sheet.EndRow; ++row) {
    x = bandLeft;
    const double y = top + (row - sheet.FirstRow + 1) * rowHeight;
    for (int column = sheet.FirstColumn; column < sheet.EndColumn; ++column) {
      cellText(text, x, pages_.ColumnWidths[column], y, cells_[row][column], rightAligned_[column]);
      x += pages_.ColumnWidths[column];
    }
  }
}

void PrintedPage::paintClosing(QPainter& painter) const {
  const QFontMetricsF text(font_, painter.device());
  painter.setFont(font_);
  painter.setPen(Qt::black);
  // The same half line that the constructor put at the head of the closing height.
  double y = closingPlace_.Top + text.height() * 0.5;
  for (const QString& line : closing_) {
    const QRectF box(0, y, fit_.Area.Width, 1e9);
    const QRectF used = text.boundingRect(box, Qt::TextWordWrap, line);
    painter.drawText(box, Qt::TextWordWrap, line);
    y += used.height();
  }
  if (chart_) {
    painter.save();
    painter.translate(chartRect_.topLeft());
    painter.scale(plotZoom_, plotZoom_);
    painter.setFont(plotFont());
    chart_->paintPlot(painter, chartRect_.size() / plotZoom_, OcPlotWidget::PaperPalette());
    painter.restore();
  }
}

// All positions are in the unscaled units of fit_.Area; the scale set here brings them to the
// sheet, so the painting methods below must not apply it again.
void PrintedPage::paint(QPainter& painter, int index) const {
  painter.save();
  painter.scale(fit_.Scale, fit_.Scale);
  // Only the first sheet carries the heading; on the others the table starts at the top edge.
  const double top = index == 0 ? paintHeading(painter) : 0;
  paintSheet(painter, pages_.Sheets[index], top);
  // The place is worked out only when there are notes or a chart, so that is tested before its
  // page is compared.
  if ((!closing_.isEmpty() || chart_) && index == closingPlace_.Page) paintClosing(painter);
  const QFontMetricsF text(font_, painter.device());
  painter.setFont(font_);
  painter.setPen(Qt::black);
  painter.drawText(QRectF(0, fit_.Area.Height - footerHeight_, fit_.Area.Width, footerHeight_),
                   Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, pageNumber(index));
  painter.restore();
}

// Paints every sheet and returns false when progress asks to stop. Progress is called after each
// sheet, the last included, so even a finished last sheet can still be cancelled; an empty
// progress never stops the job.
bool PrintPage(const WorkbenchPage& page, QPagedPaintDevice& device, const TPrintProgress& progress) {
  const PrintedPage printed(page, device, PortraitArea(device));
  // Set before the painter begins, as the first sheet starts with it.
  device.setPageOrientation(printed.fit().Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPainter painter(&device);
  for (int index = 0; index < printed.pageCount(); ++index) {
    // The painter opens on a first page of its own; a call for index 0 would leave a blank sheet.
    if (index > 0) device.newPage();
    printed.paint(painter, index);
    if (progress && !progress(index + 1, printed.pageCount())) {
      // A printer sends nothing of a cancelled job.
      if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
      return false;
    }
  }
  return true;
}

// Returns an empty text on success and otherwise a message for the user.
QString ExportPagePdf(const WorkbenchPage& page, const QString& path, const TPrintProgress& progress) {
  // Written beside the file and renamed at the end, so a stopped or failed
  // export leaves no half document.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return CouldNotWrite(path);
  bool finished = false;
  {
    // The inner block ends the writer before the file is committed or dropped, as it writes to the
    // file through a pointer.
    QPdfWriter pdf(&file);
    pdf.setTitle(page.title());
    pdf.setCreator(QStringLiteral("LQAS Workbench"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    finished = PrintPage(page, pdf, progress);
  }
  // Cancelling drops the temporary file, and an existing file at the path stays as it was.
  if (!finished) {
    file.cancelWriting();
    return Translated(
        QT_TRANSLATE_NOOP("lqas::PagePrinter", "The export was cancelled; nothing was written."));
  }
  // The rename happens here; errors during the earlier writes also make it fail.
  if (!file.commit()) return CouldNotWrite(path);
  return {};
}

}  // namespace lqas
