// SPDX-License-Identifier: MIT
#pragma once

// Where a table goes on paper, as plain geometry: the orientation and
// scale that fit its columns, the columns split into bands where even the
// smallest scale does not, and the rows cut into pages. No cell wraps: a
// cell is as wide as its widest text, and only a column wider than the
// whole page is cut (its texts then end in "…").

#include <vector>

namespace lqas {

struct TPaperSize {
  double Width = 0, Height = 0;
};

// A table's measured sizes, padding included, in the paper's units.
struct TPrintedTableSizes {
  double RowHeaderWidth = 0;  // 0 where rows have no header
  std::vector<double> ColumnWidths;
  double RowHeight = 0;  // the header row's too
  int Rows = 0;
};

// Below this a printed figure is too small to read at arm's length.
inline constexpr double kMinimumPrintScale = 0.7;

struct TPrintedFit {
  bool Landscape = false;
  double Scale = 1;
  // What the scaled content may take: the paper divided by the scale.
  TPaperSize Area;
};

// Portrait at full size when the table fits it, else landscape at full
// size, else landscape scaled down to fit, but not below minimumScale.
TPrintedFit FitPrintedTable(const TPrintedTableSizes& sizes, const TPaperSize& portrait,
                            double minimumScale = kMinimumPrintScale);

// One sheet: a block of rows in a band of columns, under the header row
// and beside the row headers, both repeated on every sheet.
struct TPrintedSheet {
  int FirstRow = 0, EndRow = 0;
  int FirstColumn = 0, EndColumn = 0;
  // The rows of each run where runs stand side by side: the first run's
  // rows, then the next run's to its right; 0 for one run.
  int RunRows = 0;
};

struct TPrintedTablePages {
  // Each column's width as printed: a column wider than the area less the
  // row headers is cut to it.
  std::vector<double> ColumnWidths;
  // Every sheet in print order: a block of rows across all its bands,
  // then the next block. The first sheet is also the first page, under
  // what heads the document.
  std::vector<TPrintedSheet> Sheets;
  // A table of one band a fraction of the width runs in columns side by
  // side, as a newspaper's, each under its own header row: how many
  // runs a page holds, and how far apart their left edges stand.
  int Runs = 1;
  double RunStep = 0;
};

// One run of rows down each page, or as many side by side as fit a
// table of one band.
enum class TPrintedRuns { One, AsFit };

// firstPageTaken: the height the document's heading takes on the first
// page; footer: the height kept at the foot of every page for its number.
TPrintedTablePages PaginatePrintedTable(const TPrintedTableSizes& sizes, const TPaperSize& area,
                                        double firstPageTaken, double footer,
                                        TPrintedRuns runs = TPrintedRuns::One);

// Where what follows the table (notes, a chart) starts: on the last page,
// below its sheet, where it fits there; else on a page of its own, added
// to pages as a sheet without columns.
struct TPrintedClosing {
  int Page = 0;
  double Top = 0;
};
TPrintedClosing PlaceAfterTable(TPrintedTablePages& pages, const TPrintedTableSizes& sizes,
                                const TPaperSize& area, double firstPageTaken, double footer, double height);

}  // namespace lqas
