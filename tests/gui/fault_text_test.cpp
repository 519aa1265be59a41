// SPDX-License-Identifier: MIT
// The workbench words every refusal as the core does in the language
// chosen: every field reason with every message of a field, every file
// reason with values in each place, and where in the file.

#include "workbench/fault_text.h"

#include <QTest>

#include "catalogue/catalogue.h"
#include "input/file_fault.h"
#include "messages/fault_messages.h"
#include "workbench/workbench_language.h"
#include "workbench_test_runner.h"

using namespace lqas;

Q_DECLARE_METATYPE(TLanguage)

namespace {

QString Core(const std::string& text) { return QString::fromStdString(text); }

// The messages a field's fault may carry: those before the file's places.
constexpr auto kFieldMessages = static_cast<std::size_t>(TMessage::LineColumn);
constexpr auto kReasons = static_cast<std::size_t>(kLastReason) + 1;
constexpr auto kFileReasons = static_cast<std::size_t>(kLastFileReason) + 1;

}  // namespace

class FaultTextTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ApplyLanguage(QStringLiteral("en")); }

  void inEachLanguage_data() {
    QTest::addColumn<TLanguage>("language");
    for (const TLanguage language :
         {TLanguage::English, TLanguage::French, TLanguage::Spanish, TLanguage::Portuguese})
      QTest::newRow(LanguageCode(language).data()) << language;
  }

  void inEachLanguage() {
    QFETCH(TLanguage, language);
    ApplyLanguage(QString::fromLatin1(LanguageCode(language)));
    QCOMPARE(FaultLanguage(), language);
  }

  void everyFieldFaultIsTheCores_data() { inEachLanguage_data(); }
  void everyFieldFaultIsTheCores() {
    QFETCH(TLanguage, language);
    ApplyLanguage(QString::fromLatin1(LanguageCode(language)));
    const TQuotedBounds bounds{.Min = TQuotedNumber{.Units = 30}, .Max = TQuotedNumber{.Units = 10'000'000}};
    for (std::size_t reason = 0; reason < kReasons; ++reason)
      for (std::size_t message = 0; message < kFieldMessages; ++message) {
        const TFieldFault fault = FieldFault(TInputField::Population, static_cast<TReason>(reason),
                                             static_cast<TMessage>(message), bounds);
        QCOMPARE(FaultText(fault), Core(FieldFaultMessage(fault, language)));
      }
    const TFieldFault overflow =
        FieldFault(TInputField::UpperStandard, TReason::Overflow, TMessage::Overflow);
    QCOMPARE(FaultText(overflow), Core(FieldFaultMessage(overflow, language)));
  }

  void everyFileFaultIsTheCores_data() { inEachLanguage_data(); }
  void everyFileFaultIsTheCores() {
    QFETCH(TLanguage, language);
    ApplyLanguage(QString::fromLatin1(LanguageCode(language)));
    // Numbers where a reason quotes one, texts where it quotes a name.
    const std::vector<std::string> values{"12345", "Nord", "6789", "q1"};
    for (std::size_t reason = 0; reason < kFileReasons; ++reason)
      for (const std::int64_t column : {0, 3}) {
        const TCsvFault fault = CsvFault(1234, column, static_cast<TFileReason>(reason), values);
        QCOMPARE(FileFaultText(fault), Core(FileFaultMessage(fault, language)));
        QCOMPARE(CsvFaultText(fault), Core(CsvFaultMessage(fault, language)));
      }
  }

  // An indicator's standard refused: the standard's own words.
  void aRefusedStandardIsWordedAsTheStandard() {
    ApplyLanguage(QStringLiteral("fr"));
    TCsvFault fault = CsvFault(2, 5, TFileReason::StandardRefused, {"Upper level may not exceed 99.0%."});
    fault.Standard =
        FieldFault(TInputField::UpperStandard, TReason::UpperAboveMaximum, TMessage::UpperAboveMaximum,
                   {.Max = TQuotedNumber{.Units = 990, .Decimals = 1}});
    QCOMPARE(FileFaultText(fault), QStringLiteral("Le seuil supérieur ne peut pas dépasser 99,0\u00a0%."));
  }
};

LQAS_WORKBENCH_TEST_MAIN(FaultTextTest)
#include "fault_text_test.moc"
