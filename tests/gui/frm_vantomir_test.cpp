// SPDX-License-Identifier: MIT
// Drives the real window headless, with key presses and clicks, as a user
// would. Run with QT_QPA_PLATFORM=offscreen.

#include "calculator/frm_vantomir.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "calculator/lqas_application.h"
#include "calculator/spin_edit.h"
#include "modal_box_watcher.h"
#include "requests/plan_calculation.h"

using lqas::TfrmVantomir;

namespace {

const QString kLowerNotANumber = QStringLiteral("You must specify a number (%) for the lower level.");
const QString kApplicationTitle = QStringLiteral("ORVEL Sampling Plan Calculator");

// Takes the report from the core calculation, so the window is held to the same text. Fields left
// out keep their defaults. Input that the core refuses makes std::get throw.
QString ExpectedReport(const lqas::TPlanFields& fields) {
  return QString::fromStdString(std::get<lqas::TPlanCalculation>(lqas::CalculatePlans(fields)).Report);
}

// A QPlainTextEdit gives its lines back with a bare line feed, while the core's report ends them
// with CR LF. Without the replacement no report of several lines would compare equal.
QString PaneText(const TfrmVantomir& window) {
  return window.rtfOutput->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// Throws from its event handler, as a fault in any handler would.
class ThrowingObject : public QObject {
 protected:
  // Reacts to QEvent::User alone, so creating and destroying the object does not throw.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("Something broke");
    return QObject::event(event);
  }
};

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after each data row, so
// every row gets a new window. A slot ending in _data supplies the rows of the slot it is named
// after. The helpers are plain private methods, which keeps them from being run as tests.
class FrmVantomirTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TfrmVantomir> window_;
  std::unique_ptr<ModalBoxWatcher> boxes_;

  void type(QWidget* widget, const QString& text) {
    widget->setFocus();
    QTest::keyClicks(widget, text);
  }

  // Sets the texts directly, without key presses or a change of focus.
  void fill(const QString& lower, const QString& upper) {
    window_->txtLower->setText(lower);
    window_->txtUpper->setText(upper);
  }

