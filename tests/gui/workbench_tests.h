// SPDX-License-Identifier: MIT
#pragma once

// Each page's test class registers itself; main runs them all.

#include <QLocale>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

using TTestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<TTestFactory>& WorkbenchTests();

// Numbers grouped with "," and decimals after ".": the tests' default.
inline const QLocale kTestLocale(QLocale::English, QLocale::UnitedStates);

struct TTestRegistration {
  explicit TTestRegistration(TTestFactory factory) { WorkbenchTests().push_back(std::move(factory)); }
};

#define LQAS_WORKBENCH_TEST(Class) \
  static const TTestRegistration Class##Registration([] { return std::unique_ptr<QObject>(new Class); });
