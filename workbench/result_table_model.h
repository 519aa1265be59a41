// SPDX-License-Identifier: MIT
#pragma once

// A read-only table of results as the pages show them: each cell's text
// in the locale, a key to sort by, a tooltip, and marks that read without
// colour too (a flagged cell carries a symbol in its text as well).

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace lqas {

struct TTableCell {
  QString Text;
  QVariant SortKey{};  // the text when empty
  QString ToolTip{};
  bool Flagged = false;     // outside the error levels: warning colour
  bool Emphasised = false;  // bold, e.g. the smallest sample size
  QColor Background{};      // a class colour, when valid
};

using TTableRow = std::vector<TTableCell>;

inline constexpr int kSortRole = Qt::UserRole;
inline constexpr int kFlaggedRole = Qt::UserRole + 1;

class ResultTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setTable(const QStringList& headers, std::vector<TTableRow> rows);
  const TTableCell& cell(int row, int column) const { return rows_[row][column]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList headers_;
  std::vector<TTableRow> rows_;
};

// The header and every row of a model in its present order, cells
// separated by tabs, lines by "\n": what a spreadsheet takes from a paste.
QString TabSeparated(const QAbstractItemModel& model);

}  // namespace lqas
