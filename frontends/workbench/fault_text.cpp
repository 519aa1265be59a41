// SPDX-License-Identifier: MIT
#include "workbench/fault_text.h"

#include "messages/fault_messages.h"
#include "workbench/workbench_language.h"

namespace lqas {

QString FaultText(const TFieldFault& fault) {
  return QString::fromStdString(FieldFaultMessage(fault, FaultLanguage()));
}

QString FileFaultText(const TCsvFault& fault) {
  return QString::fromStdString(FileFaultMessage(fault, FaultLanguage()));
}

QString CsvFaultText(const TCsvFault& fault) {
  return QString::fromStdString(CsvFaultMessage(fault, FaultLanguage()));
}

}  // namespace lqas
