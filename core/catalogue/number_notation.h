// SPDX-License-Identifier: MIT
#pragma once

// Numbers in a catalogue language's notation, as the workbench's locales
// write them: French groups by a narrow no-break space (U+202F), Spanish
// and Portuguese by a full stop, Spanish only from five digits on; all
// three write a decimal comma. English writes its digits plain unless a
// text asks for them grouped, by commas.

#include <cstddef>
#include <string>

#include "catalogue/quoted_number.h"

namespace lqas {

std::string NumberInLanguage(TQuotedNumber number, std::size_t language, bool grouped = false);

}  // namespace lqas
