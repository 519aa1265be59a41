// SPDX-License-Identifier: MIT
#include "workbench/survey_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "report/classification_report.h"
#include "workbench/area_class_text.h"
#include "workbench/background_job.h"
#include "workbench/capitalised.h"
#include "workbench/criteria_fields.h"
#include "workbench/fault_text.h"
#include "workbench/input_fields.h"
#include "workbench/job_progress.h"
#include "workbench/locale_numbers.h"
#include "workbench/page_heading.h"
#include "workbench/result_table_model.h"
#include "workbench/result_view.h"
#include "workbench/rule_wording.h"
#include "workbench/sleac_panel.h"

namespace lqas {

namespace {

// The class comes early, so that a narrow window still shows it.
enum TAreaColumn { kName, kN, kPositives, kClass, kD, kR, kUpperRisk, kLowerRisk, kPopulation, kLine };

// With three classes the rule's columns hold the two thresholds and
// their risks.
std::optional<std::int64_t> ThreeClassNumber(const TThreeClassDecision& three, int column) {
  // A column that three classes do not redefine gives nullopt, which sends AreaNumber on to its
  // own switch. So n, positives, population, class and line are read in one place for both kinds
  // of decision.
  switch (column) {
    case kD:
      return three.LowThreshold;
    case kR:
      return three.HighThreshold;
    case kUpperRisk:
      return three.UpperRisk;
    case kLowerRisk:
      return three.LowerRisk;
    default:
      return std::nullopt;
  }
}

// A number column's value; unknown populations sort first.
std::int64_t AreaNumber(const TClassifiedArea& area, int column) {
  // The three-class values must be tried first, since the switch below reads d, r and the risks
  // from the two-class rule. With thresholds 10 and 20, the columns kD and kR give 10 and 20, not
  // d and d + 1.
  if (const auto& three = area.Decision.ThreeClass)
    if (const std::optional<std::int64_t> number = ThreeClassNumber(*three, column)) return *number;
  const TRuleChoice& rule = area.Decision.Rule;
  switch (column) {
    case kN:
      return area.Area.SampleSize;
    case kPositives:
      return area.Area.Positives;
    case kPopulation:
      // The -1 is a sort key and not a text: AreaCell answers "unknown" for such an area before it
      // asks for the number.
      return area.PopulationSize.value_or(-1);
    case kD:
      return rule.DecisionRule.value_or(-1);
    case kR:
      // An area is above the rule from r = d + 1 positives on, so d = 12 gives 13 here. Without a
      // rule the result is -1 and not 0, which would pass for a real threshold of d = -1 plus one
      // and would sort apart from the d column.
      return rule.DecisionRule ? *rule.DecisionRule + 1 : -1;
    case kUpperRisk:
      return rule.UpperRisk;
    case kLowerRisk:
      return rule.LowerRisk;
    case kClass:
      // Classes sort in the order of the enum, which stays the same when the language and so the
      // shown words change.
      return static_cast<std::int64_t>(area.Decision.Class);
    default:
      return area.Area.Line;
  }
}

// Numbers go into the variant as integers, so that 9 sorts before 10; as texts they would sort the
// other way round. The name has to be taken out first, because AreaNumber would answer its column
// with the line number.
QVariant AreaSortKey(const TClassifiedArea& area, int column) {
  if (column == kName) return QString::fromStdString(area.Area.Name);
  return static_cast<qlonglong>(AreaNumber(area, column));
}

TTableCell AreaCell(const TClassifiedArea& area, int column, const QLocale& locale) {
  const bool three = area.Decision.ThreeClass.has_value();
  // The mark for risks beyond the error levels belongs to the two-class rule alone. A three-class
  // decision is left out here, so its cells get neither the star nor the flag.
  const bool outside = !three && !area.Decision.Rule.Within;
  switch (column) {
    case kName:
      return {.Text = QString::fromStdString(area.Area.Name)};
    case kPopulation:
      if (!area.PopulationSize) return {.Text = QCoreApplication::translate("lqas::SurveyPage", "unknown")};
      break;
    case kClass:
      // This case comes before the star is considered: an area without a rule would otherwise read
      // as a rule whose risks are too high, with the wrong tooltip.
      if (area.Decision.Class == TAreaClass::NoRule)
        return {.Text = AreaClassText(area.Decision.Class),
                .ToolTip = QCoreApplication::translate(
                    "lqas::SurveyPage",
                    "No d keeps the upper risk within its level: the area cannot be classified"),
                .Flagged = true};
      return {.Text = AreaClassText(area.Decision.Class) + (outside ? QStringLiteral(" *") : QString()),
              .ToolTip =
                  outside ? QCoreApplication::translate(
                                "lqas::SurveyPage", "The rule's risks are not both within the error levels")
                          : QString(),
              .Background = AreaClassColour(area.Decision.Class)};
    default:
      break;
  }
  // The range test relies on kD, kR, kUpperRisk and kLowerRisk standing next to each other in
  // TAreaColumn; a column put between them would be blanked too. The sort key -1 is the value
  // AreaNumber gives for d and r of such an area.
  if (!three && !area.Decision.Rule.DecisionRule && column >= kD && column <= kLowerRisk)
    return {
        .Text = column <= kR ? QCoreApplication::translate("lqas::SurveyPage", "none") : QStringLiteral("-"),
        .SortKey = -1,
        .Flagged = true};
  TTableCell number = NumberCell(AreaNumber(area, column), locale);
  // Just the rule's four columns are flagged, since n, positives, population and line say nothing
  // about the risks.
  number.Flagged = outside && column >= kD && column <= kLowerRisk;
  return number;
}

// Whole sentences, each for a translation to word as a whole.
QString CountsText(const TClassification& classification) {
  // The count is kept in 64 bits for the arithmetic with the class counts, and once more as an int
  // below, because the plural form %n takes an int.
  const std::int64_t areas = static_cast<std::int64_t>(classification.Areas.size());
  const TClassCounts classes = ClassCounts(classification);
  const auto classCount = [&](TAreaClass areaClass) { return classes[static_cast<std::size_t>(areaClass)]; };
  const int count = static_cast<int>(areas);
  // The first area can speak for the rest, as one request classifies the whole table with a single
  // number of classes. An empty survey has no first area and falls to the two-class wording, "0
  // above, 0 below".
  if (!classification.Areas.empty() && classification.Areas.front().Decision.ThreeClass)
    return QCoreApplication::translate("lqas::SurveyPage", "%n area(s): %1 low, %2 moderate, %3 high.", "",
                                       count)
        .arg(classCount(TAreaClass::Low))
        .arg(classCount(TAreaClass::Moderate))
        .arg(classCount(TAreaClass::High));
  const std::int64_t above = classCount(TAreaClass::Above);
  const std::int64_t below = classCount(TAreaClass::Below);
  // What is neither above nor below has no rule. With 10 areas, 6 above and 3 below, 9 < 10 picks
  // this sentence and the last figure is 10 - 6 - 3 = 1.
  if (above + below < areas)
    return QCoreApplication::translate("lqas::SurveyPage",
                                       "%n area(s): %1 above, %2 below, %3 without a rule.", "", count)
        .arg(above)
        .arg(below)
        .arg(areas - above - below);
  return QCoreApplication::translate("lqas::SurveyPage", "%n area(s): %1 above, %2 below.", "", count)
      .arg(above)
      .arg(below);
}

QString OverallText(const TClassification& classification) {
  const QString counts = CountsText(classification);
  const TOverallCoverage& overall = classification.Overall;
  const QString coverage = LocalePercent(overall.Coverage);
  QString weighted;
  // Both ends are needed for the wording with an interval; if one is missing the sentence says
  // that it is undefined and gives the coverage alone.
  if (overall.Low && overall.High) {
    const QString low = LocalePercent(*overall.Low), high = LocalePercent(*overall.High);
    weighted =
        overall.PopulationWeighted
            ? QCoreApplication::translate(
                  "lqas::SurveyPage", "Overall coverage %1, 95 % interval %2 to %3, weighted by population.")
                  .arg(coverage, low, high)
            : QCoreApplication::translate(
                  "lqas::SurveyPage", "Overall coverage %1, 95 % interval %2 to %3, areas weighted equally.")
                  .arg(coverage, low, high);
  } else {
    weighted =
        overall.PopulationWeighted
            ? QCoreApplication::translate("lqas::SurveyPage",
                                          "Overall coverage %1, 95 % interval undefined (an area has n = "
                                          "1), weighted by population.")
                  .arg(coverage)
            : QCoreApplication::translate("lqas::SurveyPage",
                                          "Overall coverage %1, 95 % interval undefined (an area has n = "
                                          "1), areas weighted equally.")
                  .arg(coverage);
  }
  // The joining of the two sentences is itself translated, so a language can space or order them
  // its own way. One arg call fills both places in a single pass, so nothing inside the first
  // sentence can be taken for a place marker.
  const QString text =
      QCoreApplication::translate("lqas::SurveyPage", "%1 %2", "two sentences").arg(counts, weighted);
  return text;
}

}  // namespace

// Widgets made here without a parent get one when they are added to a layout or to the stack. The
// job is declared before the progress widget in the class, and must stay so, because members are
// initialised in that order and the progress widget is given the job.
SurveyPage::SurveyPage(QWidget* parent)
    : WorkbenchPage(parent),
      mode_(new QComboBox),
      modes_(new QStackedWidget),
      sleac_(new SleacPanel),
      fields_(new CriteriaFields(tr("Default population size"))),
      convention_(RuleConventionBox({})),
      classes_(new QComboBox),
      openButton_(new QPushButton),
      overall_(new QLabel),
      reading_(new QLabel),
      faults_(new QListWidget),
      model_(new ResultTableModel(this)),
      sourceLabel_(new QLabel),
      job_(new BackgroundJob(this)),
      progress_(new JobProgress(job_)) {
  fields_->addRow(tr("&Choice of rule:"), convention_);
  convention_->setObjectName(QStringLiteral("convention"));
  // The items start without text, which retranslate() supplies. Their data, 2 and 3, is what
  // classes() reads and hands to the classification, so it must not depend on the language.
  classes_->addItem(QString(), 2);
  classes_->addItem(QString(), 3);
  fields_->addRow(tr("Cla&sses:"), classes_);
  classes_->setObjectName(QStringLiteral("classes"));
  view_ = MakeResultView(model_, {}, true);
  view_->sortByColumn(kLine, Qt::AscendingOrder);  // the file's order
  view_->setObjectName(QStringLiteral("areas"));
  openButton_->setObjectName(QStringLiteral("open"));
  overall_->setObjectName(QStringLiteral("overall"));
  reading_->setObjectName(QStringLiteral("reading"));
  reading_->setWordWrap(true);
  reading_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  faults_->setObjectName(QStringLiteral("faults"));
  sourceLabel_->setWordWrap(true);
  overall_->setWordWrap(true);
  overall_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Hidden explicitly, because retranslate() asks isHidden() whether faults are listed; that flag
  // holds even while the page itself is not on screen.
  faults_->setVisible(false);
  faults_->setMaximumHeight(faults_->fontMetrics().height() * 5);

  // The inputs above the table, so that the table has the page's whole
  // width for its ten columns.
  auto* source = new QVBoxLayout;
  source->addWidget(openButton_, 0, Qt::AlignLeft);
  source->addWidget(sourceLabel_);
  source->addStretch();
  auto* inputs = new QHBoxLayout;
  inputs->addWidget(fields_);
  inputs->addLayout(source, 1);
  auto* survey = new QWidget;
  auto* layout = new QVBoxLayout(survey);
  layout->setContentsMargins({});
  layout->addLayout(inputs);
  layout->addWidget(progress_);
  layout->addWidget(faults_);
  layout->addWidget(view_, 1);
  layout->addWidget(reading_);
  layout->addWidget(overall_);
  modes_->addWidget(survey);
  modes_->addWidget(sleac_);
  // The items must stand in the order of the pages added to the stack above, since modeChanged()
  // uses the index of one for the other.
  mode_->addItem(QString(), QStringLiteral("survey"));
  mode_->addItem(QString(), QStringLiteral("sleac"));
  mode_->setObjectName(QStringLiteral("mode"));
  auto* page = new QVBoxLayout(this);
  page->addWidget(mode_, 0, Qt::AlignLeft);
  page->addWidget(staleBar());
  page->addWidget(modes_, 1);
  // The signals are connected after the combo boxes have their items: the first item added to an
  // empty box changes its current index, which would start a recalculation on a half-built page.
  connect(mode_, &QComboBox::currentIndexChanged, this, &SurveyPage::modeChanged);
  connect(sleac_, &SleacPanel::problemChanged, this, &SurveyPage::sleacProblemChanged);
  connect(sleac_, &SleacPanel::openRequested, this, &SurveyPage::openRequested);
  connect(sleac_, &SleacPanel::reportRequested, this, &SurveyPage::reportRequested);
  connect(fields_, &CriteriaFields::changed, this, &SurveyPage::recalculate);
  connect(convention_, &QComboBox::currentIndexChanged, this, &SurveyPage::recalculate);
  connect(classes_, &QComboBox::currentIndexChanged, this, &SurveyPage::recalculate);
  connect(openButton_, &QPushButton::clicked, this, &SurveyPage::openRequested);
  connect(progress_, &JobProgress::cancelRequested, this, &SurveyPage::cancel);
  // This fills in the texts and also runs the first recalculation, so it has to come after the
  // widgets, the model and the connections exist.
  retranslate();
}

void SurveyPage::retranslate() {
  mode_->setItemText(0, tr("Coverage survey"));
  mode_->setItemText(1, tr("SLEAC: case finding and treatment coverage"));
  mode_->setAccessibleName(tr("Kind of table"));
  sleac_->retranslate();
  fields_->setPopulationLabel(tr("Default population size"));
  fields_->retranslate();
  fields_->setRowLabel(convention_, tr("&Choice of rule:"));
  RetranslateRuleConventionBox(convention_, tr("Choice of rule"));
  fields_->setRowLabel(classes_, tr("Cla&sses:"));
  classes_->setItemText(0, tr("Two: above or below the rule"));
  classes_->setItemText(1, tr("Three: low, moderate or high"));
  classes_->setAccessibleName(tr("Classes"));
  openButton_->setText(tr("&Open CSV…"));
  view_->setAccessibleName(tr("Classified areas"));
  overall_->setAccessibleName(tr("Overall coverage"));
  reading_->setText(RuleReadingSentence());
  faults_->setAccessibleName(tr("Problems in the file"));
  progress_->retranslate(tr("Classifying"), tr("Cancel"));
  sourceLabel_->setText(source_.isEmpty()
                            ? tr("Open a CSV file with the columns area, n, positives and, optionally, "
                                 "population, drop one here, or paste rows copied from a spreadsheet.")
                            : tr("Survey: %1").arg(source_.name()));
  // Read before recalculate(), because a classification that succeeds clears and hides the list,
  // and the fault of a refused file would then vanish on a mere change of language.
  const bool faultsListed = !faults_->isHidden();
  recalculate();
  // A refused field leaves the areas shown; their texts follow too.
  showAreas();
  // While a field is refused the areas shown belong to earlier inputs, so their heading is kept as
  // it was and not rebuilt from the fields.
  if (problem().isEmpty()) heading_ = inputHeading();
  // The stored fault is worded again from its data, as the item in the list is plain text in the
  // former language.
  if (faultsListed && fault_) listFault(fault_->first, fault_->second);
  // The recalculation above has set the survey's problem on the page, so in SLEAC mode the panel's
  // own problem is put back last.
  if (sleacMode()) setProblem(sleac_->problem());
}

// The mode is read from the stack and not from the combo box, so it changes at the moment
// modeChanged() switches the page.
bool SurveyPage::sleacMode() const { return modes_->currentWidget() == sleac_; }

void SurveyPage::modeChanged() {
  // The stack is switched first, since sleacMode() and the calls that depend on it read the page
  // in front.
  modes_->setCurrentIndex(mode_->currentIndex());
  if (sleacMode()) {
    setProblem(sleac_->problem());
  } else {
    // Both modes share the page's one problem text. Recalculating replaces the panel's text with
    // the survey's own.
    recalculate();
  }
}

void SurveyPage::sleacProblemChanged(const QString& problem, bool resultsStale) {
  // The panel can report a change while the survey is in front. It is ignored then, and
  // modeChanged() fetches the panel's current problem when the mode is chosen.
  if (sleacMode()) setProblem(problem, resultsStale);
}

std::string SurveyPage::report() const { return sleac_->report(); }

QStringList SurveyPage::heading() const { return sleacMode() ? sleac_->heading() : heading_; }

QStringList SurveyPage::inputHeading() const {
  QStringList lines{StandardsHeading(fields_->lowerText(), fields_->upperText()),
                    ErrorLevelsHeading(fields_->upperErrorLevel(), fields_->lowerErrorLevel()),
                    RuleConventionHeading(RuleConventionOf(convention_))};
  // Three classes have two thresholds, d low and d high, not one r.
  if (classes() == 3) {
    lines << tr("Classes: %1").arg(classes_->currentText());
  } else {
    lines << RuleReadingSentence();
  }
  if (!source_.isEmpty()) lines << tr("Survey: %1").arg(source_.name());
  // This line is taken from the label, so showAreas() must have run for the current classification
  // before the heading is built.
  if (classification_) lines << overall_->text();
  return lines;
}

const QAbstractItemModel& SurveyPage::table() const { return sleacMode() ? sleac_->table() : *model_; }

// In the order shown, as a copy is, for a spreadsheet to open.
std::string SurveyPage::csv() const {
  if (sleacMode()) return sleac_->csv();
  if (!classification_) return FormatClassificationCsv({}, TCsvFor::Spreadsheets);
  const std::vector<TClassificationRow> rows = ClassificationRows(*classification_);
  std::vector<TClassificationRow> shown;
  shown.reserve(rows.size());
  // The view may be sorted, so each row shown is mapped back to its place in the classification.
  // If rows 0, 1, 2 are shown in reverse, dataRow gives 2, 1, 0 and the CSV follows. This needs
  // the model and classification_ to be of the same survey, which showAreas() sees to.
  for (int row = 0; row < model_->rowCount(); ++row) shown.push_back(rows[model_->dataRow(row)]);
  return FormatClassificationCsv(shown, TCsvFor::Spreadsheets);
}

TSavedInputs SurveyPage::savedInputs() const {
  TSavedInputs inputs = fields_->savedInputs();
  inputs.push_back({convention_, QStringLiteral("convention")});
  inputs.push_back({classes_, QStringLiteral("classes")});
  inputs.push_back({mode_, QStringLiteral("mode")});
  // The panel's inputs are included in either mode, so those of the mode not in front are kept as
  // well.
  for (const TSavedInput& input : sleac_->savedInputs()) inputs.push_back(input);
  return inputs;
}

void SurveyPage::loadTable(std::string text, const TTableSource& source) {
  if (sleacMode()) {
    sleac_->loadTable(std::move(text), source);
    return;
  }
  const TPopulationReading population = ReadPopulationField(fields_->populationText());
  // A default population the check refuses is marked when the page recalculates.
  const bool usable = !PopulationFault(population);
  // A default population that is refused is left out of the reading, so that the fault is put on
  // its field and not on the file.
  const TSurveyTableReading reading = ReadSurveyTable(text, usable ? population.Size : std::nullopt);
  // Returning here leaves table_, source_ and the classification untouched, which is how the areas
  // shown outlive a file that does not read.
  if (const auto* error = std::get_if<TSurveyTableError>(&reading)) {
    listFault(*error, source);
    return;
  }
  // A new shared string is made and the old one is not altered: a worker still classifying the
  // former table holds its own pointer to it.
  table_ = std::make_shared<const std::string>(std::move(text));
  source_ = source;
  sourceLabel_->setText(tr("Survey: %1").arg(source.name()));
  recalculate();
}

void SurveyPage::listFault(const TSurveyTableError& error, const TTableSource& source) {
  // Kept for retranslate(), which passes the stored pair back in as these arguments. The new pair
  // is copied from them before it is assigned.
  fault_ = {error, source};
  faults_->clear();
  const QString fault = Capitalised(CsvFaultText(error));
  faults_->addItem(tr("%1, %2").arg(source.name(), fault));
  faults_->setVisible(true);
  // The false says that the results shown are not out of date: a refused file changes none of the
  // inputs they were made from.
  setProblem(tr("%1 was not read: %2").arg(source.name(), fault), false);
}

void SurveyPage::recalculate() {
  // What the worker classifies is of inputs since changed.
  job_->drop();
  // The sentence tells the one threshold of two classes; three have two.
  reading_->setVisible(classes() == 2);
  const TCriteriaInput input = fields_->input();
  // The population is checked before anything is classified, as its reading may hold no usable
  // size; the areas shown stay, with the problem set.
  if (const QString problem = fields_->markPopulationReading(input.Population); !problem.isEmpty()) {
    setProblem(problem);
    return;
  }
  // With no table yet the standards and error levels are still checked, so a wrong field is marked
  // before a file is opened.
  if (!table_) {
    // Classification orders the standards by their exact decimals.
    const QString problem = fields_->markOutcome(ReadPlanCriteria(input.Fields(), TStandardOrder::Exact));
    setProblem(problem);
    if (problem.isEmpty()) heading_ = inputHeading();
    return;
  }
  // The inputs are captured by value, and the widgets are read here and not in the function,
  // because it may run on the worker while the user goes on typing. The table is shared and not
  // copied.
  const auto classify = [input, table = table_, convention = RuleConventionOf(convention_),
                         classes = classes()] {
    return ClassifySurvey({.Standards = input.Fields(),
                           .DefaultPopulation = input.Population.Size,
                           .Table = *table,
                           .Convention = convention,
                           .Classes = classes});
  };
  // The limit is 1 << 20 = 1,048,576 bytes. A table one byte shorter is classified at once, before
  // this call returns; one of exactly that size goes to the job.
  if (table_->size() < static_cast<std::size_t>(kBackgroundBytes)) {
    showClassification(classify());
    return;
  }
  // The slot is shared by the two functions given to the job: the first fills it, the second moves
  // the result out. The second dereferences the optional unchecked, so it depends on the first
  // having finished.
  auto result = std::make_shared<std::optional<TClassificationResult>>();
  job_->start([classify, result](const TJobControl&) { *result = classify(); },
              [this, result] { showClassification(std::move(**result)); });
}

bool SurveyPage::busy() const { return job_->running(); }

// The areas shown stay, out of date, until an input changes.
void SurveyPage::cancel() {
  // With no job running there is nothing to cancel, and going on would replace the page's problem
  // with a message about a classification that has already ended.
  if (!job_->running()) return;
  job_->drop();
  setProblem(tr("The classification was cancelled; change an input to classify again."));
}

void SurveyPage::showClassification(TClassificationResult result) {
  QString problem = fields_->markOutcome(result);
  if (const TFileFault* error = FileFaultOf(result)) {
    // The table read cleanly before, so the default population is at fault.
    const QString fault = Capitalised(CsvFaultText(error->Fault));
    fields_->markPopulation(fault);
    problem = fault;
  }
  setProblem(problem);
  // After a fault the earlier areas, their heading and any listed file fault stay as they are;
  // everything below belongs to a result that succeeded.
  if (!problem.isEmpty()) return;
  faults_->clear();
  faults_->setVisible(false);
  classification_ = std::get<TClassification>(std::move(result));
  // The areas are shown before the heading is built, because inputHeading() copies the overall
  // line from the label that showAreas() sets.
  showAreas();
  heading_ = inputHeading();
}

int SurveyPage::classes() const { return classes_->currentData().toInt(); }

void SurveyPage::showAreas() {
  // Before the first classification the table has its headings and no rows, so there is no row for
  // which cell and key would have to look into the empty classification_.
  const int rows = classification_ ? static_cast<int>(classification_->Areas.size()) : 0;
  const auto cell = [this, locale = QLocale()](int row, int column) {
    return AreaCell(classification_->Areas[row], column, locale);
  };
  const auto key = [this](int row, int column) { return AreaSortKey(classification_->Areas[row], column); };
  const bool three = classification_ && !classification_->Areas.empty() &&
                     classification_->Areas.front().Decision.ThreeClass;
  // The headings must follow the order of TAreaColumn, since cell and key are given the column's
  // position and read it as that enum.
  model_->setTable({tr("Area"), tr("n"), tr("Positives"), tr("Class"), three ? tr("d low") : tr("d"),
                    three ? tr("d high") : tr("r = d + 1"), tr("Upper risk (%)"), tr("Lower risk (%)"),
                    tr("Population"), tr("Line")},
                   rows, cell, key);
  overall_->setText(classification_ ? OverallText(*classification_) : QString());
}

}  // namespace lqas
