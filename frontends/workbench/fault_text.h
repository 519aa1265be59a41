// SPDX-License-Identifier: MIT
#pragma once

// The core's refusals in the workbench's language, worded from their
// reason codes. Where the language has no translation of a message (in
// English, say) the core's own message is shown, byte for byte.

#include <QString>
#include <cstdint>

#include "input/input_fault.h"
#include "input/plan_criteria_reader.h"
#include "input/survey_table_reader.h"

namespace lqas {

// `smallest` is the smallest population the request allows, as it was
// handed to the check: its largest n, or 1.
QString FaultText(const TFieldFault& fault, std::int32_t smallest = 1);

// What is wrong at a file's line, in the workbench's language.
QString FileFaultText(const TCsvFault& fault);

// "line 4, column 2: …", all of it in the workbench's language.
QString CsvFaultText(const TCsvFault& fault);

}  // namespace lqas
