// SPDX-License-Identifier: MIT
#include "workbench/result_table_model.h"

#include <QFont>
#include <algorithm>
#include <numeric>

namespace lqas {

namespace {

// Amber that reads on a light and a dark base alike.
const QColor kFlagColour(230, 140, 20, 110);

}  // namespace

// The key is a whole number rather than the text, so 900 sorts before 4284, where the texts would
// put "4,284" first.
TTableCell NumberCell(std::int64_t value, const QLocale& locale) {
  return {.Text = locale.toString(static_cast<qlonglong>(value)),
          .SortKey = static_cast<qlonglong>(value),
          .Plain = QString::number(value)};
}

void ResultTableModel::setTable(const QStringList& headers, std::vector<TTableRow> rows) {
  stored_ = std::move(rows);
  const int count = static_cast<int>(stored_.size());
  // The function reads stored_ through this each time a cell is asked for. A row shorter than the
  // headers yields blank cells for the rest.
  setTable(headers, count, [this](int row, int column) {
    const TTableRow& cells = stored_[row];
    return column < static_cast<int>(cells.size()) ? cells[column] : TTableCell{};
  });
}

void ResultTableModel::setTable(const QStringList& headers, int rows, TCellFunction cell,
                                TSortKeyFunction key) {
  // Headers, count, functions and order change together within the reset, so that no view reads a
  // new row count through an old order_.
  beginResetModel();
  headers_ = headers;
  rows_ = rows;
  cell_ = std::move(cell);
  key_ = std::move(key);
  reorder();
  endResetModel();
}

// Emits no signal, so views read the new labels only at the reset in setTable; hence the call
// before it.
void ResultTableModel::setRowHeaders(const QString& heading, const QStringList& headers) {
  rowHeading_ = heading;
  rowHeaders_ = headers;
}

// order_ is empty when unsorted, and the two rows are then the same.
int ResultTableModel::dataRow(int shownRow) const { return order_.empty() ? shownRow : order_[shownRow]; }

int ResultTableModel::shownRow(int dataRow) const {
  if (order_.empty()) return dataRow < rows_ ? dataRow : -1;
  // A linear search, since order_ maps only from display to data.
  const auto at = std::find(order_.begin(), order_.end(), dataRow);
  return at == order_.end() ? -1 : static_cast<int>(at - order_.begin());
}

int ResultTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int ResultTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columnCount()) return {};
  // The cell is made anew for each role asked, so the cell function has to stay cheap.
  const TTableCell cell = this->cell(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return cell.Text;
    case kSortRole:
      return cell.SortKey.isValid() ? cell.SortKey : QVariant(cell.Text);
    case kFlaggedRole:
      return cell.Flagged;
    case kPlainTextRole:
      return cell.Plain.isEmpty() ? cell.Text : cell.Plain;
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
      // A flag wins over a class colour: a cell with both is painted as flagged.
      if (cell.Flagged) return kFlagColour;
      if (cell.Background.isValid()) return cell.Background;
      return {};
    case Qt::TextAlignmentRole:
      // The key's type decides the side: text and keyless cells stand left, numbers right, so a
      // "none" with the key -1 lines up with figures.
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
  if (orientation == Qt::Vertical && role == kRowHeadingRole && !rowHeading_.isEmpty()) return rowHeading_;
  if (orientation == Qt::Vertical && role == Qt::DisplayRole)
    return section < rowHeaders_.size() ? QVariant(rowHeaders_[section]) : QVariant(section + 1);
  if (orientation == Qt::Vertical && role == Qt::FontRole && !rowHeaders_.isEmpty()) {
    QFont font;
    font.setBold(true);
    return font;
  }
  return {};
}

void ResultTableModel::sort(int column, Qt::SortOrder order) {
  sortColumn_ = column;
  sortOrder_ = order;
  // Announced before the persistent indexes are listed, since a view may make some in answer to
  // the signal.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<int> dataRows;
  // Must come before reorder, while order_ still says which data row each index shows. Afterwards
  // each index is moved to that row's new place, so selections follow their data.
  for (const QModelIndex& index : before) dataRows.push_back(dataRow(index.row()));
  reorder();
  QModelIndexList after;
  for (std::size_t i = 0; i < dataRows.size(); ++i)
    after << index(shownRow(dataRows[i]), before[static_cast<int>(i)].column());
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QVariant ResultTableModel::sortKey(int row, int column) const {
  // With a key function no cell has to be made just to be sorted.
  if (key_) return key_(row, column);
  const TTableCell cell = cell_(row, column);
  return cell.SortKey.isValid() ? cell.SortKey : QVariant(cell.Text);
}

void ResultTableModel::reorder() {
  order_.clear();
  // A sort column the new table lacks leaves its rows in data order, but is remembered for a later
  // table that has it.
  if (sortColumn_ < 0 || sortColumn_ >= columnCount() || rows_ == 0) return;
  // Each key once, then a stable sort of row numbers by them.
  std::vector<QVariant> keys(static_cast<std::size_t>(rows_));
  // Keys 30, 10, 20 in ascending order give order_ 1, 2, 0: the display's first row is data row 1.
  for (int row = 0; row < rows_; ++row) keys[row] = sortKey(row, sortColumn_);
  order_.resize(keys.size());
  std::iota(order_.begin(), order_.end(), 0);
  const bool ascending = sortOrder_ == Qt::AscendingOrder;
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    // Descending asks for Greater instead of reversing the result, so equal keys keep their data
    // order both ways.
    const QPartialOrdering ordering = QVariant::compare(keys[a], keys[b]);
    return ascending ? ordering == QPartialOrdering::Less : ordering == QPartialOrdering::Greater;
  });
}

QString TabSeparated(const QAbstractItemModel& model) {
  QString text;
  const int columns = model.columnCount();
  // A model that does not answer this role gets no column of row labels, in the header or in the
  // rows.
  const QVariant rowHeading = model.headerData(0, Qt::Vertical, kRowHeadingRole);
  if (rowHeading.isValid()) text += rowHeading.toString() + u'\t';
  for (int column = 0; column < columns; ++column) {
    if (column > 0) text += u'\t';
    text += model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  text += u'\n';
  for (int row = 0; row < model.rowCount(); ++row) {
    if (rowHeading.isValid()) text += model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString() + u'\t';
    for (int column = 0; column < columns; ++column) {
      if (column > 0) text += u'\t';
      text += model.index(row, column).data(kPlainTextRole).toString();
    }
    text += u'\n';
  }
  return text;
}

}  // namespace lqas
