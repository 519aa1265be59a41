// SPDX-License-Identifier: MIT
#include "workbench/result_table_model.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace lqas {

namespace {

// Amber that reads on a light and a dark base alike.
const QColor kFlagColour(230, 140, 20, 110);

}  // namespace

// Headers and rows change inside one reset, so a view never sees new headers over old rows. The
// reset invalidates existing indexes, so a caller that wants to keep a selection must note it
// beforehand.
void ResultTableModel::setTable(const QStringList& headers, std::vector<TTableRow> rows) {
  beginResetModel();
  headers_ = headers;
  rows_ = std::move(rows);
  endResetModel();
}

int ResultTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells have no children in a flat table.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const TTableRow& row = rows_[index.row()];
  // A row may hold fewer cells than there are headers; the missing ones read as empty.
  if (index.column() >= static_cast<int>(row.size())) return {};
  const TTableCell& cell = row[index.column()];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return cell.Text;
    case kSortRole:
      return cell.SortKey.isValid() ? cell.SortKey : QVariant(cell.Text);
    case kFlaggedRole:
      return cell.Flagged;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
      return cell.ToolTip.isEmpty() ? QVariant() : QVariant(cell.ToolTip);
    case Qt::FontRole:
      if (cell.Emphasised) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    case Qt::BackgroundRole:
      // The flag is tested first, so a flagged cell that also has a class colour shows the warning
      // colour.
      if (cell.Flagged) return kFlagColour;
      if (cell.Background.isValid()) return cell.Background;
      return {};
    case Qt::TextAlignmentRole:
      // The key's type decides the side: a numeric key 42 aligns right, while a string key or no
      // key at all marks text and aligns left.
      return cell.SortKey.typeId() == QMetaType::QString || !cell.SortKey.isValid()
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers_.size())
    return headers_[section];
  // Rows are numbered from 1, so section 0 reads 1.
  if (orientation == Qt::Vertical && role == Qt::DisplayRole) return section + 1;
  return {};
}

// Reads through the model interface, so passing a sorting proxy gives its sorted rows. Headers n
// and d over one row of 50 and 3 give "n\td\n50\t3\n"; a model without rows still gives the header
// line.
QString TabSeparated(const QAbstractItemModel& model) {
  QString text;
  const int columns = model.columnCount();
  for (int column = 0; column < columns; ++column) {
    if (column > 0) text += u'\t';
    text += model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  text += u'\n';
  for (int row = 0; row < model.rowCount(); ++row) {
    for (int column = 0; column < columns; ++column) {
      if (column > 0) text += u'\t';
      text += model.index(row, column).data(Qt::DisplayRole).toString();
    }
    text += u'\n';
  }
  return text;
}

}  // namespace lqas
