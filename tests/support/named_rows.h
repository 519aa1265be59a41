// SPDX-License-Identifier: MIT
#pragma once

// Rows of a parameterised test's table that carry their own name: derive
// the row from TNamedRow, give RowName() to INSTANTIATE_TEST_SUITE_P, and
// each row's case is named after it and prints as its name.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace lqas::test_support {

struct TNamedRow {
  const char* name;
};

// What GoogleTest prints for a row of any table derived from TNamedRow.
inline std::ostream& operator<<(std::ostream& os, const TNamedRow& row) { return os << row.name; }

struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

}  // namespace lqas::test_support
