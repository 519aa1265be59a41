// SPDX-License-Identifier: MIT
// Numbers typed in the user's locale: a standard's digits grouped by the
// locale's own separator are a whole number, never a decimal; the decimal
// separator is the locale's; the C locale groups nothing.

#include "workbench/locale_numbers.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>
#include <cmath>

#include "input/standard_number.h"
#include "workbench/input_fields.h"
#include "workbench_test_runner.h"

using namespace lqas;

// Two table-driven tests type text under a fixed locale and check what is read. The first passes
// it through CoreNumberText and ReadStandardNumber together, so the locale step and the core's
// parser are judged as one. The second asks an error level's spin box to validate the text.
// Grouping divides them: "1.500" in German is 1500 as a standard but is refused as an error level.
Q_DECLARE_METATYPE(QLocale)

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kC = QLocale::c();

}  // namespace

class LocaleNumbersTest : public QObject {
  Q_OBJECT

 private slots:
  // NaN: the core reads no number.
  void aStandardFollowsTheLocaleStrictly_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("read");
    const double refused = std::nan("");
    QTest::newRow("de grouped thousands") << kGerman << "1.500" << 1500.0;
    QTest::newRow("de decimal comma") << kGerman << "5,5" << 5.5;
    QTest::newRow("de grouped with decimals") << kGerman << "1.500,25" << 1500.25;
    // Only one digit follows the point, so it closes no group of three; the text is refused rather
    // than read as 15 or 1.5.
    QTest::newRow("de point out of group") << kGerman << "1.5" << refused;
    QTest::newRow("de point as decimal") << kGerman << "5.5" << refused;
    // The same characters would be 5500.1 in English; here the comma has already begun the
    // decimals, where no group may follow.
    QTest::newRow("de group in the decimals") << kGerman << "5,500.1" << refused;
    QTest::newRow("de signed and spaced") << kGerman << "  -1.000" << -1000.0;
    QTest::newRow("en grouped thousands") << kEnglish << "1,500" << 1500.0;
    QTest::newRow("en decimal point") << kEnglish << "5.5" << 5.5;
    QTest::newRow("en comma out of group") << kEnglish << "1,5" << refused;
    QTest::newRow("en group after the point") << kEnglish << "0.5,5" << refused;
    // Grouping and exponent combine: 1000 times 0.01 is 10.
    QTest::newRow("en grouped with an exponent") << kEnglish << "1,000e-2" << 10.0;
    QTest::newRow("C group separator") << kC << "1,500" << refused;
    QTest::newRow("C decimal point") << kC << "5.5" << 5.5;
    QTest::newRow("C plain") << kC << "12" << 12.0;
  }
  void aStandardFollowsTheLocaleStrictly() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(double, read);
    const TNumberReading reading = ReadStandardNumber(CoreNumberText(typed, locale));
    // NaN equals nothing, itself included, so the refused rows are told by isnan and checked by
    // status alone.
    if (std::isnan(read)) {
      QCOMPARE(reading.Status, TNumberStatus::NotANumber);
    } else {
      QCOMPARE(reading.Status, TNumberStatus::Valid);
      QCOMPARE(reading.Value, static_cast<float>(read));
    }
  }

  // -1: the box does not take the text as a value.
  void anErrorLevelTakesPlainWholeNumbers_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("de plain") << kGerman << "12" << 12;
    QTest::newRow("de grouped") << kGerman << "1.500" << -1;
    QTest::newRow("de decimal") << kGerman << "5,5" << -1;
    QTest::newRow("de point") << kGerman << "1.5" << -1;
    QTest::newRow("en plain") << kEnglish << "7" << 7;
    QTest::newRow("en grouped") << kEnglish << "1,500" << -1;
    QTest::newRow("en decimal") << kEnglish << "5.5" << -1;
    QTest::newRow("C group") << kC << "1,5" << -1;
    QTest::newRow("C decimal") << kC << "5.5" << -1;
  }
  void anErrorLevelTakesPlainWholeNumbers() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(int, value);
    std::unique_ptr<QSpinBox> box(ErrorLevelBox(QStringLiteral("level")));
    box->setLocale(locale);
    // The validator sees the box's whole text, suffix included, with the cursor just behind the
    // typed digits.
    QString text = typed + box->suffix();
    int position = static_cast<int>(typed.size());
    // QSpinBox makes validate protected while QAbstractSpinBox has it public, hence the call
    // through the base.
    const QAbstractSpinBox& spin = *box;
    // Intermediate counts as refused too, so half-acceptable text gives -1.
    const bool taken = spin.validate(text, position) == QValidator::Acceptable;
    QCOMPARE(taken ? box->locale().toInt(typed) : -1, value);
  }
};

LQAS_WORKBENCH_TEST_MAIN(LocaleNumbersTest)
#include "locale_numbers_test.moc"
