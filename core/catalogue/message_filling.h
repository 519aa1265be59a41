// SPDX-License-Identifier: MIT
#pragma once

// A catalogue text with its values in: a number in the language's
// notation, a text as it is.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "catalogue/message_id.h"
#include "catalogue/quoted_number.h"

namespace lqas {

struct TMessageValue {
  std::string_view Name;
  std::variant<std::string_view, TQuotedNumber> Value;
};

// One pass over the text, so that a quoted value that looks like "{max}"
// is shown as it is; a name without a value is left standing, so that a
// missing value shows instead of vanishing.
std::string FilledMessage(TMessage id, std::size_t language, std::span<const TMessageValue> values);

}  // namespace lqas
