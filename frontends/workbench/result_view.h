// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QAbstractItemModel;
class QTableView;

namespace lqas {

// A read-only view of results whose rows select whole; a sortable one
// starts sorted by its first column.
QTableView* MakeResultView(QAbstractItemModel* model, const QString& accessibleName, bool sortable);

}  // namespace lqas
