// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

namespace lqas {

// The lqas-plans command: 0 on success, 1 when the inputs are rejected (the
// window's message on err) or the output cannot be written, 2 on a usage
// error.
int RunPlanCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace lqas
