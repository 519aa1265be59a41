// SPDX-License-Identifier: MIT
#pragma once

// What every command-line program here shares: exit codes, writing that
// never reports a failed write as success, the error-level option, and the
// handling of "--name=" with an empty value.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/decision_rules.h"
#include "cli/standard_text_hint.h"
#include "input/input_fault.h"
#include "input/plan_criteria_reader.h"
#include "requests/request_result.h"

namespace lqas {

inline constexpr int kRejectedInput = 1;
inline constexpr int kUsageError = 2;

// "10-99", the sample sizes the plan search walks, for the help texts.
std::string SearchedSampleSizes();

// Writes text; a stream that cannot take it is a failure with
// "<program>: could not write the output" on err.
int Write(std::ostream& out, std::ostream& err, const std::string& program, const std::string& text);

// Plain digits only (ReadWholeNumberText): a command line has no spin field
// to tidy what was typed. Options are checked by WholeNumberFor before
// a command reads them, so a command can take the value as read.
std::int64_t CheckedWholeNumber(const std::string& text);

// A percentage with at most two decimals ("5", "0.5", "12.25") in
// hundredths, from 0 to 100 %; nothing for anything else (ReadHundredthsText).
std::optional<std::int32_t> ParseHundredths(const std::string& text);

// Checks a whole number within the field's range (RangeOf), with the
// message the option shows.
CLI::Validator WholeNumberFor(TInputField field);

// The options the subcommands share: the two error levels (1 … 20), the
// population size (1 … 10,000,000) and the output format, the first of
// `formats` being the default.
void AddErrorLevelOptions(CLI::App& app, std::string& upperError, std::string& lowerError);
void AddPopulationOption(CLI::App& app, std::string& population);
void AddFormatOption(CLI::App& app, std::string& format, const std::vector<std::string>& formats);

// --classes=2 (the default) or 3.
void AddClassesOption(CLI::App& app, std::string& classes);

// --rule=balanced (the default) or table, and the convention it names.
void AddRuleOption(CLI::App& app, std::string& rule);
TRuleConvention RuleConvention(const std::string& rule);

// CLI11 reads "--lower=" as a missing value, but an empty standard is a text
// the window accepts (and rejects with its own message), so "--name=" is
// handed on as "--name" followed by an empty argument.
std::vector<std::string> SplitEmptyAssignments(int argc, const char* const* argv);

// Parses args into app: the exit code of help, version or a usage error,
// or -1 when the command is to run. A usage error is one line, an unknown
// subcommand or option named before anything missing, and a line saying
// how to get the help.
int ParseArguments(CLI::App& app, const std::string& program, int argc, const char* const* argv,
                   std::ostream& out, std::ostream& err);

// The option that sets a request's field ("--n" for every sample size).
std::string_view OptionName(TInputField field);

// A request the core's check refused: a standard's message alone with
// kRejectedInput, as for a calculation; anything else is a usage error,
// "<program>: " and the message, or for one field beyond another the two
// options ("--d may not exceed --n"), as lqas has always worded it. With
// the standards' texts, a standard's message is followed by the line of
// StandardTextHint, if any.
int ReportFault(const TFieldFault& fault, const std::string& program, std::ostream& err,
                const std::optional<TStandardTexts>& texts = std::nullopt);

// For a request's result: writes the message of a field at fault (an
// overflow among them) on err (and with texts the hint, as ReportFault) and says
// whether there was one.
template <class Result>
bool ReportedRejection(const Result& result, std::ostream& err,
                       const std::optional<TStandardTexts>& texts = std::nullopt) {
  const TFieldFault* fault = FieldFaultOf(result);
  if (!fault) return false;
  err << fault->Message << '\n';
  if (texts) err << StandardTextHint(*fault, *texts);
  return true;
}

}  // namespace lqas
