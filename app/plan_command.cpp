// SPDX-License-Identifier: MIT
#include "app/plan_command.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculation/plan_calculation.h"
#include "input/spin_value.h"
#include "report/plan_csv.h"

namespace lqas {

namespace {

// Runs the plan command from its arguments to its exit code. The arguments are first rewritten so
// that empty values survive, then CLI11 fills a set of texts and checks the error levels and the
// format. The calculation receives the standards as typed and answers with plans or a message.
// Results, help and version text go out through one writer that detects a failed stream, while
// messages go to the error stream.
constexpr int kRejectedInput = 1;
constexpr int kUsageError = 2;

// Everything is kept as typed: the standards are judged by the calculation, and the error levels
// are parsed once for the check and again for the request. The default levels are texts too, so
// they take the same route.
struct TCommandOptions {
  std::string LowerText;
  std::string UpperText;
  std::string UpperError = std::to_string(kDefaultErrorLevel);
  std::string LowerError = std::to_string(kDefaultErrorLevel);
  std::string Format = "report";
};

// Plain digits only: a command line has no spin field to tidy what was typed.
std::int32_t ParseErrorLevel(const std::string& text) {
  // 0 stands for unreadable, which works because it lies outside the permitted levels.
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "10x" stops before the x and gives 0. from_chars itself
  // refuses a leading space or plus sign but accepts a minus, hence the last test.
  if (ec != std::errc() || end != text.data() + text.size() || text.starts_with('-')) return 0;
  return value;
}

// An empty string means accepted to CLI11. The range is also spelled out in the message and the
// type name, so these must follow if the constants change.
const CLI::Validator kErrorLevel(
    [](const std::string& text) {
      const std::int32_t value = ParseErrorLevel(text);
      return value >= kMinErrorLevel && value <= kMaxErrorLevel ? std::string()
                                                                : "must be a whole number from 1 to 20";
    },
    "1..20");

void DefineOptions(CLI::App& app, TCommandOptions& options) {
  app.add_option("--lower", options.LowerText, "Lower standard in percent, read as the window reads it")
      ->required()
      ->type_name("TEXT");
  app.add_option("--upper", options.UpperText, "Upper standard in percent")->required()->type_name("TEXT");
  app.add_option("--upper-error", options.UpperError, "Upper error level in percent (default 10)")
      ->check(kErrorLevel)
      ->type_name("N");
  app.add_option("--lower-error", options.LowerError, "Lower error level in percent (default 10)")
      ->check(kErrorLevel)
      ->type_name("N");
  app.add_option("--format", options.Format, "report (default) or csv")
      ->check(CLI::IsMember({"report", "csv"}))
      ->type_name("FORMAT");
  // The flag makes parse throw CallForVersion, which RunPlanCommand turns into output.
  app.set_version_flag("--version", std::string("lqas-plans ") + LQAS_VERSION);
}

// Writes what was asked for; a stream that cannot take it is a failure,
// never a silent success.
int Write(std::ostream& out, std::ostream& err, const std::string& text) {
  out << text;
  // Buffered text can still fail on its way out, so the stream is tested only after the flush.
  out.flush();
  if (!out) {
    err << "lqas-plans: could not write the output\n";
    return kRejectedInput;
  }
  return 0;
}

int Calculate(const TCommandOptions& options, std::ostream& out, std::ostream& err) {
  // The levels have already passed kErrorLevel, so parsing them again cannot yield the 0 that
  // means unreadable.
  const TPlanCalculationResult result =
      CalculatePlans({.LowerStandard = options.LowerText,
                      .UpperStandard = options.UpperText,
                      .UpperErrorLevel = ParseErrorLevel(options.UpperError),
                      .LowerErrorLevel = ParseErrorLevel(options.LowerError)});
  // Both failure alternatives are dealt with before std::get, which would throw on them.
  if (const auto* rejection = std::get_if<TInputRejection>(&result)) {
    err << rejection->Message << '\n';
    return kRejectedInput;
  }
  if (const auto* overflow = std::get_if<TInputOverflow>(&result)) {
    err << overflow->Message << '\n';
    return kRejectedInput;
  }
  const auto& calculation = std::get<TPlanCalculation>(result);
  return Write(out, err, options.Format == "csv" ? FormatPlanCsv(calculation.Plans) : calculation.Report);
}

// CLI11 reads "--lower=" as a missing value, but an empty standard is a text
// the window accepts (and rejects with its own message), so "--name=" is
// handed on as "--name" followed by an empty argument.
std::vector<std::string> SplitEmptyAssignments(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The first "=" must also be the last character: "--lower=" is split, while "--lower=5" and
    // "--lower=a=" pass unchanged. The program name at index 0 is left alone.
    if (i > 0 && arg.starts_with("--") && arg.find('=') == arg.size() - 1) {
      args.emplace_back(arg.substr(0, arg.size() - 1));
      args.emplace_back();
    } else {
      args.emplace_back(arg);
    }
  }
  return args;
}

}  // namespace

int RunPlanCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app(
      "Lists every LQAS sampling plan (n 10-99, decision rule d) whose two classification risks, "
      "in whole percent, stay within the error levels.",
      "lqas-plans");
  TCommandOptions options;
  DefineOptions(app, options);
  const std::vector<std::string> args = SplitEmptyAssignments(argc, argv);
  std::vector<const char*> argPointers;
  // The pointers refer to the strings in args, which must stay unchanged until parse returns.
  for (const std::string& arg : args) argPointers.push_back(arg.c_str());
  try {
    app.parse(static_cast<int>(argPointers.size()), argPointers.data());
  } catch (const CLI::CallForHelp&) {
    return Write(out, err, app.help());
  } catch (const CLI::CallForVersion& e) {
    return Write(out, err, std::string(e.what()) + '\n');
  } catch (const CLI::ParseError& e) {
    err << "lqas-plans: " << e.what() << "\n\n" << app.help();
    return kUsageError;
  }
  return Calculate(options, out, err);
}

}  // namespace lqas
