// SPDX-License-Identifier: MIT
#include "workbench/input_fields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "input/spin_value.h"
#include "requests/request_checks.h"

namespace lqas {

// Builds the input widgets the pages have in common and turns their state into core values or
// messages. The builders give no parent, so a page has to place each widget in a layout, which
// hands it to an owner. Builders whose widgets show translated text call the matching Retranslate
// function themselves, so the same code words a new widget and one whose language changed.
// RuleConventionOf, EmptyBoxProblem and PopulationFault read a field back without changing it.
QSpinBox* WholeNumberBox(int low, int high, int value, const QString& accessibleName, const QString& suffix) {
  auto* box = new QSpinBox;
  // The range comes before the value because a new spin box allows 0 to 99: setting 200 first
  // would leave 99.
  box->setRange(low, high);
  box->setValue(value);
  box->setSuffix(suffix);
  box->setAccessibleName(accessibleName);
  return box;
}

QSpinBox* ErrorLevelBox(const QString& accessibleName) {
  return WholeNumberBox(kMinErrorLevel, kMaxErrorLevel, kDefaultErrorLevel, accessibleName,
                        QStringLiteral(" %"));
}

QLineEdit* TextField(const QString& accessibleName) {
  auto* field = new QLineEdit;
  field->setAccessibleName(accessibleName);
  return field;
}

QLineEdit* PopulationField(const QString& accessibleName) {
  QLineEdit* field = TextField(accessibleName);
  RetranslatePopulationField(field, accessibleName);
  return field;
}

void RetranslatePopulationField(QLineEdit* field, const QString& accessibleName) {
  field->setAccessibleName(accessibleName);
  // A placeholder is drawn only while the field is empty and is not part of its text, so an empty
  // field still reads as no size.
  field->setPlaceholderText(QCoreApplication::translate("lqas::InputFields", "infinite"));
}

QComboBox* RuleConventionBox(const QString& accessibleName) {
  auto* box = new QComboBox;
  // The texts are filled in later by index, so the order here has to stay the one
  // RetranslateRuleConventionBox uses.
  box->addItem(QString(), QStringLiteral("balanced"));
  box->addItem(QString(), QStringLiteral("table"));
  // As wide as its longest text in each language, not only the first shown.
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  RetranslateRuleConventionBox(box, accessibleName);
  return box;
}

void RetranslateRuleConventionBox(QComboBox* box, const QString& accessibleName) {
  const auto translated = [](const char* text) {
    return QCoreApplication::translate("lqas::InputFields", text);
  };
  box->setItemText(0, translated(QT_TRANSLATE_NOOP("lqas::InputFields", "Smallest sum of risks (balanced)")));
  box->setItemData(
      0,
      translated(QT_TRANSLATE_NOOP("lqas::InputFields",
                                   "The d whose two risks add up to the least, both within the error "
                                   "levels where any d is.")),
      Qt::ToolTipRole);
  box->setItemText(1, translated(QT_TRANSLATE_NOOP("lqas::InputFields", "As printed field tables")));
  box->setItemData(1,
                   translated(QT_TRANSLATE_NOOP("lqas::InputFields",
                                                "The largest d whose upper risk is within its level, as the "
                                                "manuals' tables print it.")),
                   Qt::ToolTipRole);
  box->setAccessibleName(accessibleName);
  box->setToolTip(
      translated(QT_TRANSLATE_NOOP("lqas::InputFields",
                                   "Balanced: the smallest sum of the two risks. Field tables: the largest d "
                                   "whose upper risk is within its level, or no rule where none is.")));
}

TRuleConvention RuleConventionOf(const QComboBox* box) {
  // A box with nothing selected has no data and so gives Balanced too.
  return box->currentData().toString() == QStringLiteral("table") ? TRuleConvention::Table
                                                                  : TRuleConvention::Balanced;
}

QString EmptyBoxProblem(const QAbstractSpinBox* box) {
  // The text is examined because value() still returns a number when the box is cleared;
  // cleanText() leaves the suffix out, so a lone " %" counts as empty.
  QString text;
  if (const auto* whole = qobject_cast<const QSpinBox*>(box))
    text = whole->cleanText();
  else if (const auto* decimal = qobject_cast<const QDoubleSpinBox*>(box))
    text = decimal->cleanText();
  if (!text.trimmed().isEmpty()) return {};
  QString name = box->accessibleName();
  if (!name.isEmpty()) name[0] = name[0].toLower();
  return QCoreApplication::translate("lqas::InputFields", "Type a number for the %1.").arg(name);
}

std::optional<TFieldFault> PopulationFault(const TPopulationReading& reading, std::int32_t smallest) {
  // An unread text has no Size either, which would pass for an infinite population, so Valid is
  // asked first.
  if (!reading.Valid) return UnreadPopulation(smallest);
  return CheckPopulation(reading.Size, smallest);
}

}  // namespace lqas
