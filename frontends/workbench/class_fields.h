// SPDX-License-Identifier: MIT
#pragma once

// Two classes or three for a curve, and the three-class plan's two
// thresholds, typed or taken from the standards. Starts at two classes,
// the curve the page always drew.

#include <QGroupBox>
#include <optional>

#include "input/input_fault.h"
#include "workbench/saved_inputs.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QSpinBox;

namespace lqas {

class ClassFields : public QGroupBox {
  Q_OBJECT

 public:
  explicit ClassFields(QWidget* parent = nullptr);

  int classes() const;
  // The thresholds typed; none when they come from the standards.
  std::optional<std::int32_t> dLow() const;
  std::optional<std::int32_t> dHigh() const;
  bool summaryAsked() const;

  // Marks the threshold the core refused, or clears both; the problem.
  QString markFault(const TFieldFault* fault);
  static bool ownsField(TInputField field);

  // Keys "classes", "dLow", "dHigh", "fromStandards", "summary"; also
  // object names.
  TSavedInputs savedInputs() const;
  void retranslate();

 signals:
  void changed();

 private:
  void showRelevantRows();

  QFormLayout* form_;
  QComboBox* classes_;
  QCheckBox* fromStandards_;
  QSpinBox* dLow_;
  QSpinBox* dHigh_;
  QCheckBox* summary_;
};

}  // namespace lqas
