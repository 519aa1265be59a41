// SPDX-License-Identifier: MIT
#pragma once

// Every request's one result: what was asked for, or the one fault that
// refuses it, a field's (with its reason, an overflow among them) or a
// line of one of its files (with which file). A front end shows any
// fault in one way, whichever request it came from.

#include <variant>

#include "input/file_fault.h"
#include "input/input_fault.h"

namespace lqas {

using TRequestFault = std::variant<TFieldFault, TFileFault>;

template <class T>
using TRequestResult = std::variant<T, TRequestFault>;

template <class T>
const TRequestFault* FaultOf(const TRequestResult<T>& result) {
  return std::get_if<TRequestFault>(&result);
}

inline const TFieldFault* FieldFaultOf(const TRequestFault& fault) {
  return std::get_if<TFieldFault>(&fault);
}
inline const TFileFault* FileFaultOf(const TRequestFault& fault) { return std::get_if<TFileFault>(&fault); }

template <class T>
const TFieldFault* FieldFaultOf(const TRequestResult<T>& result) {
  const TRequestFault* fault = FaultOf(result);
  return fault ? FieldFaultOf(*fault) : nullptr;
}

template <class T>
const TFileFault* FileFaultOf(const TRequestResult<T>& result) {
  const TRequestFault* fault = FaultOf(result);
  return fault ? FileFaultOf(*fault) : nullptr;
}

// The same for a reader's result, a value or the field at fault.
template <class T>
const TFieldFault* FieldFaultOf(const std::variant<T, TFieldFault>& reading) {
  return std::get_if<TFieldFault>(&reading);
}

}  // namespace lqas