  // The offscreen platform does not hand the activation back to the window
  // when a modal box closes, as a window manager would.
  void activate() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  // Waits until the widget really has the focus before it sends the key, since focus follows the
  // window's activation and that may arrive late. The key goes to whichever widget has the focus,
  // as a keyboard's would.
  void pressEnterIn(QWidget* widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    activate();
    widget->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, modifiers);
  }

  // The key click is handled before this returns, so the report can be read straight after. The
  // same goes for an error box: it opens and is closed while this call runs, which is why
  // expectBox has to come first.
  void calculate(const QString& lower, const QString& upper) {
    fill(lower, upper);
    pressEnterIn(window_->txtUpper);
  }

 private slots:
  // The watcher is set up before the window, so a box raised while the window is being built is
  // noticed too.
  void init() {
    boxes_ = std::make_unique<ModalBoxWatcher>();
    window_ = std::make_unique<TfrmVantomir>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    activate();
  }

  void cleanup() {
    // The window goes first, while the watcher still stands, so a box raised on closing is
    // counted. Each box seen must have been closed by its key. A check that fails returns early,
    // and the next init then replaces the old watcher.
    window_.reset();
    QCOMPARE(boxes_->unexpectedCount(), 0);
    for (const auto& box : boxes_->seen()) QVERIFY2(box.closedByKey, qPrintable(box.text));
    boxes_.reset();
  }

  void startsEmptyWithDefaultLevelsAndTheFocusOnTheLowerStandard() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("DAREVO / LQAS Calculator      "));
    QCOMPARE(window_->size(), QSize(313, 407));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(window_->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window_->txtLower->text(), QString());
    QCOMPARE(window_->txtUpper->text(), QString());
    QCOMPARE(window_->spnCPE->value(), 10);
    QCOMPARE(window_->spnPPE->value(), 10);
    QCOMPARE(window_->rtfOutput->toPlainText(), QString());
    QCOMPARE(window_->prgND->value(), 10);
    QVERIFY(window_->cmdCalculate->isDefault());
    // Retried, since the focus settles only once the window is active.
    QTRY_COMPARE(QApplication::focusWidget(), window_->txtLower);
  }

  // geometry() counts from the parent widget, not from the window. Moving a field to another
  // parent changes these numbers even if it looks the same on the screen.
  void placesTheComponentsOfTheDesign() {
    QCOMPARE(window_->grpTriageLevels->geometry(), QRect(8, 8, 145, 74));
    QCOMPARE(window_->grpErrorLevels->geometry(), QRect(160, 8, 144, 74));
    QCOMPARE(window_->txtLower->geometry(), QRect(14, 40, 50, 21));
    QCOMPARE(window_->spnPPE->geometry(), QRect(80, 40, 50, 22));
    QCOMPARE(window_->rtfOutput->geometry(), QRect(8, 88, 296, 260));
    QCOMPARE(window_->prgND->geometry(), QRect(8, 352, 296, 9));
    QCOMPARE(window_->cmdCalculate->geometry(), QRect(140, 368, 75, 33));
    QCOMPARE(window_->cmdQuit->geometry(), QRect(228, 368, 75, 33));
    QCOMPARE(window_->txtLower->toolTip(), QStringLiteral("Enter the lower standard here... "));
    QCOMPARE(window_->rtfOutput->toolTip(), QStringLiteral("Right-click for menu"));
  }

  void usesAFixedPitchFontForTheReport() {
    // QFontInfo describes the font really in use, which may differ from the one asked for when
    // that is not installed.
    QVERIFY(QFontInfo(window_->rtfOutput->font()).fixedPitch());
    QCOMPARE(window_->rtfOutput->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(window_->rtfOutput->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(window_->rtfOutput->isReadOnly());
  }

  void tabVisitsTheFieldsInDesignOrderSelectingTheirText() {
    // A text is needed here, as an empty field could not show that Tab selects.
    window_->txtUpper->setText(QStringLiteral("30"));
    // The start, txtLower, stands last, so the seven steps also prove that the order closes into a
    // ring.
    const QList<QWidget*> order{window_->txtUpper,     window_->spnCPE,  window_->spnPPE,  window_->rtfOutput,
                                window_->cmdCalculate, window_->cmdQuit, window_->txtLower};
    QTRY_COMPARE(QApplication::focusWidget(), window_->txtLower);
    for (QWidget* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTRY_COMPARE(QApplication::focusWidget(), next);
    }
    // A second round looks at the selection: the text field and the spin field select their text
    // on arrival, the report pane does not.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), window_->txtUpper);
    QCOMPARE(window_->txtUpper->selectedText(), QStringLiteral("30"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), window_->spnCPE);
    QCOMPARE(window_->spnCPE->findChild<QLineEdit*>()->selectedText(), QStringLiteral("10"));
    // Two steps, past spnPPE to the pane.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), window_->rtfOutput);
    QVERIFY(!window_->rtfOutput->textCursor().hasSelection());
  }

  void enterStartsTheCalculation_data() {
    // The object name of a widget, which findChild looks up.
    QTest::addColumn<QString>("field");
    QTest::newRow("lower standard") << "txtLower";
    QTest::newRow("upper standard") << "txtUpper";
    QTest::newRow("output pane") << "rtfOutput";
    QTest::newRow("calculate button") << "cmdCalculate";
  }

  void enterStartsTheCalculation() {
    QFETCH(QString, field);
    fill(QStringLiteral("6.3"), QStringLiteral("30"));
    pressEnterIn(window_->findChild<QWidget*>(field));
    // Error levels are not given, so this also shows that the spin fields' starting values match
    // the core's defaults.
    QCOMPARE(PaneText(*window_), ExpectedReport({.LowerStandard = "6.3", .UpperStandard = "30"}));
    QTRY_COMPARE(QApplication::focusWidget(), window_->rtfOutput);
  }

  // Both standards are valid, so a calculation would fill the pane if Enter started one.
  void enterInASpinFieldStartsNothing() {
    fill(QStringLiteral("6.3"), QStringLiteral("30"));
    pressEnterIn(window_->spnCPE);
    pressEnterIn(window_->spnPPE);
    QCOMPARE(window_->rtfOutput->toPlainText(), QString());
    QCOMPARE(QApplication::focusWidget(), window_->spnPPE);
  }

  void enterOnQuitClosesTheWindow() {
    pressEnterIn(window_->cmdQuit);
    QTRY_VERIFY(!window_->isVisible());
  }

  void enterWithShiftOrControlPressesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("modifier");
    // Four fields with two modifiers each make eight rows. The modifier travels as an int and is
    // turned back into Qt::KeyboardModifiers by the test.
    for (const char* field : {"txtLower", "rtfOutput", "cmdCalculate", "cmdQuit"}) {
      QTest::addRow("shift in %s", field) << field << int(Qt::ShiftModifier);
      QTest::addRow("control in %s", field) << field << int(Qt::ControlModifier);
    }
  }

  void enterWithShiftOrControlPressesNothing() {
    QFETCH(QString, field);
    QFETCH(int, modifier);
    // Valid input again, so that an empty pane can only mean that no calculation ran.
    fill(QStringLiteral("6.3"), QStringLiteral("30"));
    pressEnterIn(window_->findChild<QWidget*>(field), Qt::KeyboardModifiers(modifier));
    QCOMPARE(window_->rtfOutput->toPlainText(), QString());
    QVERIFY(window_->isVisible());
  }

  void escapeDoesNothing() {
    calculate(QStringLiteral("6.3"), QStringLiteral("30"));
    const QString report = window_->rtfOutput->toPlainText();
    for (QWidget* field :
         {static_cast<QWidget*>(window_->txtLower), static_cast<QWidget*>(window_->rtfOutput),
          static_cast<QWidget*>(window_->cmdQuit)}) {
      field->setFocus();
      QTest::keyClick(field, Qt::Key_Escape);
    }
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->rtfOutput->toPlainText(), report);
  }

  void rejectedInputShowsTheErrorAndKeepsEverything_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("message");
    // The field that must have the focus once the box is closed: the one the message is about, or
    // the lower one when both are wrong in the same way.
    QTest::addColumn<QString>("focus");
    QTest::newRow("both empty") << ""
                                << "" << kLowerNotANumber << "txtLower";
    QTest::newRow("upper with a comma") << "10"
                                        << "12,5"
                                        << "You must specify a number (%) for the upper level."
                                        << "txtUpper";
    QTest::newRow("upper below lower") << "60"
                                       << "50"
                                       << "Upper level may not be less than lower level."
                                       << "txtUpper";
    QTest::newRow("upper above 99") << "20"
                                    << "150"
                                    << "Upper level may not exceed 99.0%."
                                    << "txtUpper";
    QTest::newRow("negative") << "-10"
                              << "-5"
                              << "You cannot enter percentages below zero"
                              << "txtLower";
  }

  void rejectedInputShowsTheErrorAndKeepsEverything() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // An accepted calculation comes first, to leave a report and a progress value that the refusal
    // could disturb.
    calculate(QStringLiteral("6.3"), QStringLiteral("30"));
    const QString report = window_->rtfOutput->toPlainText();
    const int progress = window_->prgND->value();

    boxes_->expectBox(Qt::Key_Return);
    calculate(lower, upper);
    QCOMPARE(boxes_->seen().size(), size_t(1));
    QCOMPARE(boxes_->seen()[0].title, QStringLiteral("Error"));
    QCOMPARE(boxes_->seen()[0].text, message);
    QCOMPARE(boxes_->seen()[0].icon, QMessageBox::Critical);
    // Asks the window and not the application: the window remembers its focused child even while
    // it is inactive, as it is here after the box has closed.
    QTRY_COMPARE(window_->focusWidget(), window_->findChild<QWidget*>(focus));
    QCOMPARE(window_->rtfOutput->toPlainText(), report);
    QCOMPARE(window_->prgND->value(), progress);
    QCOMPARE(window_->txtLower->text(), lower);
    QCOMPARE(window_->txtUpper->text(), upper);
  }

  // Also run with QT_SCALE_FACTOR=2, where the box grows once it is shown.
  void errorBoxesOpenInTheCentreOfTheScreen_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("title");
    QTest::newRow("input error") << ""
                                 << "Error";
    // 1e39 is beyond the largest float, about 3.4e38. It raises an overflow instead of an input
    // error, hence the other title.
    QTest::newRow("application error") << "1e39" << kApplicationTitle;
  }

  void errorBoxesOpenInTheCentreOfTheScreen() {
    QFETCH(QString, lower);
    QFETCH(QString, title);
    boxes_->expectBox(Qt::Key_Return);
    calculate(lower, QStringLiteral("50"));
    QCOMPARE(boxes_->seen().size(), size_t(1));
    QCOMPARE(boxes_->seen()[0].title, title);
    const QPoint offCentre = boxes_->seen()[0].offCentre;
    // One pixel either way is allowed, since an odd remainder can't be split evenly on both sides.
    QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
  }

  void errorBoxClosesWithEscapeToo() {
    boxes_->expectBox(Qt::Key_Escape);
    calculate(QString(), QString());
    QCOMPARE(boxes_->seen().size(), size_t(1));
    QTRY_COMPARE(window_->focusWidget(), window_->txtLower);
  }

  // The overflow appears under the application's title, not as an "Error" about a field, and
  // leaves the pane empty.
  void overflowShowsTheApplicationErrorBox() {
    boxes_->expectBox(Qt::Key_Return);
    calculate(QStringLiteral("1e39"), QStringLiteral("50"));
    QCOMPARE(boxes_->seen().size(), size_t(1));
    QCOMPARE(boxes_->seen()[0].title, kApplicationTitle);
    QCOMPARE(boxes_->seen()[0].text, QStringLiteral("Floating point overflow."));
    QCOMPARE(window_->rtfOutput->toPlainText(), QString());
  }

  void anExceptionInAHandlerShowsTheApplicationBoxAndTheProgramRunsOn() {
    ThrowingObject thrower;
    boxes_->expectBox(Qt::Key_Return);
    // Posted, so that it is delivered by the event loop, which QTRY_COMPARE keeps running. The
    // queue owns the event and deletes it, hence the plain new. The thrower has to live until the
    // box has been seen.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTRY_COMPARE(boxes_->seen().size(), size_t(1));
    QCOMPARE(boxes_->seen()[0].title, kApplicationTitle);
    // The exception's text has no full stop; the box adds one.
    QCOMPARE(boxes_->seen()[0].text, QStringLiteral("Something broke."));
    calculate(QStringLiteral("6.3"), QStringLiteral("30"));
    QVERIFY(!window_->rtfOutput->toPlainText().isEmpty());
  }

  // 90 steps from 10 reach 99 on the 89th; the last one stops at the end.
  void progressBarFillsFromMinimumToMaximumAndEndsEmpty() {
    // Relies on a new window whose bar stands at 10: setting it to 10 again sends no signal, so
    // the first value recorded is 11.
    QSignalSpy steps(window_->prgND, &QProgressBar::valueChanged);
    calculate(QStringLiteral("0"), QStringLiteral("99"));
    QList<int> values;
    for (const auto& step : steps) values << step.at(0).toInt();
    QList<int> expected;
    for (int value = 11; value <= 99; ++value) expected << value;
    QCOMPARE(values, expected);
    // A bar that has been reset holds a value below its minimum and is drawn empty. That reset is
    // not among the recorded values, which end at 99.
    QVERIFY(window_->prgND->value() < window_->prgND->minimum());
  }

  // The largest report, about 4,800 plans, is shown and copied whole.
  void selectAllAndCopyPutTheWholeReportOnTheClipboard() {
    // The widest standards with both error levels at 20, the top of their range, give the most
    // plans.
    window_->spnCPE->setValue(20);
    window_->spnPPE->setValue(20);
    calculate(QStringLiteral("0"), QStringLiteral("99"));
    window_->mnuSelectAll->trigger();
    window_->mnuCopy->trigger();
    // Compared with the core's text directly, not through PaneText, so what is copied must already
    // have CR LF line ends.
    QCOMPARE(
        QApplication::clipboard()->text(),
        ExpectedReport(
            {.LowerStandard = "0", .UpperStandard = "99", .UpperErrorLevel = 20, .LowerErrorLevel = 20}));
  }

  void theContextMenuOffersCopyThenSelectAll() {
    const QList<QAction*> actions = window_->popRTFMenu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("Copy"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Select All"));
    // With any other policy the pane could show its own standard menu instead of this one.
    QCOMPARE(window_->rtfOutput->contextMenuPolicy(), Qt::CustomContextMenu);
  }

  void aSecondCalculationReplacesTheFirst() {
    calculate(QStringLiteral("6.3"), QStringLiteral("30"));
    calculate(QStringLiteral("40"), QStringLiteral("40"));
    // Compares the whole pane, so a report added below the first would fail. Equal standards are
    // accepted input.
    QCOMPARE(PaneText(*window_), ExpectedReport({.LowerStandard = "40", .UpperStandard = "40"}));
  }

  void spinArrowsStepWithinOneToTwenty() {
    window_->spnCPE->setFocus();
    // From 10, ten presses reach 20 and the other five change nothing. Of the 25 presses down, 19
    // reach 1 and six change nothing: the value stops at each end and does not wrap round.
    for (int i = 0; i < 15; ++i) QTest::keyClick(window_->spnCPE, Qt::Key_Up);
    QCOMPARE(window_->spnCPE->value(), 20);
    for (int i = 0; i < 25; ++i) QTest::keyClick(window_->spnCPE, Qt::Key_Down);
    QCOMPARE(window_->spnCPE->value(), 1);
  }

  void spinFieldRefusesLettersButKeepsATextThatIsNotAWholeNumber() {
    window_->spnPPE->setFocus();
    // Selects the old 10, so that the typed text replaces it.
    QTest::keyClick(window_->spnPPE, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window_->spnPPE, QStringLiteral("2x%.5"));
    const QString typed = window_->spnPPE->text();
    // The x and the % are dropped, and the typed point appears as the locale's decimal point.
    QCOMPARE(typed, QStringLiteral("2") + QLocale().decimalPoint() + QStringLiteral("5"));
    window_->txtUpper->setFocus();
    QTRY_COMPARE(window_->spnPPE->text(), typed);
    calculate(QStringLiteral("6.3"), QStringLiteral("30"));
    // The text stays as typed even after the focus has left, yet the calculation works with 1 and
    // not with 2 or 3.
    QVERIFY(window_->rtfOutput->toPlainText().contains(QStringLiteral("    Lower error <= :  1%")));
  }

  void spinFieldBringsAWholeNumberIntoRangeWhenTheFocusLeaves_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("above twenty") << "35"
                                  << "20";
    QTest::newRow("beyond 32 bits") << "99999999999"
                                    << "20";
    QTest::newRow("negative beyond 32 bits") << "-99999999999"
                                             << "1";
    QTest::newRow("zero") << "0"
                          << "1";
  }

  void spinFieldBringsAWholeNumberIntoRangeWhenTheFocusLeaves() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    window_->spnCPE->setFocus();
    QTest::keyClick(window_->spnCPE, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window_->spnCPE, typed);
    // Out of range is allowed while typing; the correction waits until the focus leaves.
    QCOMPARE(window_->spnCPE->text(), typed);
    window_->txtLower->setFocus();
    QTRY_COMPARE(window_->spnCPE->text(), kept);
    calculate(QStringLiteral("6.3"), QStringLiteral("30"));
    // The percentage is padded to two places, so a kept value of 1 is looked for as " 1%" and 20
    // as "20%".
    QVERIFY(window_->rtfOutput->toPlainText().contains(
        QStringLiteral("    Upper error <= : %1%").arg(kept, 2, u' ')));
  }

  void spinFieldsCarryAutoRepeatStyleHintsOf400And100Ms() {
    for (const lqas::TSpinEdit* field : {window_->spnCPE, window_->spnPPE}) {
      // Asked of the field's own style, with the field passed along, because a hint can depend on
      // the widget.
      QCOMPARE(field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, field), 400);
      QCOMPARE(field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, field), 100);
    }
  }
};

int main(int argc, char** argv) {
  // The calculator's own application class, in place of QTEST_MAIN, because Qt does not itself
  // catch what a handler throws, and the tests of the application's error box depend on that being
  // handled.
  lqas::TLqasApplication application(argc, argv);
  FrmVantomirTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "frm_vantomir_test.moc"
