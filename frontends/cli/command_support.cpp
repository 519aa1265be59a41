// SPDX-License-Identifier: MIT
#include "cli/command_support.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "calc/hypergeometric_risks.h"
#include "catalogue/catalogue.h"
#include "catalogue/message_filling.h"
#include "input/percent_text.h"
#include "input/spin_value.h"
#include "input/whole_number_text.h"
#include "requests/field_ranges.h"
#include "requests/request_defaults.h"

namespace lqas {

// Holds what the commands share: option definitions with their validators, the wording of faults,
// the parsing of arguments and the final write. ParseArguments() comes first; -1 from it lets the
// command go on, and another value is the exit code to leave with. The validators run during that
// parse, which is what allows CheckedWholeNumber() to read the same texts later without a test. A
// fault found after the parse goes to ReportFault(), which words it with the option names from
// OptionName().
std::string SearchedSampleSizes() {
  return std::to_string(kMinSampleSize) + "-" + std::to_string(kMaxSampleSize);
}

// Flushes before the test, because a full disk or a closed pipe may show only when the buffer is
// written out. A stream's error state stays set, so a command may write to out directly and call
// this at the end to learn of an earlier failure.
int Write(std::ostream& out, std::ostream& err, const std::string& program, const std::string& text) {
  out << text;
  out.flush();
  if (!out) {
    err << program << ": could not write the output\n";
    return kRejectedInput;
  }
  return 0;
}

// Throws std::bad_optional_access on a text that is not a whole number, so it is for texts that a
// validator has passed.
std::int64_t CheckedWholeNumber(const std::string& text) { return ReadWholeNumberText(text).value(); }

std::optional<std::int32_t> ParseHundredths(const std::string& text) { return ReadHundredthsText(text); }

// Fields can share an option: the sample size and both ends of its range give --n, the three
// target fields give --targets. With no default case a compiler can warn of a field added without
// a name. The views point to literals and stay valid.
std::string_view OptionName(TInputField field) {
  switch (field) {
    case TInputField::LowerStandard:
      return "--lower";
    case TInputField::UpperStandard:
      return "--upper";
    case TInputField::UpperErrorLevel:
      return "--upper-error";
    case TInputField::LowerErrorLevel:
      return "--lower-error";
    case TInputField::Population:
      return "--population";
    case TInputField::SampleSize:
    case TInputField::FirstSampleSize:
    case TInputField::LastSampleSize:
      return "--n";
    case TInputField::DecisionRule:
      return "--d";
    case TInputField::Step:
      return "--step";
    case TInputField::FirstTarget:
    case TInputField::LastTarget:
    case TInputField::TargetStep:
      return "--targets";
    case TInputField::Gap:
      return "--gap";
    case TInputField::Clusters:
      return "--clusters";
    case TInputField::PerCluster:
      return "--per-cluster";
    case TInputField::MaxClusters:
      return "--max-clusters";
    case TInputField::MaxPerCluster:
      return "--max-per-cluster";
    case TInputField::Icc:
      return "--icc";
    case TInputField::ClusterSd:
      return "--cluster-sd";
    case TInputField::DesignEffect:
      return "--design-effect";
    case TInputField::LotClusters:
      return "--lot-clusters";
    case TInputField::ClusterModel:
      return "--cluster-model";
    case TInputField::DLow:
      return "--d-low";
    case TInputField::DHigh:
      return "--d-high";
    case TInputField::RecoveringFactor:
      return "--recovering-factor";
  }
  return {};
}

namespace {

constexpr std::string_view kClusterParameters = "--icc, --cluster-sd and --design-effect";

// The braces make a one-element range over the local value. It has to last only for the call,
// since the filled text comes back as a string of its own.
std::string OptionsMessage(TMessage message, std::string_view options) {
  const TMessageValue value{.Name = "options", .Value = options};
  return FilledMessage(message, kEnglishColumn, {&value, 1});
}

// The order of the arguments sets the sentence: DLow and DHigh put --d-low as the smaller and
// --d-high as the limit.
std::string BelowMessage(TInputField smaller, TInputField limit) {
  const std::array<TMessageValue, 2> options{{{.Name = "smaller", .Value = OptionName(smaller)},
                                              {.Name = "limit", .Value = OptionName(limit)}}};
  return FilledMessage(TMessage::OptionMustBeBelow, kEnglishColumn, options);
}

// A fault between options, worded by the options' names.
std::optional<std::string> OptionWords(const TFieldFault& fault) {
  // Any other reason gives nothing, and ReportFault() then goes on to its next wording.
  switch (fault.Reason) {
    case TReason::ClusterParametersExclusive:
      return OptionsMessage(TMessage::OptionsExcludeOneAnother, kClusterParameters);
    case TReason::ClusterParameterMissing:
      return OptionsMessage(TMessage::OptionNeedsOneOf, kClusterParameters);
    case TReason::DLowNotBelowDHigh:
      return BelowMessage(TInputField::DLow, TInputField::DHigh);
    case TReason::DHighNotBelowSampleSize:
      return BelowMessage(TInputField::DHigh, TInputField::SampleSize);
    default:
      return std::nullopt;
  }
}

}  // namespace

// A fault in a standard is rejected input and is printed without the program's name; any other is
// a usage error. For those the most specific wording wins: first the reasons OptionWords() knows,
// then one option exceeding another, last the fault's own message.
int ReportFault(const TFieldFault& fault, const std::string& program, std::ostream& err,
                const std::optional<TStandardTexts>& texts) {
  if (fault.Field == TInputField::LowerStandard || fault.Field == TInputField::UpperStandard) {
    err << fault.Message << '\n';
    if (texts) err << StandardTextHint(fault, *texts);
    return kRejectedInput;
  }
  err << program << ": ";
  if (const std::optional<std::string> words = OptionWords(fault)) {
    err << *words << '\n';
  } else if (fault.Exceeds) {
    // Both fields are named by their options: SampleSize as the larger and Population as the limit
    // would read --n and --population.
    const std::array<TMessageValue, 2> options{
        {{.Name = "larger", .Value = OptionName(fault.Exceeds->Larger)},
         {.Name = "limit", .Value = OptionName(fault.Exceeds->Limit)}}};
    err << FilledMessage(TMessage::OptionExceeds, kEnglishColumn, options) << '\n';
  } else {
    err << fault.Message << '\n';
  }
  return kUsageError;
}

// The range is dereferenced untested, so the field must be one that has a range. The lambda copies
// field and message because the validator outlives this call. CLI11 takes an empty result as a
// pass and any other as the error text. The range, such as 1..20 for limits of 1 and 20, becomes
// the validator's description.
CLI::Validator WholeNumberFor(TInputField field) {
  const TFieldRange limits = *RangeOf(field);
  const std::string range = std::to_string(limits.Min) + ".." + std::to_string(limits.Max);
  const std::array<TMessageValue, 2> bounds{{{.Name = "min", .Value = TQuotedNumber{.Units = limits.Min}},
                                             {.Name = "max", .Value = TQuotedNumber{.Units = limits.Max}}}};
  const std::string message = FilledMessage(TMessage::OptionWholeNumberRange, kEnglishColumn, bounds);
  return CLI::Validator(
      [field, message](const std::string& text) {
        const std::optional<std::int64_t> value = ReadWholeNumberText(text);
        return value && WithinRange(field, *value) ? std::string() : message;
      },
      range);
}

// Both options share the validator made for UpperErrorLevel, so the lower level is held to the
// same range. The defaults in the help come from the constants, not from the strings passed in, so
// a caller has to start its strings with the same values.
void AddErrorLevelOptions(CLI::App& app, std::string& upperError, std::string& lowerError) {
  const CLI::Validator errorLevel = WholeNumberFor(TInputField::UpperErrorLevel);
  const auto byDefault = [](std::int32_t level) { return " (default " + std::to_string(level) + ")"; };
  app.add_option("--upper-error", upperError,
                 "Upper error level in percent" + byDefault(kDefaultUpperErrorLevel))
      ->check(errorLevel)
      ->type_name("N");
  app.add_option("--lower-error", lowerError,
                 "Lower error level in percent" + byDefault(kDefaultLowerErrorLevel))
      ->check(errorLevel)
      ->type_name("N");
}

// The help names no default, and a text left empty tells the command that no population was given.
void AddPopulationOption(CLI::App& app, std::string& population) {
  app.add_option("--population", population,
                 "Size of the area, for sampling without replacement (hypergeometric)")
      ->check(WholeNumberFor(TInputField::Population))
      ->type_name("N");
}

// The choice stays a text: RunClassify() compares it with "3" and takes anything else as 2.
void AddClassesOption(CLI::App& app, std::string& classes) {
  app.add_option("--classes", classes,
                 "2 (default): above or below the rule; 3: low, moderate or high against the two standards "
                 "as thresholds")
      ->check(CLI::IsMember({"2", "3"}))
      ->type_name("N");
}

// Reads the first two names untested, so formats needs at least two. The first is called the
// default, so the caller's variable must already hold it: {"table", "csv"} gives "table (default)
// or csv".
void AddFormatOption(CLI::App& app, std::string& format, const std::vector<std::string>& formats) {
  app.add_option("--format", format, formats[0] + " (default) or " + formats[1])
      ->check(CLI::IsMember(formats))
      ->type_name("FORMAT");
}

void AddRuleOption(CLI::App& app, std::string& rule) {
  app.add_option(
         "--rule", rule,
         "How a rule is chosen: balanced (default), both risks within the levels with the smallest sum; "
         "or table, the largest d whose upper risk is within, as printed field tables choose")
      ->check(CLI::IsMember({"balanced", "table"}))
      ->type_name("RULE");
}

// Anything but "table" gives Balanced; the check in AddRuleOption() lets only the two names
// through.
TRuleConvention RuleConvention(const std::string& rule) {
  return rule == "table" ? TRuleConvention::Table : TRuleConvention::Balanced;
}

// Splits "--lower=" into "--lower" and an empty argument, so that the empty value reaches the
// option as a text of its own. The first equals sign must also be the last character: "--lower=5"
// and "--lower==" stay whole. The program's name at index 0 is never split.
std::vector<std::string> SplitEmptyAssignments(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i > 0 && arg.starts_with("--") && arg.find('=') == arg.size() - 1) {
      args.emplace_back(arg.substr(0, arg.size() - 1));
      args.emplace_back();
    } else {
      args.emplace_back(arg);
    }
  }
  return args;
}

