// SPDX-License-Identifier: MIT
#include "cli/lqas_command.h"

#include <cstdio>
#include <memory>
#include <new>

#include "cli/classify_command.h"
#include "cli/command_support.h"
#include "cli/escaping_line_buffer.h"
#include "cli/oc_command.h"
#include "cli/plan_command.h"
#include "cli/rules_command.h"
#include "cli/sleac_command.h"
#include "cli/tabulate_command.h"

namespace lqas {

namespace {

// Declares every subcommand of lqas on one CLI11 app, parses the arguments once and runs the
// subcommand that was named. Each Define function binds options to a local struct that the
// matching Run function reads after the parse, so these structs must outlive ParseArguments. The
// oc subcommand differs in that its form is settled from the raw arguments before the parse.
// RunLqasCommand wraps all this, sending error text through an EscapingLineBuffer and turning
// exhausted memory into an exit status.
int RunLqasSubcommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const std::string program = "lqas";
  CLI::App app(
      "LQAS survey planning: sampling plans and their operating characteristics, in an infinite or a finite "
      "population.",
      program);
  app.set_version_flag("--version", program + " " + LQAS_VERSION);
  // Exactly one subcommand must be named, so after a successful parse one of the parsed() tests
  // below holds.
  app.require_subcommand(1);

  // The plans subcommand takes two sets of options side by side; which of the two runs is decided
  // after the parse by DesignPlansAsked.
  TPlanOptions planOptions;
  CLI::App* plans = app.add_subcommand(
      "plans", "Every plan (n " + SearchedSampleSizes() +
                   ", decision rule d; a plan classifies an area as above when more than d of n are "
                   "positive) whose two risks, in whole percent, stay within the error levels.");
  DefinePlanOptions(*plans, planOptions, true);
  TDesignPlanOptions designPlanOptions;
  DefineDesignPlanOptions(*plans, designPlanOptions);

  TOcOptions ocOptions;
  CLI::App* oc = app.add_subcommand(
      "oc", "Operating characteristic of a plan: P(classified above) at each true level from 0 to 100%.");
  DefineOcOptions(*oc, ocOptions);
  TDesignOcOptions designOcOptions;
  DefineDesignOcOptions(*oc, designOcOptions);
  // Decided before the parse because RelaxForDesignCurves changes what the parse demands: "oc
  // --clusters 6 --per-cluster 10 --d 20" has no --n and would otherwise be refused. The same
  // answer picks the Run function below, so the rules of the parse and the code that reads its
  // values agree.
  const bool designCurve = DesignCurveAsked(SplitEmptyAssignments(argc, argv));
  if (designCurve) RelaxForDesignCurves(*oc);
  // Room for "--lower TEXT Needs: --upper" and two spaces before its text;
  // its own formatter, since the subcommands share the program's.
  auto ocFormatter = std::make_shared<CLI::Formatter>();
  // The option's 27 characters, CLI11's indent of two and the two spaces make 31.
  ocFormatter->column_width(31);
  oc->formatter(ocFormatter);
  oc->footer(
      "P(above) has six decimals. Without --population it is the plan search's own single-precision sum,\n"
      "so that the curve passes through the plan's risks bit for bit; it may be one millionth off the\n"
      "exactly rounded binomial. With --population it is the exact hypergeometric tail, rounded.");

  TRulesOptions rulesOptions;
  CLI::App* rules = app.add_subcommand(
      "rules",
      "Decision rules for fixed sample sizes across coverage targets, by one of two conventions (--rule).");
  DefineRulesOptions(*rules, rulesOptions);
  // The two rows are fixed text, not calculated here, so a change to either convention must be
  // carried over by hand. Each has 18 entries, (95 - 10) / 5 + 1; the 80% target is the fifteenth,
  // 13 in both, which is d = 12.
  rules->footer(
      "Conventions (--rule):\n"
      "  balanced  the d with both risks within the levels and the smallest sum, an exact tie to the smaller "
      "d;\n"
      "            where no d is within, the smallest sum, marked *.\n"
      "  table     the largest d whose upper risk is within the upper level, as printed field tables "
      "choose;\n"
      "            * where its lower risk is outside the lower level, - where no d keeps the upper risk "
      "within.\n"
      "The n = 19 row, targets 10-95% by 5, gap 30, levels 10/10, as r = d + 1:\n"
      "  balanced  1* 1 1 1 1 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
      "  table     -  1 2 2 3 4 5 6 7 8 9 10 11 12 13 14 15 17");

  TClassifyOptions classifyOptions;
  CLI::App* classify = app.add_subcommand(
      "classify",
      "Classifies surveyed areas (above or below a rule, or low, moderate or high) and estimates the "
      "overall coverage.");
  DefineClassifyOptions(*classify, classifyOptions);

  TTabulateOptions tabulateOptions;
  CLI::App* tabulate = app.add_subcommand(
      "tabulate",
      "The LQAS tabulation from field records: for every area and indicator positives/n and the class, "
      "and each indicator's overall coverage.");
  DefineTabulateOptions(*tabulate, tabulateOptions);

  TSleacOptions sleacOptions;
  CLI::App* sleac = app.add_subcommand(
      "sleac",
      "SLEAC coverage: each area's case-finding effectiveness and treatment coverage, classified, and "
      "their overall estimates with a test of whether coverage is patchy.");
  DefineSleacOptions(*sleac, sleacOptions);

  // Help and version return 0 and must end here too, hence >= 0; only -1 goes on to a subcommand.
  const int parsed = ParseArguments(app, program, argc, argv, out, err);
  if (parsed >= 0) return parsed;
  if (plans->parsed())
    return DesignPlansAsked(*plans, designPlanOptions)
               ? RunDesignPlans(planOptions, designPlanOptions, *plans, program, out, err)
               : RunPlans(planOptions, program, out, err, true);
  if (oc->parsed())
    return designCurve ? RunDesignOc(ocOptions, designOcOptions, *oc, program, out, err)
                       : RunOc(ocOptions, program, out, err);
  if (rules->parsed()) return RunRules(rulesOptions, program, out, err);
  if (classify->parsed()) return RunClassify(classifyOptions, program, stdin, out, err);
  if (tabulate->parsed()) return RunTabulate(tabulateOptions, program, out, err);
  if (sleac->parsed()) return RunSleac(sleacOptions, program, stdin, out, err);
  return kUsageError;
}

}  // namespace

int RunLqasCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // Declared before the stream that uses it, so it is destroyed after it; its destructor then
  // passes on a last unfinished line. Both stand outside the try block and are still alive in the
  // handler, which writes to err directly because the buffer may itself need memory for a line.
  EscapingLineBuffer escaping(err);
  std::ostream escapedErr(&escaping);
  try {
    return RunLqasSubcommand(argc, argv, out, escapedErr);
  } catch (const std::bad_alloc&) {
    // Said, never an abort: the limits keep a table far below this, but the
    // machine may have less memory than they allow.
    err << "lqas: out of memory\n";
    // Shares status 1 with rejected input, since the command line itself was not at fault. Other
    // exceptions are not caught here.
    return kRejectedInput;
  }
}

}  // namespace lqas
