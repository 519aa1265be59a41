// SPDX-License-Identifier: MIT
// The lqas command line on any arguments: the input is split at NUL bytes
// into arguments after the program name. Every input must end in an exit
// code with its text, never a crash, a hang or an exception let through.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/lqas_command.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // lqas classify may read standard input or name a file: give it nothing
  // to read, in a folder of its own.
  if (std::freopen("/dev/null", "rb", stdin) == nullptr) std::abort();
  char folder[] = "/tmp/lqas-arguments-fuzzer-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args = {"lqas"};
  std::string current;
  for (std::size_t k = 0; k < size; ++k) {
    if (data[k] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[k]);
    }
  }
  args.push_back(current);
  // Absolute paths and devices would read the fuzzing machine's files.
  for (const std::string& arg : args)
    if (arg.find('/') != std::string::npos) return 0;
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out, err;
  const int code = lqas::RunLqasCommand(static_cast<int>(argv.size()), argv.data(), out, err);
  if (code < 0 || code > 2) std::abort();
  return 0;
}
