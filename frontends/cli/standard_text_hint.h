// SPDX-License-Identifier: MIT
#pragma once

// A standard typed as "50%" or "0,5" is refused with the window's message
// alone, which does not say what to change; lqas adds a line that does.

#include <string>
#include <string_view>

#include "input/input_fault.h"

namespace lqas {

// The standards as typed on the command line, and the program they were
// given to.
struct TStandardTexts {
  std::string_view Program, Lower, Upper;
};

// "lqas: write --lower=0.5: a number without %, with a point for decimals\n"
// when the fault is a standard's text that reads as a number once its "%"
// is left out and its one "," is a point; empty otherwise.
std::string StandardTextHint(const TFieldFault& fault, const TStandardTexts& texts);

}  // namespace lqas
