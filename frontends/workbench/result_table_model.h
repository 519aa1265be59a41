// SPDX-License-Identifier: MIT
#pragma once

// A read-only table of results as the pages show them: each cell's text
// in the locale, a key to sort by, a tooltip, and marks that read without
// colour too (a flagged cell carries a symbol in its text as well). Cells
// are made when they are shown, so a table of 10,000 areas costs only the
// rows on screen; the model sorts itself by keys, without a proxy.

#include <QAbstractTableModel>
#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace lqas {

struct TTableCell {
  QString Text;
  QVariant SortKey{};  // the text when empty
  QString ToolTip{};
  bool Flagged = false;     // outside the error levels: warning colour
  bool Emphasised = false;  // bold, e.g. the smallest sample size
  QColor Background{};      // a class colour, when valid
  QString Plain{};          // what a copy writes, when not Text: "4284" for "4,284"
};

// A whole number in the locale, sorted by its value, copied without
// grouping so that a spreadsheet reads it as a number.
TTableCell NumberCell(std::int64_t value, const QLocale& locale);

using TTableRow = std::vector<TTableCell>;
// A cell and its sort key by the row of the data, not of the display.
using TCellFunction = std::function<TTableCell(int row, int column)>;
using TSortKeyFunction = std::function<QVariant(int row, int column)>;

inline constexpr int kSortRole = Qt::UserRole;
inline constexpr int kFlaggedRole = Qt::UserRole + 1;
inline constexpr int kPlainTextRole = Qt::UserRole + 2;
// The vertical header's title ("n"), asked of section 0; none when rows
// are only numbered.
inline constexpr int kRowHeadingRole = Qt::UserRole + 3;

class ResultTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setTable(const QStringList& headers, std::vector<TTableRow> rows);
  // Without a key function, the cells' own keys sort.
  void setTable(const QStringList& headers, int rows, TCellFunction cell, TSortKeyFunction key = {});
  // Rows headed by a label each, under a title, that stay in view as the
  // columns scroll; set before the table, kept for the next.
  void setRowHeaders(const QString& heading, const QStringList& headers);

  // The row of the data shown at a row of the display.
  int dataRow(int shownRow) const;
  // The display row of a row of the data, or -1.
  int shownRow(int dataRow) const;
  TTableCell cell(int shownRow, int column) const { return cell_(dataRow(shownRow), column); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Stable, and kept for the next table.
  void sort(int column, Qt::SortOrder order) override;

 private:
  void reorder();
  QVariant sortKey(int row, int column) const;

  QStringList headers_;
  QString rowHeading_;
  QStringList rowHeaders_;
  int rows_ = 0;
  TCellFunction cell_;
  TSortKeyFunction key_;
  std::vector<TTableRow> stored_;
  std::vector<int> order_;  // display row → data row; empty when unsorted
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

// The header and every row of a model in its present order, cells
// separated by tabs, lines by "\n", numbers plain: what a spreadsheet
// takes from a paste. Row headers, when the model has them, come first.
QString TabSeparated(const QAbstractItemModel& model);

}  // namespace lqas
