// SPDX-License-Identifier: MIT
#pragma once

// The core's refusals in the workbench's language, as the core's catalogue
// words them; English for a language the catalogue does not have.

#include <QString>

#include "input/input_fault.h"
#include "input/plan_criteria_reader.h"
#include "input/survey_table_reader.h"

namespace lqas {

QString FaultText(const TFieldFault& fault);

// What is wrong at a file's line, in the workbench's language.
QString FileFaultText(const TCsvFault& fault);

// "line 4, column 2: …", all of it in the workbench's language.
QString CsvFaultText(const TCsvFault& fault);

}  // namespace lqas