namespace {

// The subcommand the arguments chose, or the program itself.
const CLI::App& ChosenCommand(const CLI::App& app) {
  // Without a filter CLI11 lists the subcommands met in the parse. If there was none, app itself
  // is returned, and callers compare addresses to tell the two cases apart.
  for (const CLI::App* sub : app.get_subcommands())
    if (sub->parsed()) return *sub;
  return app;
}

// What a usage error says: a first argument that names no subcommand, or
// an argument nothing takes, comes before a missing option, since it is
// usually what went wrong.
std::string UsageMessage(const CLI::App& app, const std::vector<std::string>& args,
                         const CLI::ParseError& e) {
  // With an empty filter the call lists the subcommands defined, not only those parsed.
  const std::vector<const CLI::App*> commands = app.get_subcommands({});
  // args[0] is the program, so the command is looked for at 1, and a leading dash marks an option
  // instead. With plans and classify defined, "plan" gives: unknown command "plan" (the commands
  // are plans, classify).
  if (!commands.empty() && args.size() > 1 && !args[1].starts_with('-') &&
      std::none_of(commands.begin(), commands.end(),
                   [&](const CLI::App* command) { return command->get_name() == args[1]; })) {
    std::string names;
    for (const CLI::App* command : commands) names += (names.empty() ? "" : ", ") + command->get_name();
    return "unknown command \"" + args[1] + "\" (the commands are " + names + ")";
  }
  // true includes what the subcommands left over. Only the first leftover is named.
  const std::vector<std::string> extra = app.remaining(true);
  if (!extra.empty()) {
    const std::string& first = extra.front();
    return (first.starts_with('-') ? "unknown option \"" : "unexpected argument \"") + first + "\"";
  }
  return e.what();
}

}  // namespace

