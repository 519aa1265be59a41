// SPDX-License-Identifier: MIT
#include "workbench/table_source.h"

#include <QCoreApplication>

namespace lqas {

QString TTableSource::name() const {
  switch (kind_) {
    case TKind::Pasted:
      return QCoreApplication::translate("lqas::TableSource", "Pasted rows");
    case TKind::Dropped:
      return QCoreApplication::translate("lqas::TableSource", "Dropped rows");
    case TKind::File:
      break;
  }
  // A file breaks out of the switch to its stored name, which is empty for a default source, the
  // state isEmpty() tests.
  return fileName_;
}

}  // namespace lqas
