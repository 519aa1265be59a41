// SPDX-License-Identifier: MIT
#include "tests/support/cli_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lqas {

namespace {

// Joins a ready command and shell-quoted arguments into one line, runs it through the shell until
// it ends, then reads back and deletes the temporary files that took its two output streams.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "";
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::string ShellQuoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) {
    // Single quotes allow no escape inside them, so the quote is closed, escaped and reopened: a'b
    // becomes 'a'\''b'.
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

CliResult RunCommand(const std::string& command, const std::vector<std::string>& args,
                     const std::string& stdoutRedirect, const std::string& standardInput) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto out = dir / ("lqas_cli_out_" + std::to_string(::getpid()));
  const auto err = dir / ("lqas_cli_err_" + std::to_string(::getpid()));
  std::string line = command;
  for (const std::string& arg : args) line.append(" ").append(ShellQuoted(arg));
  // With a redirect given, this line does not create out, and ReadFile then returns an empty
  // string for it.
  line.append(stdoutRedirect.empty() ? " >" + ShellQuoted(out.string()) : " " + stdoutRedirect);
  line.append(" 2>").append(ShellQuoted(err.string()));
  line.append(" <").append(ShellQuoted(standardInput));
  const int status = std::system(line.c_str());
  // A shell ended by a signal has no exit code and gives -1.
  CliResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return result;
}

}  // namespace lqas
