// SPDX-License-Identifier: MIT
#include "workbench/sleac_panel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "catalogue/message_filling.h"
#include "requests/unread_fields.h"
#include "workbench/area_class_text.h"
#include "workbench/capitalised.h"
#include "workbench/fault_text.h"
#include "workbench/field_marks.h"
#include "workbench/form_rows.h"
#include "workbench/input_fields.h"
#include "workbench/locale_numbers.h"
#include "workbench/page_heading.h"
#include "workbench/result_table_model.h"
#include "workbench/result_view.h"
#include "workbench/workbench_language.h"

namespace lqas {

namespace {

// Shows a SLEAC table as a grid of areas with their classes, the warnings, and a text of overall
// estimates, all worked out from the table's text and a few inputs. loadTable takes in a new
// table, and recalculate runs after that and after each change of an input, storing its results
// through show. A request is built from the fields and from the two standards' texts, which must
// be refreshed first. Faults in a field are marked on it, those in the file are listed, and both
// are announced through setProblem.
enum TSleacColumn { kName, kCasesIn, kCasesOut, kRecoveringIn, kRecoveringOut, kCf, kCfClass, kTc, kTcClass };

// With a total of 0 there is no proportion, so the cell is blank and its key of -1 sorts it below
// a true 0%. Otherwise the key is the whole number the text is made from, so sorting does not
// depend on how the locale writes it.
TTableCell PercentCell(const TProportionCount& proportion) {
  if (proportion.Total == 0) return {.Text = {}, .SortKey = -1};
  const std::int64_t hundredths = PercentHundredths(proportion);
  const std::string text = HundredthsText(hundredths);
  return {.Text = LocaleNumberText(text),
          .SortKey = static_cast<qlonglong>(hundredths),
          .Plain = QString::fromStdString(text)};
}

// An area without a class says so in words and gets the key -1, as a blank percentage does.
TTableCell ClassCell(const std::optional<TAreaClass>& areaClass) {
  if (!areaClass) return {.Text = QCoreApplication::translate("lqas::SleacPanel", "no cases"), .SortKey = -1};
  return {.Text = AreaClassText(*areaClass),
          .SortKey = static_cast<int>(*areaClass),
          .Background = AreaClassColour(*areaClass)};
}

// The recovering children outside are taken from the figures, not from the counts as the other
// three numbers are. The default case serves kTcClass, the one column left.
TTableCell SleacCell(const TSleacClassifiedArea& area, int column, const QLocale& locale) {
  const TSleacFigures& figures = area.Figures;
  switch (column) {
    case kName:
      return {.Text = QString::fromStdString(area.Area.Name)};
    case kCasesIn:
      return NumberCell(figures.Counts.CasesIn, locale);
    case kCasesOut:
      return NumberCell(figures.Counts.CasesOut, locale);
    case kRecoveringIn:
      return NumberCell(figures.Counts.RecoveringIn, locale);
    case kRecoveringOut:
      return NumberCell(figures.RecoveringOutside, locale);
    case kCf:
      return PercentCell(figures.CaseFinding);
    case kCfClass:
      return ClassCell(area.CaseFindingClass);
    case kTc:
      return PercentCell(figures.TreatmentCoverage);
    default:
      return ClassCell(area.TreatmentClass);
  }
}

// The messages are filled in the language of the moment, so they have to be built again when it
// changes; retranslate does so through recalculate.
QString WarningsText(const std::vector<TMessage>& warnings) {
  QStringList lines;
  for (TMessage warning : warnings)
    lines << QString::fromStdString(FilledMessage(warning, static_cast<std::size_t>(FaultLanguage()), {}));
  return lines.join(u'\n');
}

}  // namespace

SleacPanel::SleacPanel(QWidget* parent)
    : QWidget(parent),
      form_(new QFormLayout),
      lower_(TextField({})),
      upper_(TextField({})),
      factor_(TextField({})),
      classes_(new QComboBox),
      convention_(RuleConventionBox({})),
      openButton_(new QPushButton),
      saveReport_(new QPushButton),
      sourceLabel_(new QLabel),
      faults_(new QListWidget),
      model_(new ResultTableModel(this)),
      warnings_(new QLabel),
      overall_(new QPlainTextEdit) {
  // The defaults are written the locale's way, and recalculate turns the field's text back with
  // CoreNumberText before use.
  lower_->setText(LocaleNumberText(std::string(kDefaultSleacLowerText)));
  upper_->setText(LocaleNumberText(std::string(kDefaultSleacUpperText)));
  factor_->setText(QString::number(kDefaultRecoveringFactor));
  // The data, 2 or 3, is what request() reads and what is saved. The texts are set by position in
  // retranslate, so the order of the two items matters.
  classes_->addItem(QString(), 2);
  classes_->addItem(QString(), 3);
  // In the file's order, which the core's CSV and report keep too.
  view_ = MakeResultView(model_, {}, false);
  overall_->setReadOnly(true);
  overall_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  overall_->setLineWrapMode(QPlainTextEdit::NoWrap);
  warnings_->setWordWrap(true);
  sourceLabel_->setWordWrap(true);
  faults_->setVisible(false);
  faults_->setMaximumHeight(faults_->fontMetrics().height() * 5);
  // The five inputs have the same names here as their keys in savedInputs().
  const std::pair<QWidget*, const char*> names[] = {
      {lower_, "sleacLower"},           {upper_, "sleacUpper"},
      {factor_, "recoveringFactor"},    {classes_, "sleacClasses"},
      {convention_, "sleacConvention"}, {openButton_, "sleacOpen"},
      {saveReport_, "saveReport"},      {view_, "sleacAreas"},
      {warnings_, "sleacWarnings"},     {overall_, "sleacOverall"},
      {faults_, "sleacFaults"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));

  for (QWidget* field :
       {static_cast<QWidget*>(lower_), static_cast<QWidget*>(upper_), static_cast<QWidget*>(factor_),
        static_cast<QWidget*>(classes_), static_cast<QWidget*>(convention_)})
    AddFormRow(form_, field);
  auto* source = new QVBoxLayout;
  source->addWidget(openButton_, 0, Qt::AlignLeft);
  source->addWidget(sourceLabel_);
  source->addWidget(saveReport_, 0, Qt::AlignLeft);
  source->addStretch();
  auto* inputs = new QHBoxLayout;
  inputs->addLayout(form_);
  inputs->addLayout(source, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addLayout(inputs);
  layout->addWidget(faults_);
  layout->addWidget(warnings_);
  layout->addWidget(view_, 2);
  layout->addWidget(overall_, 1);
  // Connected only after the defaults are in, so filling the fields does not start calculations on
  // a half-built panel. The call of retranslate at the end makes the first one.
  for (QLineEdit* field : {lower_, upper_, factor_})
    connect(field, &QLineEdit::textChanged, this, &SleacPanel::recalculate);
  connect(classes_, &QComboBox::currentIndexChanged, this, &SleacPanel::recalculate);
  connect(convention_, &QComboBox::currentIndexChanged, this, &SleacPanel::recalculate);
  connect(openButton_, &QPushButton::clicked, this, &SleacPanel::openRequested);
  connect(saveReport_, &QPushButton::clicked, this, &SleacPanel::reportRequested);
  retranslate();
}

// Letters of their own: the survey mode's fields share the page.
void SleacPanel::retranslate() {
  SetRowLabel(form_, lower_, tr("Lo&wer standard (%):"));
  SetRowLabel(form_, upper_, tr("Upper standar&d (%):"));
  SetRowLabel(form_, factor_, tr("Recoverin&g factor:"));
  SetRowLabel(form_, classes_, tr("Cl&asses:"));
  SetRowLabel(form_, convention_, tr("Cho&ice of rule:"));
  lower_->setAccessibleName(tr("Lower standard"));
  upper_->setAccessibleName(tr("Upper standard"));
  factor_->setAccessibleName(tr("Recovering factor"));
  classes_->setItemText(0, tr("Two: above or below the rule"));
  classes_->setItemText(1, tr("Three: low, moderate or high"));
  classes_->setAccessibleName(tr("Classes"));
  RetranslateRuleConventionBox(convention_, tr("Choice of rule"));
  openButton_->setText(tr("Ope&n SLEAC CSV…"));
  saveReport_->setText(tr("Save repor&t…"));
  view_->setAccessibleName(tr("SLEAC areas"));
  overall_->setAccessibleName(tr("Overall estimates"));
  warnings_->setAccessibleName(tr("Warnings"));
  faults_->setAccessibleName(tr("Problems in the file"));
  sourceLabel_->setText(source_.isEmpty()
                            ? tr("Open a CSV file with the columns area, cases_in, cases_out, rec_in and, "
                                 "optionally, population, drop one here, or paste rows copied from a "
                                 "spreadsheet.")
                            : tr("SLEAC table: %1").arg(source_.name()));
  // Brings the grid's headings, the warnings and the problem text into the new language.
  recalculate();
  // Comes after recalculate, which has just put its own problem text, perhaps an empty one, in
  // place of the message about the refused file.
  if (fault_) listFault(fault_->first, fault_->second);
}

// The standards come from lowerText_ and upperText_, not from the fields, so a caller has to
// refresh both first, as loadTable and recalculate do. The factor is read from its field here,
// with spaces around it dropped.
TSleacRequest SleacPanel::request(const std::string& table, bool overall) const {
  return {.Standards = {.LowerStandard = lowerText_, .UpperStandard = upperText_},
          .Table = table,
          .Convention = RuleConventionOf(convention_),
          .Classes = classes_->currentData().toInt(),
          .RecoveringFactor = WholeOrUnread(factor_->text().trimmed().toStdString()),
          .Overall = overall};
}

void SleacPanel::loadTable(std::string text, const TTableSource& source) {
  lowerText_ = CoreNumberText(lower_->text());
  upperText_ = CoreNumberText(upper_->text());
  // A trial run before anything is stored: a file that cannot be read is listed, while the earlier
  // table, its source and its results stay. A fault in a field does not turn the table away;
  // recalculate reports it once the table is in.
  const TSleacResult result = CalculateSleac(request(text, false));
  if (const TFileFault* fault = FileFaultOf(result)) {
    listFault(*fault, source);
    return;
  }
  fault_.reset();
  faults_->clear();
  faults_->setVisible(false);
  table_ = std::move(text);
  source_ = source;
  sourceLabel_->setText(tr("SLEAC table: %1").arg(source.name()));
  recalculate();
}

void SleacPanel::listFault(const TFileFault& fault, const TTableSource& source) {
  // Kept so that retranslate can list the fault again. When it does, both arguments refer into
  // fault_ itself; the new pair is built as a copy before it is assigned, so they hold the same
  // values afterwards.
  fault_ = {fault, source};
  const QString text = Capitalised(CsvFaultText(fault.Fault));
  faults_->clear();
  faults_->addItem(tr("%1, %2").arg(source.name(), text));
  faults_->setVisible(true);
  setProblem(tr("%1 was not read: %2").arg(source.name(), text), false);
}

void SleacPanel::recalculate() {
  lowerText_ = CoreNumberText(lower_->text());
  upperText_ = CoreNumberText(upper_->text());
  // Without a table only the inputs are checked, so a mistake in a field shows before a file is
  // opened.
  if (table_.empty()) {
    const std::optional<TFieldFault> fault = CheckSleacRequest(request(table_, false));
    markFields(fault ? &*fault : nullptr);
    setProblem(fault ? FaultText(*fault) : QString());
    return;
  }
  TSleacResult areas = CalculateSleac(request(table_, false));
  const TFieldFault* fieldFault = FieldFaultOf(areas);
  // Called without a fault too, since a null clears the marks left by an earlier one.
  markFields(fieldFault);
  if (fieldFault) {
    setProblem(FaultText(*fieldFault));
    // Returns before show, so the figures of the last good calculation stay in the grid.
    return;
  }
  // loadTable checked the table only under the inputs of that time, so it is checked again here.
  // Both checks must come before std::get, which needs the result to hold a calculation.
  if (const TFileFault* fault = FileFaultOf(areas)) {
    listFault(*fault, source_);
    return;
  }
  // The second run differs only in asking for the overall estimates. Just its report is used, for
  // the text box; the areas, CSV and saved report come from the first.
  TSleacResult overall = CalculateSleac(request(table_, true));
  show(std::get<TSleacCalculation>(std::move(areas)), std::get<TSleacCalculation>(std::move(overall)).Report);
  setProblem({});
}

// Marks the field the fault names and clears the others. A fault in some other input marks none of
// the three, and is then told only by the problem text.
void SleacPanel::markFields(const TFieldFault* fault) {
  const std::pair<QLineEdit*, TInputField> fields[] = {{lower_, TInputField::LowerStandard},
                                                       {upper_, TInputField::UpperStandard},
                                                       {factor_, TInputField::RecoveringFactor}};
  for (const auto& [field, which] : fields)
    MarkField(field, fault && fault->Field == which ? FaultText(*fault) : QString());
}

void SleacPanel::show(TSleacCalculation areas, std::string overallReport) {
  areas_ = std::move(areas);
  overallReport_ = std::move(overallReport);
  showAreas();
}

// With no areas yet the row count is 0, so the headings still show and there is no row whose cell
// would read the empty areas_.
void SleacPanel::showAreas() {
  const int rows = areas_ ? static_cast<int>(areas_->Areas.size()) : 0;
  const auto cell = [this, locale = QLocale()](int row, int column) {
    return SleacCell(areas_->Areas[row], column, locale);
  };
  // The headings must stand in the order of TSleacColumn, since SleacCell picks a cell's content
  // by column number.
  model_->setTable({tr("Area"), tr("Cases in"), tr("Cases out"), tr("Recovering in"), tr("Recovering out"),
                    tr("Case finding (%)"), tr("Class"), tr("Treatment coverage (%)"), tr("Class")},
                   rows, cell);
  warnings_->setText(areas_ ? WarningsText(areas_->Warnings) : QString());
  warnings_->setVisible(!warnings_->text().isEmpty());
  overall_->setPlainText(QString::fromStdString(overallReport_));
}

void SleacPanel::setProblem(const QString& problem, bool resultsStale) {
  problem_ = problem;
  emit problemChanged(problem, resultsStale);
}

const QAbstractItemModel& SleacPanel::table() const { return *model_; }

// Before the first calculation this is the CSV of an empty list, not an empty string.
std::string SleacPanel::csv() const { return areas_ ? areas_->Csv : FormatSleacCsv({}); }

// The report of the areas, not overallReport_, which is only shown in the panel.
std::string SleacPanel::report() const { return areas_ ? areas_->Report : std::string(); }

QStringList SleacPanel::heading() const {
  QStringList lines{StandardsHeading(lower_->text(), upper_->text()),
                    tr("Recovering factor: %1").arg(factor_->text()),
                    tr("Classes: %1").arg(classes_->currentText())};
  if (!source_.isEmpty()) lines << tr("SLEAC table: %1").arg(source_.name());
  return lines;
}

// The table is not among these, so restoring them brings back the settings without a file. Each
// restored value that differs from the present one starts recalculate through the connections made
// in the constructor.
TSavedInputs SleacPanel::savedInputs() const {
  return {{lower_, QStringLiteral("sleacLower")},
          {upper_, QStringLiteral("sleacUpper")},
          {factor_, QStringLiteral("recoveringFactor")},
          {classes_, QStringLiteral("sleacClasses")},
          {convention_, QStringLiteral("sleacConvention")}};
}

}  // namespace lqas
