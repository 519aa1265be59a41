// SPDX-License-Identifier: MIT
#pragma once

// A curtailed plan's stopping rule in words, and the warning curtailed
// counts carry, in one of the languages the front ends speak.

#include <string>

#include "designs/curtailed_sampling.h"
#include "messages/fault_messages.h"

namespace lqas {

// "stop above at the 13th positive, below at the 7th negative"; three
// classes "stop low at the 29th negative, high at the 29th positive,
// moderate once neither can be reached"; ", looking only at a cluster's
// end" when the class is looked at only there.
std::string StoppingRuleWords(const TCurtailedPlan& plan, TLanguage language);

// "Curtailed counts bias a coverage estimate: …"
std::string CurtailedCountsWarning(TLanguage language);

}  // namespace lqas
