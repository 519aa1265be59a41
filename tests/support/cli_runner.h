// SPDX-License-Identifier: MIT
#pragma once

// Runs a real command-line program through the shell, as a script would,
// and captures what it writes.

#include <string>
#include <vector>

namespace lqas {

struct CliResult {
  int exitCode;
  std::string out;
  std::string err;
};

std::string ShellQuoted(const std::string& arg);

// command is ready for the shell (a quoted program, maybe behind an
// emulator); stdoutRedirect replaces the capture of standard output, e.g.
// ">/dev/full"; standardInput is the file the program reads as its input.
CliResult RunCommand(const std::string& command, const std::vector<std::string>& args,
                     const std::string& stdoutRedirect = "", const std::string& standardInput = "/dev/null");

}  // namespace lqas
