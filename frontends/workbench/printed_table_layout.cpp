// SPDX-License-Identifier: MIT
#include "workbench/printed_table_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lqas {

namespace {

// Works out a table's place on paper from measured sizes alone, without painting. FitPrintedTable
// gives the orientation and area, PaginatePrintedTable cuts the table into sheets for that area,
// and PlaceAfterTable finds room below the last sheet or adds one. The last two both work out
// heights from the sizes, area, heading and footer, so they need the same values.
double TotalWidth(const TPrintedTableSizes& sizes) {
  return std::accumulate(sizes.ColumnWidths.begin(), sizes.ColumnWidths.end(), sizes.RowHeaderWidth);
}

// Column bands [first, end) that each fit the width beside the row headers;
// every band holds at least one column.
std::vector<std::pair<int, int>> ColumnBands(const std::vector<double>& widths, double room) {
  std::vector<std::pair<int, int>> bands;
  const int columns = static_cast<int>(widths.size());
  for (int first = 0; first < columns;) {
    // The first column is taken whatever its width, so the loop moves on. With room 100 and widths
    // 60, 30 and 20, the first band takes two columns (90) and the third starts another.
    int end = first;
    double taken = 0;
    while (end < columns && (end == first || taken + widths[end] <= room)) taken += widths[end++];
    bands.emplace_back(first, end);
    first = end;
  }
  // A table without columns still gets one empty band, and so a sheet.
  if (bands.empty()) bands.emplace_back(0, 0);
  return bands;
}

int RowsThatFit(double height, double rowHeight) {
  // The small addition keeps a height of exactly ten rows from rounding down to nine; a negative
  // height gives 0.
  return rowHeight > 0 ? std::max(0, static_cast<int>(std::floor(height / rowHeight + 1e-9))) : 0;
}

}  // namespace

TPrintedFit FitPrintedTable(const TPrintedTableSizes& sizes, const TPaperSize& portrait,
                            double minimumScale) {
  const double width = TotalWidth(sizes);
  const TPaperSize landscape{portrait.Height, portrait.Width};
  if (width <= portrait.Width) return {.Landscape = false, .Scale = 1, .Area = portrait};
  if (width <= landscape.Width) return {.Landscape = true, .Scale = 1, .Area = landscape};
  // On 1000 of width a table of 1250 gets scale 0.8. One of 2000 would need 0.5, so a minimum of
  // 0.7 holds and the area, about 1429 wide, leaves the rest to further bands.
  const double scale = std::max(minimumScale, landscape.Width / width);
  return {.Landscape = true, .Scale = scale, .Area = {landscape.Width / scale, landscape.Height / scale}};
}

TPrintedTablePages PaginatePrintedTable(const TPrintedTableSizes& sizes, const TPaperSize& area,
                                        double firstPageTaken, double footer, TPrintedRuns runs) {
  TPrintedTablePages pages;
  const double room = std::max(0.0, area.Width - sizes.RowHeaderWidth);
  pages.ColumnWidths = sizes.ColumnWidths;
  for (double& width : pages.ColumnWidths) width = std::min(width, room);
  const auto bands = ColumnBands(pages.ColumnWidths, room);
  if (runs == TPrintedRuns::AsFit && bands.size() == 1) {
    const double width =
        std::accumulate(pages.ColumnWidths.begin(), pages.ColumnWidths.end(), sizes.RowHeaderWidth);
    // A third of a line apart: each run has its own grid, and a list half
    // the width still fits twice.
    const double gap = sizes.RowHeight / 3;
    if (width > 0) {
      // Runs have one gap fewer than their number, hence the gap added to the area: 500 wide with
      // runs of 150 and gaps of 10 gives 510 / 160, so three.
      pages.Runs = std::max(1, static_cast<int>(std::floor((area.Width + gap) / (width + gap) + 1e-9)));
      pages.RunStep = width + gap;
    }
  }

  // Each page holds the header row and as many rows as fit below it.
  const double body = area.Height - footer - sizes.RowHeight;
  const int firstRows = RowsThatFit(body - firstPageTaken, sizes.RowHeight);
  // At least one row, or a page lower than a row would keep the loop from ending.
  const int laterRows = std::max(1, RowsThatFit(body, sizes.RowHeight));
  int row = 0;
  bool first = true;
  do {
    const int runRows = first ? firstRows : laterRows;
    const int take = runRows * pages.Runs;
    const int end = std::min(sizes.Rows, row + take);
    // A heading that leaves no room for a row has the first page to itself.
    if (take == 0 && sizes.Rows > 0) {
      pages.Sheets.push_back({});
      first = false;
      // Goes to the loop's condition with row still 0, so the rows start on the next page.
      continue;
    }
    // A table without rows passes here once, which still prints its header row.
    for (const auto& [firstColumn, endColumn] : bands)
      pages.Sheets.push_back({.FirstRow = row,
                              .EndRow = end,
                              .FirstColumn = firstColumn,
                              .EndColumn = endColumn,
                              .RunRows = pages.Runs > 1 ? runRows : 0});
    row = end;
    first = false;
  } while (row < sizes.Rows);
  return pages;
}

TPrintedClosing PlaceAfterTable(TPrintedTablePages& pages, const TPrintedTableSizes& sizes,
                                const TPaperSize& area, double firstPageTaken, double footer, double height) {
  if (pages.Sheets.empty()) pages.Sheets.push_back({});
  const int last = static_cast<int>(pages.Sheets.size()) - 1;
  const TPrintedSheet& sheet = pages.Sheets.back();
  double bottom = last == 0 ? firstPageTaken : 0;
  const int rows = sheet.EndRow - sheet.FirstRow;
  // The first run is the deepest: 25 rows in runs of 10 take 11 row heights, header included.
  if (sheet.FirstColumn != sheet.EndColumn)
    bottom += sizes.RowHeight * ((sheet.RunRows > 0 ? std::min(rows, sheet.RunRows) : rows) + 1);
  if (bottom + height <= area.Height - footer + 1e-9) return {.Page = last, .Top = bottom};
  // May move the sheets in memory, so the reference taken above must not be used after this.
  pages.Sheets.push_back({});
  return {.Page = last + 1, .Top = 0};
}

}  // namespace lqas
