// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

namespace lqas {

// The lqas command and its subcommands. Exit status 0 on success, 1 when
// the input is rejected (its message on err) or the output cannot be
// written, 2 on a usage error.
int RunLqasCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace lqas