// CLI11 signals help and version by exceptions derived from ParseError. Their handlers must stand
// before the general one, or a call for help would end as a usage error.
int ParseArguments(CLI::App& app, const std::string& program, int argc, const char* const* argv,
                   std::ostream& out, std::ostream& err) {
  const std::vector<std::string> args = SplitEmptyAssignments(argc, argv);
  // The pointers lead into the strings of args, so they are taken once that list is complete, and
  // it must not change until the parse is over.
  std::vector<const char*> argPointers;
  for (const std::string& arg : args) argPointers.push_back(arg.c_str());
  try {
    app.parse(static_cast<int>(argPointers.size()), argPointers.data());
  } catch (const CLI::CallForHelp&) {
    // A subcommand's usage line names the program too ("lqas plans").
    const CLI::App& chosen = ChosenCommand(app);
    return Write(out, err, program, &chosen == &app ? app.help() : chosen.help(program));
  } catch (const CLI::CallForVersion& e) {
    return Write(out, err, program, std::string(e.what()) + '\n');
  } catch (const CLI::ParseError& e) {
    const CLI::App& chosen = ChosenCommand(app);
    // Points to the help that lists the options concerned: an error within classify suggests "lqas
    // classify --help" when program is "lqas".
    const std::string command = &chosen == &app ? program : program + " " + chosen.get_name();
    err << program << ": " << UsageMessage(app, args, e) << "\nRun '" << command
        << " --help' for its options.\n";
    return kUsageError;
  }
  return -1;
}

}  // namespace lqas
