// SPDX-License-Identifier: MIT
#include "workbench/class_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

#include "designs/lot_design.h"
#include "requests/request_defaults.h"
#include "workbench/fault_text.h"
#include "workbench/field_marks.h"
#include "workbench/form_rows.h"
#include "workbench/input_fields.h"

namespace lqas {

namespace {

// The thresholds' fields: 0 for d_low, 1 for d_high, -1 for the rest.
int ThresholdRow(TInputField field) {
  // The one test of which faults belong to this box: ownsField and markFault both go by it, so a
  // further threshold needs its own row number here and a mark in markFault.
  switch (field) {
    case TInputField::DLow:
      return 0;
    case TInputField::DHigh:
      return 1;
    default:
      return -1;
  }
}

}  // namespace

ClassFields::ClassFields(QWidget* parent)
    : QGroupBox(parent),
      classes_(new QComboBox),
      fromStandards_(new QCheckBox),
      dLow_(WholeNumberBox(0, kMaxLotSampleSize, 0, {})),
      dHigh_(WholeNumberBox(0, kMaxLotSampleSize, 0, {})),
      summary_(new QCheckBox) {
  // The item's data carries the number, so classes() gives 2 or 3 whatever the item's text or
  // index, and the default is found by the same number.
  classes_->addItem(QStringLiteral("2"), 2);
  classes_->addItem(QStringLiteral("3"), 3);
  classes_->setCurrentIndex(classes_->findData(kDefaultClasses));
  fromStandards_->setChecked(true);
  form_ = new QFormLayout(this);
  for (QWidget* field : std::initializer_list<QWidget*>{classes_, fromStandards_, dLow_, dHigh_, summary_})
    AddFormRow(form_, field);
  // Connected ahead of changed(), as slots run in the order of their connection: whoever hears
  // changed() finds the rows already shown or hidden for the new choice.
  connect(classes_, &QComboBox::currentIndexChanged, this, &ClassFields::showRelevantRows);
  connect(fromStandards_, &QCheckBox::toggled, this, &ClassFields::showRelevantRows);
  connect(classes_, &QComboBox::currentIndexChanged, this, &ClassFields::changed);
  for (QCheckBox* box : {fromStandards_, summary_})
    connect(box, &QCheckBox::toggled, this, &ClassFields::changed);
  for (QSpinBox* box : {dLow_, dHigh_}) connect(box, &QSpinBox::valueChanged, this, &ClassFields::changed);
  NameInputs(savedInputs());
  retranslate();
  // The starting values were set before the connections were made, so no signal has hidden a row
  // yet; this call does it.
  showRelevantRows();
}

int ClassFields::classes() const { return classes_->currentData().toInt(); }

// A number typed earlier stays in its hidden box, so the test keeps it out of the request. With
// three classes and 5 in the box this gives 5; with the standards' box ticked, or with two
// classes, it gives nullopt, which is not the same as a typed 0.
std::optional<std::int32_t> ClassFields::dLow() const {
  if (classes() != 3 || fromStandards_->isChecked()) return std::nullopt;
  return dLow_->value();
}

// The same test as dLow's, so the two thresholds are either both given or both absent.
std::optional<std::int32_t> ClassFields::dHigh() const {
  if (classes() != 3 || fromStandards_->isChecked()) return std::nullopt;
  return dHigh_->value();
}

// The tick survives a switch to two classes, which only hides its row, so the class count is asked
// as well.
bool ClassFields::summaryAsked() const { return classes() == 3 && summary_->isChecked(); }

// Both boxes are marked on each call, so an older mark goes. A fault on d high gives row 1: d low
// gets an empty text and d high the words. A null fault, or one on another field, gives row -1,
// clears both and returns an empty text.
QString ClassFields::markFault(const TFieldFault* fault) {
  const int row = fault ? ThresholdRow(fault->Field) : -1;
  const QString problem = row >= 0 ? FaultText(*fault) : QString();
  MarkField(dLow_, row == 0 ? problem : QString());
  MarkField(dHigh_, row == 1 ? problem : QString());
  return problem;
}

bool ClassFields::ownsField(TInputField field) { return ThresholdRow(field) >= 0; }

TSavedInputs ClassFields::savedInputs() const {
  return {{classes_, QStringLiteral("classes")},
          {fromStandards_, QStringLiteral("fromStandards")},
          {dLow_, QStringLiteral("dLow")},
          {dHigh_, QStringLiteral("dHigh")},
          {summary_, QStringLiteral("summary")}};
}

void ClassFields::showRelevantRows() {
  const bool three = classes() == 3;
  // Hiding a row takes its label along and leaves the field's value as it was, so it is back when
  // the row is shown again.
  form_->setRowVisible(fromStandards_, three);
  form_->setRowVisible(dLow_, three && !fromStandards_->isChecked());
  form_->setRowVisible(dHigh_, three && !fromStandards_->isChecked());
  form_->setRowVisible(summary_, three);
}

void ClassFields::retranslate() {
  setTitle(tr("Classes"));
  fromStandards_->setText(tr("Thresholds from the standards"));
  summary_->setText(tr("Summary of correct classification"));
  const std::initializer_list<std::pair<QWidget*, QString>> labels{
      {classes_, tr("Classes:")}, {dLow_, tr("d low:")}, {dHigh_, tr("d high:")}};
  for (const auto& [field, label] : labels) {
    SetRowLabel(form_, field, label);
    // A screen reader should not read out the label's punctuation: "d low:" becomes "d low". The
    // mnemonic's & goes too, should a translation add one.
    field->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  }
  fromStandards_->setAccessibleName(fromStandards_->text());
  summary_->setAccessibleName(summary_->text());
}

}  // namespace lqas
