// SPDX-License-Identifier: MIT
#pragma once

// Each workbench test class is a program of its own, so that ctest can run
// one page's tests; they share how the application is set up.

#include <QLocale>
#include <QObject>
#include <memory>

// Numbers grouped with "," and decimals after ".": the tests' default.
inline const QLocale kTestLocale(QLocale::English, QLocale::UnitedStates);

// Makes the application, with settings in a folder of their own, then the
// test object, and runs it.
int RunWorkbenchTest(std::unique_ptr<QObject> (*makeTest)(), int argc, char** argv);

#define LQAS_WORKBENCH_TEST_MAIN(Class)                                                                   \
  int main(int argc, char** argv) {                                                                       \
    return RunWorkbenchTest([]() -> std::unique_ptr<QObject> { return std::make_unique<Class>(); }, argc, \
                            argv);                                                                        \
  }
