// SPDX-License-Identifier: MIT
#pragma once

// The input fields the pages share, each with its accessible name.

#include <QString>
#include <cstdint>
#include <optional>

#include "calc/decision_rules.h"
#include "input/input_fault.h"
#include "workbench/locale_numbers.h"

class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace lqas {

QSpinBox* WholeNumberBox(int low, int high, int value, const QString& accessibleName,
                         const QString& suffix = {});

// kMinErrorLevel … kMaxErrorLevel %, starting at kDefaultErrorLevel.
QSpinBox* ErrorLevelBox(const QString& accessibleName);

QLineEdit* TextField(const QString& accessibleName);

// Empty, standing for an infinite population, until a size is typed.
QLineEdit* PopulationField(const QString& accessibleName);
// Its name and placeholder in the language now installed.
void RetranslatePopulationField(QLineEdit* field, const QString& accessibleName);

// The two ways of choosing a decision rule, Balanced first (the core's
// default); each item's data is its settings value.
QComboBox* RuleConventionBox(const QString& accessibleName);
void RetranslateRuleConventionBox(QComboBox* box, const QString& accessibleName);
TRuleConvention RuleConventionOf(const QComboBox* box);

// "Type a number for the largest sample size." for a box whose text is
// empty, named by its accessible name; nothing for any other.
QString EmptyBoxProblem(const QAbstractSpinBox* box);

// What the core says of a population field's reading for a request whose
// largest n is `smallest`: nothing when it may be used.
std::optional<TFieldFault> PopulationFault(const TPopulationReading& reading, std::int32_t smallest = 1);

}  // namespace lqas
