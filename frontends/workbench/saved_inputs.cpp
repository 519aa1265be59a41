// SPDX-License-Identifier: MIT
#include "workbench/saved_inputs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>

namespace lqas {

// Copies a page's input widgets to the settings and back, and names them, driven by one list of
// widget and key pairs. The kind of each widget is found by casting at run time, and saving and
// restoring use the same chain of casts, so a value is read back as the type it was written from.
// A widget of a kind outside the chain is passed over.
void SaveInputs(const TSavedInputs& inputs, QSettings& settings) {
  for (const auto& [widget, key] : inputs) {
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
      settings.setValue(key, field->text());
    else if (const auto* box = qobject_cast<const QSpinBox*>(widget))
      settings.setValue(key, box->value());
    else if (const auto* decimalBox = qobject_cast<const QDoubleSpinBox*>(widget))
      settings.setValue(key, decimalBox->value());
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
      settings.setValue(key, button->isChecked());
    else if (const auto* choice = qobject_cast<const QComboBox*>(widget))
      settings.setValue(key, choice->currentData());
  }
}

// The present value is the default for a missing key, so setting it again changes nothing. Setting
// a different one sends the widget's change signals, and a spin box clamps the number to its
// range.
void RestoreInputs(const TSavedInputs& inputs, const QSettings& settings) {
  for (const auto& [widget, key] : inputs) {
    if (auto* field = qobject_cast<QLineEdit*>(widget))
      field->setText(settings.value(key, field->text()).toString());
    else if (auto* box = qobject_cast<QSpinBox*>(widget))
      box->setValue(settings.value(key, box->value()).toInt());
    else if (auto* decimalBox = qobject_cast<QDoubleSpinBox*>(widget))
      decimalBox->setValue(settings.value(key, decimalBox->value()).toDouble());
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
      button->setChecked(settings.value(key, button->isChecked()).toBool());
    else if (auto* choice = qobject_cast<QComboBox*>(widget)) {
      // A value no item has (from a later version, say) keeps the choice.
      const int index = choice->findData(settings.value(key, choice->currentData()));
      if (index >= 0) choice->setCurrentIndex(index);
    }
  }
}

void NameInputs(const TSavedInputs& inputs) {
  for (const auto& [widget, key] : inputs) widget->setObjectName(key);
}

}  // namespace lqas
