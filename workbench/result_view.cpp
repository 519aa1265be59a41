// SPDX-License-Identifier: MIT
#include "workbench/result_view.h"

#include <QHeaderView>
#include <QTableView>

#include "workbench/result_table_model.h"

namespace lqas {

ResultSortModel::ResultSortModel(ResultTableModel* source, QObject* parent) : QSortFilterProxyModel(parent) {
  setSourceModel(source);
  // By default the proxy compares display text, which would put "100" before "20".
  setSortRole(kSortRole);
}

// The view is created without a parent, so the caller must place it in a layout or splitter that
// takes ownership; the view does not own the model.
QTableView* MakeResultView(QAbstractItemModel* model, const QString& accessibleName, bool sortable) {
  auto* view = new QTableView;
  view->setModel(model);
  view->setAccessibleName(accessibleName);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSortingEnabled(sortable);
  // Enabling sorting sorts at once by the header's present indicator, so this fixes the opening
  // order.
  if (sortable) view->sortByColumn(0, Qt::AscendingOrder);
  view->setAlternatingRowColors(true);
  // Tab moves on to the next widget instead of stepping through the cells.
  view->setTabKeyNavigation(false);
  view->verticalHeader()->setVisible(false);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
  view->horizontalHeader()->setStretchLastSection(true);
  // Columns fit their headers and the first rows, however long the table.
  view->horizontalHeader()->setResizeContentsPrecision(200);
  // Rows arrive by model reset after the view is built, so widths are fitted again on each one.
  QObject::connect(model, &QAbstractItemModel::modelReset, view, [view] { view->resizeColumnsToContents(); });
  return view;
}

}  // namespace lqas
