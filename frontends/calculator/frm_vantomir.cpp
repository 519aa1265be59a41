// SPDX-License-Identifier: MIT
#include "calculator/frm_vantomir.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <variant>

#include "calculator/error_boxes.h"
#include "calculator/spin_edit.h"
#include "requests/plan_calculation.h"

namespace lqas {

namespace {

// Builds the calculator's window at fixed pixel positions and ties its fields to the plan
// calculation. The constructor creates the widgets group by group, then chains their tab order,
// for which they must all exist. A press of Calculate hands the texts and levels to
// CalculatePlans(), whose callbacks clear the pane and move the bar; what comes back is either a
// field fault, shown in a box, or a report for the read-only pane. The pane holds LF line ends,
// turned back to CR LF for the clipboard. Two key handlers keep Esc from closing the window and
// Shift or Ctrl with Enter from pressing a button.
constexpr int kClientWidth = 313;
constexpr int kClientHeight = 407;

// Sized in pixels, not points, so that the text keeps its proportion to the fixed pixel geometry
// at any DPI. Qt tries the families in order and falls back on the style hint when none is
// installed.
QFont FontOf(const QStringList& families, int pixelSize, QFont::StyleHint hint) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  font.setStyleHint(hint);
  return font;
}

// The report is aligned with spaces, so any fixed-pitch font keeps its
// columns; the design's fonts come first, then their metric twins on Linux.
QFont ReportFont() {
  QFont font =
      FontOf({"Courier New", "Liberation Mono", "DejaVu Sans Mono", "Monospace"}, 16, QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

QFont WindowFont() {
  return FontOf({"MS Sans Serif", "Liberation Sans", "DejaVu Sans", "Sans Serif"}, 11, QFont::SansSerif);
}

// Geometry is relative to the parent: txtUpper at 80 in a group at 8 stands at 88 in the window.
// The widget comes back with its own type, so that creating, placing and assigning fit in one
// expression.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

// Labels grow to their text, which other fonts than the design's need.
QLabel* PlaceLabel(QLabel* label, const char* name, int left, int top, int width, int height) {
  // The width and height given are only a start: adjustSize() replaces them with the label's size
  // hint and keeps the top left corner.
  Place(label, name, left, top, width, height)->adjustSize();
  return label;
}

// Qt reports the main key as Key_Return and the keypad's as Key_Enter.
bool IsEnterKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The bytes are read as UTF-8. Only CR LF pairs are changed, so a lone CR stays. mnuCopyClick()
// does the reverse, and the two have to be changed together.
QString DisplayText(const std::string& report) {
  return QString::fromStdString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

// CustomizeWindowHint switches off the default title bar, so the hints listed are all it gets:
// caption, system menu and close button, with no minimise or maximise.
TfrmVantomir::TfrmVantomir(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmVantomir"));
  setWindowTitle(QStringLiteral("DAREVO / LQAS Calculator      "));
  setWindowIcon(QIcon(QStringLiteral(":/lqas-calculator.png")));
  // Must come before the children are made: they inherit the font, and PlaceLabel() measures each
  // label with the font it has at that moment.
  setFont(WindowFont());
  // The children have absolute positions and no layout that could follow a resize.
  setFixedSize(kClientWidth, kClientHeight);
  setSizeGripEnabled(false);

  // The component pointers have no initial value, so none may be read before its Create step has
  // run. SetTabOrder() uses widgets from all four.
  CreateStandardsGroup();
  CreateErrorLevelsGroup();
  CreateOutputPane();
  CreateButtons();
  SetTabOrder();
  txtLower->setFocus();  // takes effect when the window is first activated
  // Half the client size is taken off, without the frame. For 313 by 407, rect().center() is (156,
  // 203), so a screen centre of (959, 519) puts the window at (803, 316).
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

// The standards are plain text fields without a validator. Faults in them come back from the
// calculation, and cmdCalculateClick() then puts the focus on the field concerned.
void TfrmVantomir::CreateStandardsGroup() {
  grpTriageLevels =
      Place(new QGroupBox(QStringLiteral("   Standards (%)   "), this), "grpTriageLevels", 8, 8, 145, 74);
  lblLower = PlaceLabel(new QLabel(QStringLiteral("Lower  "), grpTriageLevels), "lblLower", 14, 20, 35, 13);
  txtLower = Place(new QLineEdit(grpTriageLevels), "txtLower", 14, 40, 50, 21);
  txtLower->setToolTip(QStringLiteral("Enter the lower standard here... "));
  lblUpper = PlaceLabel(new QLabel(QStringLiteral("Upper  "), grpTriageLevels), "lblUpper", 80, 20, 35, 13);
  txtUpper = Place(new QLineEdit(grpTriageLevels), "txtUpper", 80, 40, 50, 21);
  txtUpper->setToolTip(QStringLiteral("Enter the upper standard here... "));
}

// The upper level stands on the left here, the reverse of the standards group: spnCPE is passed on
// as UpperErrorLevel and spnPPE as LowerErrorLevel.
void TfrmVantomir::CreateErrorLevelsGroup() {
  grpErrorLevels =
      Place(new QGroupBox(QStringLiteral(" Error levels (%) "), this), "grpErrorLevels", 160, 8, 144, 74);
  lblCPE = PlaceLabel(new QLabel(QStringLiteral("Upper"), grpErrorLevels), "lblCPE", 14, 20, 27, 13);
  spnCPE = Place(new TSpinEdit(grpErrorLevels), "spnCPE", 14, 40, 50, 22);
  spnCPE->setToolTip(QStringLiteral("Specify upper error..."));
  lblPPE = PlaceLabel(new QLabel(QStringLiteral("Lower"), grpErrorLevels), "lblPPE", 80, 20, 27, 13);
  spnPPE = Place(new TSpinEdit(grpErrorLevels), "spnPPE", 80, 40, 50, 22);
  spnPPE->setToolTip(QStringLiteral("Specify lower error..."));
}

void TfrmVantomir::CreateOutputPane() {
  rtfOutput = Place(new QPlainTextEdit(this), "rtfOutput", 8, 88, 296, 260);
  rtfOutput->setToolTip(QStringLiteral("Right-click for menu"));
  rtfOutput->setReadOnly(true);
  rtfOutput->setFont(ReportFont());
  // Wrapped lines would break the columns, so a long line scrolls sideways instead.
  rtfOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
  rtfOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rtfOutput->setTabChangesFocus(true);
  // The selection stays visible while another field has the focus.
  QPalette palette = rtfOutput->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  rtfOutput->setPalette(palette);

  popRTFMenu = new QMenu(this);
  popRTFMenu->setObjectName(QStringLiteral("popRTFMenu"));
  mnuCopy = popRTFMenu->addAction(QStringLiteral("Copy"), this, &TfrmVantomir::mnuCopyClick);
  mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
  mnuSelectAll = popRTFMenu->addAction(QStringLiteral("Select All"), this, &TfrmVantomir::mnuSelectAllClick);
  mnuSelectAll->setObjectName(QStringLiteral("mnuSelectAll"));
  // Replaces the pane's built-in menu with a signal. For a scroll area the signal's point is in
  // viewport coordinates, which is why the viewport maps it to the screen.
  rtfOutput->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(rtfOutput, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popRTFMenu->popup(rtfOutput->viewport()->mapToGlobal(at)); });

  prgND = Place(new QProgressBar(this), "prgND", 8, 352, 296, 9);
  // One unit for each sample size. QProgressBar ignores a value outside its range, so a step past
  // the maximum leaves the bar full.
  prgND->setRange(kMinSampleSize, kMaxSampleSize);
  prgND->setValue(10);
  prgND->setTextVisible(false);
  prgND->setFocusPolicy(Qt::NoFocus);
}

void TfrmVantomir::CreateButtons() {
  cmdCalculate = Place(new QPushButton(QStringLiteral("Calculate"), this), "cmdCalculate", 140, 368, 75, 33);
  cmdCalculate->setToolTip(QStringLiteral("Click to calculate binomial LQAS probability tables"));
  // Plain Enter in a standards field travels up to the dialog, which presses its default button.
  // The spin fields refuse Enter themselves, so it does not calculate from there.
  cmdCalculate->setDefault(true);
  connect(cmdCalculate, &QPushButton::clicked, this, &TfrmVantomir::cmdCalculateClick);
  cmdQuit = Place(new QPushButton(QStringLiteral("Quit"), this), "cmdQuit", 228, 368, 75, 33);
  cmdQuit->setToolTip(QStringLiteral("Click to quit"));
  connect(cmdQuit, &QPushButton::clicked, this, &TfrmVantomir::cmdQuitClick);
  // A focused button would take Shift+Enter and Ctrl+Enter as a press.
  cmdCalculate->installEventFilter(this);
  cmdQuit->installEventFilter(this);
}

// Each call puts its second widget right after its first, so the pairs form a chain and must run
// from front to back. A new field goes in by splitting the pair around it.
void TfrmVantomir::SetTabOrder() {
  setTabOrder(txtLower, txtUpper);
  setTabOrder(txtUpper, spnCPE);
  setTabOrder(spnCPE, spnPPE);
  setTabOrder(spnPPE, rtfOutput);
  setTabOrder(rtfOutput, cmdCalculate);
  setTabOrder(cmdCalculate, cmdQuit);
}

void TfrmVantomir::cmdCalculateClick() {
  const std::string lower = txtLower->text().toStdString();
  const std::string upper = txtUpper->text().toStdString();
  const TPlanCalculationResult result =
      CalculatePlans({.LowerStandard = lower,
                      .UpperStandard = upper,
                      .UpperErrorLevel = spnCPE->value(),
                      .LowerErrorLevel = spnPPE->value()},
                     {.OnAccepted =
                          [this] {
                            // The pane is cleared only here, so the previous report stays readable
                            // unless the calculation makes this call.
                            rtfOutput->clear();
                            // Each progress step adds one to whatever the bar shows, so it needs a
                            // known start: it holds 10 in a new window and lies below the minimum
                            // after a reset().
                            prgND->setValue(prgND->minimum());
                          },
                      .OnProgress = [this] { prgND->setValue(prgND->value() + 1); }});
  // The result holds either a fault or a calculation. Faults must return before the std::get
  // below, which throws if the calculation is not there.
  if (const TFieldFault* fault = FieldFaultOf(result)) {
    // An overflow is no check of the inputs: it ends the calculation as an
    // application error, with the focus left where it was.
    if (fault->Reason == TReason::Overflow) {
      ShowApplicationErrorBox(this, QString::fromStdString(fault->Message));
      return;
    }
    ShowInputErrorBox(this, QString::fromStdString(fault->Message));
    // The box is modal, so the focus moves only after the user has closed it.
    FieldOf(fault->Field)->setFocus();
    return;
  }
  ShowReport(std::get<TPlanCalculation>(result).Report);
  prgND->reset();  // below the minimum: the bar shows empty
  rtfOutput->setFocus();
}

// Every field other than LowerStandard gives txtUpper, so the mapping fits only faults in the two
// standards.
QLineEdit* TfrmVantomir::FieldOf(TInputField field) const {
  return field == TInputField::LowerStandard ? txtLower : txtUpper;
}

// setPlainText() replaces the whole text and puts the cursor at the start, so a new report shows
// from its first line.
void TfrmVantomir::ShowReport(const std::string& report) { rtfOutput->setPlainText(DisplayText(report)); }

void TfrmVantomir::cmdQuitClick() { close(); }

// The clipboard gets the report's own CR LF line ends, as the report is
// written everywhere else.
void TfrmVantomir::mnuCopyClick() {
  // The fragment's plain text has LF between lines. The cursor's selectedText() would give Unicode
  // paragraph separators, which the replacement below would not find.
  const QString selected = rtfOutput->textCursor().selection().toPlainText();
  // With nothing selected the clipboard keeps what it holds.
  if (selected.isEmpty()) return;
  QString text = selected;
  QApplication::clipboard()->setText(text.replace(u'\n', QStringLiteral("\r\n")));
}

void TfrmVantomir::mnuSelectAllClick() { rtfOutput->selectAll(); }

// Receives the keys the focused child has not used. The modifiers are compared for equality, so
// Esc with Shift still goes on to QDialog.
void TfrmVantomir::keyPressEvent(QKeyEvent* event) {
  // A dialog closes on Esc; this window does nothing.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Sees the two buttons' events before they do. Returning true ends the key there: the button is
// not pressed and the dialog does not get it. Keypad Enter carries a keypad modifier, which is
// outside the mask, so it still presses the button.
bool TfrmVantomir::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsEnterKey(key) && (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace lqas
