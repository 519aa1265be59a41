// SPDX-License-Identifier: MIT
#include <iostream>

#include "app/binary_output.h"
#include "app/memory_tuning.h"
#include "app/windows_console.h"
#include "cli/plan_command.h"

// Prepares the allocator, the streams and the console before the command writes; the named console
// object lasts until it returns.
int main(int argc, char** argv) {
  lqas::KeepFreedMemoryForReuse();
  lqas::WriteStandardOutputAsBytes();
  const lqas::TUtf8Console console;
  return lqas::RunPlanCommand(argc, argv, std::cout, std::cerr);
}
