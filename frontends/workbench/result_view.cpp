// SPDX-License-Identifier: MIT
#include "workbench/result_view.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <utility>

namespace lqas {

QTableView* MakeResultView(QAbstractItemModel* model, const QString& accessibleName, bool sortable) {
  auto* view = new QTableView;
  view->setModel(model);
  view->setAccessibleName(accessibleName);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSortingEnabled(sortable);
  if (sortable) view->sortByColumn(0, Qt::AscendingOrder);
  view->setAlternatingRowColors(true);
  view->setTabKeyNavigation(false);
  view->verticalHeader()->setVisible(false);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
  // Columns as wide as their content, however wide the window.
  view->horizontalHeader()->setStretchLastSection(false);
  // Columns fit their headers and the first rows, however long the table.
  view->horizontalHeader()->setResizeContentsPrecision(200);
  // Only when a table first fills or changes shape: a keystroke that
  // changes the figures keeps the widths, and its repaint stays quick.
  QObject::connect(model, &QAbstractItemModel::modelReset, view,
                   [view, model, shape = std::pair(-1, false)]() mutable {
                     const std::pair now(model->columnCount(), model->rowCount() > 0);
                     if (now == shape) return;
                     shape = now;
                     view->resizeColumnsToContents();
                   });
  return view;
}

}  // namespace lqas
