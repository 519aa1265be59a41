// SPDX-License-Identifier: MIT
#pragma once

// The x87 extended format in software: a 64-bit significand, the x87
// exponent range and round to nearest, ties to even, for every operation.
// Boost.Multiprecision does the arithmetic; this class adds only what makes
// it a drop-in for the hardware format: exact conversions and the repair of
// one rounding fault in its additions (see soft_extended.cpp). Values below
// the normal range are flushed to zero, where the hardware keeps denormals;
// no plan figure comes near them.

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <compare>
#include <concepts>
#include <cstdint>

#include "arithmetic/extended_parts.h"

namespace lqas {

class SoftExtended {
 public:
  using Value = boost::multiprecision::number<
      boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void, std::int16_t,
                                           -16382, 16383>,
      boost::multiprecision::et_off>;

  SoftExtended() = default;
  // Every float, double and 64-bit integer is exact in 64 bits.
  SoftExtended(float x) : value_(x) {}
  SoftExtended(double x) : value_(x) {}
  template <std::integral Integer>
  SoftExtended(Integer x) : value_(x) {}

  static SoftExtended FromParts(const TExtendedParts& parts);
  TExtendedParts Parts() const;

  // Narrowing, to nearest with ties to even, denormal results included.
  explicit operator float() const { return value_.convert_to<float>(); }
  explicit operator double() const { return value_.convert_to<double>(); }

  bool IsFinite() const { return boost::multiprecision::isfinite(value_); }

  friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
    return Add(a.value_, b.value_);
  }
  friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
    return Add(a.value_, -b.value_);
  }
  friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    return SoftExtended(a.value_ * b.value_);
  }
  friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    return SoftExtended(a.value_ / b.value_);
  }
  friend SoftExtended operator-(const SoftExtended& a) { return SoftExtended(-a.value_); }

  SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
  SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }
  SoftExtended& operator*=(const SoftExtended& b) { return *this = *this * b; }
  SoftExtended& operator/=(const SoftExtended& b) { return *this = *this / b; }

  friend bool operator==(const SoftExtended& a, const SoftExtended& b) { return a.value_ == b.value_; }
  friend std::partial_ordering operator<=>(const SoftExtended& a, const SoftExtended& b);

 private:
  explicit SoftExtended(const Value& value) : value_(value) {}
  static SoftExtended Add(const Value& a, const Value& b);

  Value value_;
};

}  // namespace lqas
