// SPDX-License-Identifier: MIT
#include "workbench/tabulation_fault_wording.h"

#include <QCoreApplication>

#include "workbench/capitalised.h"
#include "workbench/fault_text.h"

namespace lqas {

// Turns a fault met in a tabulation into a translated sentence. TabulationFaultText chooses the
// wording by the file at fault and fills in the names the page supplies, while NotRead returns a
// function that makes its sentence when called. The reason itself comes from the shared fault
// texts in both.
QString TabulationFaultText(const TFileFault& fault, const TTabulatedNames& names) {
  const TCsvFault& at = fault.Fault;
  const QString message = FileFaultText(at);
  switch (fault.File) {
    case TFaultFile::Records:
      // The core's message names the column where a column is at fault.
      if (at.Column > 0)
        return QCoreApplication::translate("lqas::RecordsPage", "%1, line %2, column %3: %4")
            .arg(names.Records)
            .arg(at.Line)
            .arg(at.Column)
            .arg(message);
      return QCoreApplication::translate("lqas::RecordsPage", "%1, line %2: %3")
          .arg(names.Records)
          .arg(at.Line)
          .arg(message);
    case TFaultFile::Indicators:
      // A line the page did not write has no indicator name, so its fault falls through to the
      // plain text below.
      if (const std::optional<QString> name = names.IndicatorOnLine(at.Line))
        return QCoreApplication::translate("lqas::RecordsPage", "The indicator %1: %2").arg(*name, message);
      return Capitalised(CsvFaultText(at));
    case TFaultFile::Areas:
      return QCoreApplication::translate("lqas::RecordsPage", "%1, %2").arg(names.Areas, CsvFaultText(at));
    case TFaultFile::SurveyTable:
      break;  // not a file of a tabulation
  }
  return message;
}

std::function<QString()> NotRead(const TTableSource& source, const TCsvFault& fault) {
  // The captures are copies, so the function may outlive both arguments; translating inside it
  // makes the text follow the language installed at the time of the call.
  return [source, fault] {
    return QCoreApplication::translate("lqas::RecordsPage", "%1 was not read: %2")
        .arg(source.name(), Capitalised(CsvFaultText(fault)));
  };
}

}  // namespace lqas
