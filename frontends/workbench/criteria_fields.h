// SPDX-License-Identifier: MIT
#pragma once

// The inputs three pages share: the lower and upper standard as typed,
// the two error levels (1–20) and an optional population size.

#include <QGroupBox>
#include <QString>
#include <optional>
#include <string>
#include <variant>

#include "calc/domain_limits.h"
#include "input/plan_criteria_reader.h"
#include "requests/request_result.h"
#include "workbench/fault_text.h"
#include "workbench/locale_numbers.h"
#include "workbench/saved_inputs.h"

class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace lqas {

struct TCriteriaInput {
  std::string Lower, Upper;  // in the core's "." form
  std::int32_t UpperErrorLevel = kDefaultErrorLevel, LowerErrorLevel = kDefaultErrorLevel;
  TPopulationReading Population;

  TPlanFields Fields() const {
    return {.LowerStandard = Lower,
            .UpperStandard = Upper,
            .UpperErrorLevel = UpperErrorLevel,
            .LowerErrorLevel = LowerErrorLevel};
  }
};

class CriteriaFields : public QGroupBox {
  Q_OBJECT

 public:
  CriteriaFields(const QString& populationLabel, QWidget* parent = nullptr);

  TCriteriaInput input() const;
  bool standardsEmpty() const;
  // The typed texts, for headings.
  QString lowerText() const;
  QString upperText() const;

  // Marks the standard the core refused (none: both clear) and the
  // population field.
  void markStandards(std::optional<TInputField> field, const QString& problem);
  void markPopulation(const QString& problem);
  // Marks a population field that did not read or that the core's check
  // refuses; the problem, or empty.
  QString markPopulationReading(const TPopulationReading& reading);

  // Marks the field a calculation refused, or clears both standards when
  // it accepted them; returns the message, empty when accepted.
  template <class Result>
  QString markOutcome(const Result& result) {
    if (const TFieldFault* fault = FieldFaultOf(result)) return markRefusal(fault->Field, FaultText(*fault));
    markStandards(std::nullopt, {});
    return {};
  }

  // A further input below the five, for a page that needs one, and its
  // label in another language.
  void addRow(const QString& label, QWidget* field);
  void setRowLabel(QWidget* field, const QString& label);

  // The texts in the language now installed; the population's label is
  // the page's, which sets it again first.
  void retranslate();
  void setPopulationLabel(const QString& label);

  // For pages whose plans carry their own population sizes.
  void hidePopulation();

  void setValues(const QString& lower, const QString& upper, int upperError, int lowerError,
                 const QString& population = {});
  int upperErrorLevel() const;
  int lowerErrorLevel() const;
  QString populationText() const;
  // The five fields under the keys "lower", "upper", "upperError",
  // "lowerError" and "population", which are their object names too.
  TSavedInputs savedInputs() const;

 signals:
  void changed();

 private:
  QLineEdit* lower_;
  QLineEdit* upper_;
  QSpinBox* upperError_;
  QSpinBox* lowerError_;
  QLineEdit* population_;
  QFormLayout* form_;
  QString populationLabel_;
  QString markRefusal(TInputField field, const QString& problem);
};

}  // namespace lqas
