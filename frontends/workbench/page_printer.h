// SPDX-License-Identifier: MIT
#pragma once

// A page on paper or in a PDF: its title, its inputs as a heading, its
// curve when it has one, its table laid out for paper (no cell wraps,
// header row and row headers on every sheet, numbered pages), and what
// the page shows beneath the table: its notes and coverage chart.

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "workbench/printed_table_layout.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace lqas {

class CoveragePlotWidget;
class OcPlotWidget;
class WorkbenchPage;

// Told after each page how many are done of how many; false stops the job.
using TPrintProgress = std::function<bool(int done, int pages)>;

// A page measured for a device: everything it shows is read once, so the
// page may change while the sheets are painted.
class PrintedPage {
 public:
  // portrait: the printable area of the paper upright, in device pixels.
  PrintedPage(const WorkbenchPage& page, const QPaintDevice& device, const TPaperSize& portrait);

  const TPrintedFit& fit() const { return fit_; }
  const TPrintedTableSizes& sizes() const { return sizes_; }
  const TPrintedTablePages& pages() const { return pages_; }
  int pageCount() const { return static_cast<int>(pages_.Sheets.size()); }
  // Where the curve goes on the first page, in the scaled content's units;
  // empty without one.
  const QRectF& plotRect() const { return plotRect_; }
  // The curve is laid out in screen pixels, in this font, and painted
  // magnified by plotZoom to the device.
  QFont plotFont() const;
  double plotZoom() const { return plotZoom_; }
  // The notes beneath the table, and where they start: the page and the
  // height from its top. The chart follows them, at chartRect on that
  // page (empty without one), laid out and zoomed as the curve is.
  const QStringList& closing() const { return closing_; }
  const TPrintedClosing& closingPlace() const { return closingPlace_; }
  const QRectF& chartRect() const { return chartRect_; }
  // The cells' font.
  const QFont& textFont() const { return font_; }
  QString pageNumber(int index) const;
  // One page, from the painter's origin at the printable area's corner.
  void paint(QPainter& painter, int index) const;

 private:
  void measure(const QPaintDevice& device);
  double paintHeading(QPainter& painter) const;
  void paintSheet(QPainter& painter, const TPrintedSheet& sheet, double top) const;
  // One run of rows, under its header row.
  void paintRun(QPainter& painter, const TPrintedSheet& sheet, double top) const;
  void paintClosing(QPainter& painter) const;

  QString title_;
  QStringList heading_;
  const OcPlotWidget* plot_ = nullptr;
  QString rowHeading_;
  QStringList rowHeaders_;
  QStringList headers_;
  std::vector<QStringList> cells_;
  std::vector<bool> rightAligned_;
  QStringList closing_;
  const CoveragePlotWidget* chart_ = nullptr;
  QFont font_, bold_, titleFont_;
  double pad_ = 0, plotZoom_ = 1;
  TPrintedTableSizes sizes_;
  TPrintedFit fit_;
  TPrintedTablePages pages_;
  double headingHeight_ = 0, footerHeight_ = 0;
  QRectF plotRect_;
  TPrintedClosing closingPlace_;
  QRectF chartRect_;
};

// False when progress stopped it.
bool PrintPage(const WorkbenchPage& page, QPagedPaintDevice& device, const TPrintProgress& progress = {});

// The reason it failed, or an empty string. A stopped export leaves no
// file behind, and says so.
QString ExportPagePdf(const WorkbenchPage& page, const QString& path, const TPrintProgress& progress = {});

}  // namespace lqas
