// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace lqas {

class TSpinEdit;
enum class TInputField;

// The calculator's one window. It reads its fields, hands them to the core
// (input reading, plan search, report text) and shows what comes back; it
// keeps no data of its own between actions.
class TfrmVantomir : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmVantomir(QWidget* parent = nullptr);

  // The components, named as in the design, for tests and tools.
  QGroupBox* grpTriageLevels;
  QLabel* lblLower;
  QLineEdit* txtLower;
  QLabel* lblUpper;
  QLineEdit* txtUpper;
  QGroupBox* grpErrorLevels;
  QLabel* lblCPE;
  TSpinEdit* spnCPE;
  QLabel* lblPPE;
  TSpinEdit* spnPPE;
  QPlainTextEdit* rtfOutput;
  QProgressBar* prgND;
  QPushButton* cmdCalculate;
  QPushButton* cmdQuit;
  QMenu* popRTFMenu;
  QAction* mnuCopy;
  QAction* mnuSelectAll;

 public slots:
  void cmdCalculateClick();
  void cmdQuitClick();
  void mnuCopyClick();
  void mnuSelectAllClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateStandardsGroup();
  void CreateErrorLevelsGroup();
  void CreateOutputPane();
  void CreateButtons();
  void SetTabOrder();
  void ShowReport(const std::string& report);
  QLineEdit* FieldOf(TInputField field) const;
};

}  // namespace lqas
