// SPDX-License-Identifier: MIT
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

class QTableView;

namespace lqas {

class ResultTableModel;

// Sorts by each cell's sort key, so numbers sort as numbers.
class ResultSortModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit ResultSortModel(ResultTableModel* source, QObject* parent = nullptr);
};

// A read-only, sortable view of results whose rows select whole.
QTableView* MakeResultView(QAbstractItemModel* model, const QString& accessibleName, bool sortable);

}  // namespace lqas
