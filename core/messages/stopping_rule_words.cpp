// SPDX-License-Identifier: MIT
#include "messages/stopping_rule_words.h"

#include <array>
#include <vector>

#include "catalogue/message_filling.h"
#include "catalogue/ordinal_number.h"
#include "designs/stopping_rule.h"

namespace lqas {

namespace {

// Puts a curtailed plan's stopping rule into words by choosing a catalogue message and filling in
// the ordinals of the stopping counts. The finished rule may then itself become a value in a
// second message, for plans checked only at a cluster's end.
std::size_t Column(TLanguage language) { return static_cast<std::size_t>(language); }

// Which way the plan stops, by the classes it has.
TMessage RuleMessage(const TCurtailedPlan& plan) {
  // DLow equal to DHigh leaves no room for a middle class, so the plan has two.
  const bool threeClasses = plan.DLow < plan.DHigh;
  switch (plan.Curtailment) {
    case TCurtailment::Above:
      return threeClasses ? TMessage::StopHigh : TMessage::StopAbove;
    case TCurtailment::Below:
      return threeClasses ? TMessage::StopLow : TMessage::StopBelow;
    case TCurtailment::Full:
      break;
  }
  return threeClasses ? TMessage::StopLowHighAndModerate : TMessage::StopAboveAndBelow;
}

}  // namespace

std::string StoppingRuleWords(const TCurtailedPlan& plan, TLanguage language) {
  const std::size_t column = Column(language);
  // Both ordinals are made whichever way the plan stops; 0 stands in where that side has no
  // stopping count.
  const std::string positive = OrdinalInLanguage(PositivesThatStop(plan).value_or(0), column);
  const std::string negative = OrdinalInLanguage(NegativesThatStop(plan).value_or(0), column);
  const std::array<TMessageValue, 2> ordinals = {TMessageValue{.Name = "positive", .Value = positive},
                                                 TMessageValue{.Name = "negative", .Value = negative}};
  std::string rule = FilledMessage(RuleMessage(plan), column, ordinals);
  // Both conditions are needed: a clustered plan checked at another pace keeps the plain rule.
  if (!plan.Lot.Cluster || plan.Check != TCurtailCheck::Cluster) return rule;
  const TMessageValue whole{.Name = "rule", .Value = rule};
  return FilledMessage(TMessage::StopAtClusterEnd, column, {&whole, 1});
}

std::string CurtailedCountsWarning(TLanguage language) {
  return FilledMessage(TMessage::CurtailedCountsBias, Column(language), {});
}

}  // namespace lqas
