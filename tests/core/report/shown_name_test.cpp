// SPDX-License-Identifier: MIT
#include "report/shown_name.h"

#include <gtest/gtest.h>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks that EscapedControls replaces control characters, direction marks and invalid UTF-8 with
// visible escapes and leaves other text alone. Each row gives a text and the form expected for it.
struct EscapeRow : test_support::TNamedRow {
  std::string text, shown;
};

class EscapedControlsOf : public testing::TestWithParam<EscapeRow> {};

TEST_P(EscapedControlsOf, ShowsWhatCouldSteerATerminalAsEscapes) {
  EXPECT_EQ(EscapedControls(GetParam().text), GetParam().shown);
}

// Some literals are split because \x takes as many hex digits as follow and would swallow the 2 or
// the b. The NUL row passes a length, or the string would end at the NUL. The ellipsis and
// no-break space share leading bytes with escaped characters, so the whole sequence has to be
// examined.
INSTANTIATE_TEST_SUITE_P(
    Rows, EscapedControlsOf,
    testing::Values(EscapeRow{"ordinary_text_unchanged", "C:\\data\\Ségou 区域 records.csv",
                              "C:\\data\\Ségou 区域 records.csv"},
                    EscapeRow{"a_window_title_and_a_cleared_screen", "evil\x1B]0;owned\a\x1B[2J",
                              "evil\\x1b]0;owned\\a\\x1b[2J"},
                    EscapeRow{"the_lettered_controls", "\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
                    EscapeRow{"nul_and_delete", std::string("a\0b\x7F", 4), "a\\x00b\\x7f"},
                    EscapeRow{"a_c1_control",
                              "a\xC2\x9B"
                              "2J",
                              "a\\u009b2J"},
                    EscapeRow{"an_override_and_an_isolate",
                              "a\xE2\x80\xAE"
                              "b\xE2\x81\xA6",
                              "a\\u202eb\\u2066"},
                    EscapeRow{"the_marks_of_direction", "\xE2\x80\x8E\xE2\x80\x8F", "\\u200e\\u200f"},
                    EscapeRow{"an_ellipsis_and_a_no_break_space_kept", "a…\xC2\xA0", "a…\xC2\xA0"},
                    EscapeRow{"bytes_that_are_not_utf8", "a\xFF\xE2\x80", "a\\xff\\xe2\\x80"}),
    test_support::RowName());

}  // namespace
}  // namespace lqas
