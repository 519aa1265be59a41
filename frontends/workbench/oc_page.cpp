// SPDX-License-Identifier: MIT
#include "workbench/oc_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/sampling_plan.h"
#include "report/oc_report.h"
#include "requests/request_checks.h"
#include "requests/request_defaults.h"
#include "workbench/class_fields.h"
#include "workbench/criteria_fields.h"
#include "workbench/design_curve_view.h"
#include "workbench/design_fields.h"
#include "workbench/fault_text.h"
#include "workbench/field_marks.h"
#include "workbench/input_column.h"
#include "workbench/input_fields.h"
#include "workbench/locale_numbers.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/page_heading.h"
#include "workbench/plan_curves.h"
#include "workbench/result_table_model.h"
#include "workbench/result_view.h"

namespace lqas {

namespace {

// Calculates and draws operating characteristic curves from the page's fields, again at each
// change of one. recalculate() takes one of two paths: with two classes and simple random
// sampling, the ticked plans go through readRequests() into calculations_ and drawn_; otherwise
// the first plan alone goes through recalculateDesign() into designCurve_. Whether designCurve_ is
// set tells heading(), csv(), curveCsv() and retranslate() which result is on show. A refused
// field is marked and ends the run before these members change, so the last good result stays for
// display and export.
static_assert(kDefaultCurvePlans.size() == OcPage::kPlans);

TTableCell Number(std::int64_t value) { return NumberCell(value, QLocale()); }

}  // namespace

// The plan fields get their values before their signals are connected, so that setting up does not
// calculate. Their names and texts are left empty here, since the closing retranslate() sets them
// and, through recalculate(), draws the first curves.
OcPage::OcPage(QWidget* parent)
    : WorkbenchPage(parent),
      standards(new CriteriaFields(tr("Population size"))),
      design_(new DesignFields({})),
      classes_(new ClassFields),
      model_(new ResultTableModel(this)),
      plot_(new OcPlotWidget),
      expectedPlot_(new OcPlotWidget),
      summary_(new QLabel) {
  // Each plan has a population of its own in the grid.
  standards->hidePopulation();
  planBox_ = new QGroupBox;
  auto* grid = new QGridLayout(planBox_);
  for (int column = 0; column < 3; ++column) {
    columnHeadings_[column] = new QLabel;
    grid->addWidget(columnHeadings_[column], 0, column + 1);
  }
  for (int i = 0; i < kPlans; ++i) {
    TOcPlanFields& fields = plans[i];
    fields.shown = new QCheckBox;
    fields.shown->setChecked(kDefaultCurvePlans[i].Shown);
    fields.sampleSize = WholeNumberBox(1, kMaxSampleSize, kDefaultCurvePlans[i].SampleSize, {});
    // The range does not follow n, so a d above n can be typed; CheckOcRequest judges the pair in
    // readRequests().
    fields.decisionRule = WholeNumberBox(0, kMaxSampleSize, kDefaultCurvePlans[i].DecisionRule, {});
    fields.population = PopulationField({});
    grid->addWidget(fields.shown, i + 1, 0);
    grid->addWidget(fields.sampleSize, i + 1, 1);
    grid->addWidget(fields.decisionRule, i + 1, 2);
    grid->addWidget(fields.population, i + 1, 3);
    connect(fields.shown, &QCheckBox::toggled, this, &OcPage::recalculate);
    connect(fields.sampleSize, &QSpinBox::valueChanged, this, &OcPage::recalculate);
    connect(fields.decisionRule, &QSpinBox::valueChanged, this, &OcPage::recalculate);
    connect(fields.population, &QLineEdit::textChanged, this, &OcPage::recalculate);
  }
  auto* inputs = new QVBoxLayout;
  inputs->addWidget(planBox_);
  inputs->addWidget(standards);
  inputs->addWidget(design_);
  inputs->addWidget(classes_);
  inputs->addStretch();
  expectedPlot_->setObjectName(QStringLiteral("expectedPlot"));
  expectedPlot_->setVerticalAxis(OcPlotWidget::TVerticalAxis::ExpectedShare);
  expectedPlot_->hide();
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setWordWrap(true);
  summary_->hide();

  auto* results = new QSplitter(Qt::Vertical);
  results->addWidget(plot_);
  results->addWidget(expectedPlot_);
  view_ = MakeResultView(model_, {}, false);
  results->addWidget(view_);
  results->setStretchFactor(0, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(new InputColumn(inputs));
  auto* column = new QVBoxLayout;
  column->addWidget(staleBar());
  column->addWidget(results, 1);
  column->addWidget(summary_);
  layout->addLayout(column, 1);
  connect(standards, &CriteriaFields::changed, this, &OcPage::recalculate);
  connect(design_, &DesignFields::changed, this, &OcPage::recalculate);
  connect(classes_, &ClassFields::changed, this, &OcPage::recalculate);
  // savedInputs() hands out pointers to the widgets, so all of them have to exist by now.
  NameInputs(savedInputs());
  retranslate();
}

void OcPage::retranslate() {
  standards->setPopulationLabel(tr("Population size"));
  standards->retranslate();
  standards->setTitle(tr("Standards (optional)"));
  planBox_->setTitle(tr("Plans"));
  columnHeadings_[0]->setText(tr("n"));
  columnHeadings_[1]->setText(tr("d"));
  columnHeadings_[2]->setText(tr("Population"));
  for (int i = 0; i < kPlans; ++i) {
    const TOcPlanFields& fields = plans[i];
    // The & makes the number the shortcut: "Plan &1" is reached with Alt+1 where the platform has
    // such shortcuts.
    fields.shown->setText(tr("Plan &%1").arg(i + 1));
    fields.sampleSize->setAccessibleName(tr("Plan %1 sample size").arg(i + 1));
    fields.decisionRule->setAccessibleName(tr("Plan %1 decision rule d").arg(i + 1));
    RetranslatePopulationField(fields.population, tr("Plan %1 population size").arg(i + 1));
  }
  design_->retranslate();
  classes_->retranslate();
  view_->setAccessibleName(tr("Plans drawn"));
  // Fault messages, table headers and curve labels are built when shown, so a new language needs
  // them built again.
  recalculate();
  // A refused field leaves the curves shown; their texts follow too.
  if (!problem().isEmpty()) designCurve_ ? showDesignCurve() : showCurves();
}

// Describes the result on show from what was stored with it, not from the fields, which may since
// hold a refused value. Without standards the plans stand alone, since the error levels are named
// only next to them.
QStringList OcPage::heading() const {
  if (designCurve_) return DesignCurveHeading(*designCurve_);
  QStringList lines;
  if (drawn_.Values) {
    lines << StandardsHeading(drawn_.LowerText, drawn_.UpperText)
          << ErrorLevelsHeading(drawn_.UpperErrorLevel, drawn_.LowerErrorLevel);
  }
  for (const TOcCalculation& calculation : calculations_)
    lines << PlanLabel(calculation.Request.SampleSize, calculation.Request.DecisionRule,
                       calculation.Request.PopulationSize);
  return lines;
}

const QAbstractItemModel& OcPage::table() const { return *model_; }

std::string OcPage::csv() const {
  if (designCurve_) return designCurve_->Csv;
  std::vector<TOcHeading> plans;
  for (const TOcCalculation& calculation : calculations_)
    plans.push_back({.SampleSize = calculation.Request.SampleSize,
                     .DecisionRule = calculation.Request.DecisionRule,
                     .PopulationSize = calculation.Request.PopulationSize,
                     .Risks = calculation.Risks});
  return FormatOcPlansCsv(plans);
}

// Headings and curves are matched by position, so both have to grow together in the loop. Under a
// design this is the same text as csv().
std::string OcPage::curveCsv() const {
  if (designCurve_) return designCurve_->Csv;
  std::vector<TOcHeading> headings;
  std::vector<std::vector<TOcPoint>> curves;
  for (const TOcCalculation& calculation : calculations_) {
    headings.push_back({.SampleSize = calculation.Request.SampleSize,
                        .DecisionRule = calculation.Request.DecisionRule,
                        .PopulationSize = calculation.Request.PopulationSize});
    curves.push_back(calculation.Points);
  }
  return FormatOcCurvesCsv(headings, curves);
}

TSavedInputs OcPage::savedInputs() const {
  TSavedInputs inputs = standards->savedInputs();
  for (const TSavedInputs& more : {design_->savedInputs(), classes_->savedInputs()})
    inputs.insert(inputs.end(), more.begin(), more.end());
  for (int i = 0; i < kPlans; ++i) {
    // Numbered from one as on the screen, so i = 0 gives "plan1/n", and left untranslated so that
    // a key is the same in each language.
    const QString key = QStringLiteral("plan%1/").arg(i + 1);
    inputs.push_back({plans[i].shown, key + QStringLiteral("shown")});
    inputs.push_back({plans[i].sampleSize, key + QStringLiteral("n")});
    inputs.push_back({plans[i].decisionRule, key + QStringLiteral("d")});
    inputs.push_back({plans[i].population, key + QStringLiteral("population")});
  }
  return inputs;
}

// The shown plans' requests, each field at fault marked; the first
// problem, empty when every plan can be drawn.
QString OcPage::readRequests(std::vector<TOcRequest>& requests, TDrawnStandards& drawn) {
  QString first;
  // Called for sound fields too, since an empty problem clears an earlier mark. Reading goes on
  // after the first problem, so that each field at fault is marked while only the first text is
  // returned.
  const auto note = [&first](QWidget* field, const QString& problem) {
    MarkField(field, problem);
    if (first.isEmpty()) first = problem;
  };
  for (const TOcPlanFields& fields : plans) {
    const bool shown = fields.shown->isChecked();
    const TPopulationReading population = ReadPopulationField(fields.population->text());
    const TOcRequest request{.SampleSize = fields.sampleSize->value(),
                             .DecisionRule = fields.decisionRule->value(),
                             .StepHundredths = kCurveStepHundredths,
                             .PopulationSize = population.Size};
    std::optional<TFieldFault> fault;
    // A plan not shown gets no fault, which clears its marks, and it is kept out of the requests.
    // Valid is asked first because an unread population has no Size and would be taken as
    // infinite.
    if (shown) fault = population.Valid ? CheckOcRequest(request) : UnreadPopulation(request.SampleSize);
    const auto problemOf = [&fault, &request](TInputField field) {
      return fault && fault->Field == field ? FaultText(*fault) : QString();
    };
    note(fields.sampleSize, problemOf(TInputField::SampleSize));
    note(fields.decisionRule, problemOf(TInputField::DecisionRule));
    note(fields.population, problemOf(TInputField::Population));
    if (shown && !fault) requests.push_back(request);
  }
  const TCriteriaInput input = standards->input();
  // The error levels are kept with or without standards; Values stays unset until the standards
  // have been read without a problem.
  drawn = {.UpperErrorLevel = input.UpperErrorLevel, .LowerErrorLevel = input.LowerErrorLevel};
  if (standards->standardsEmpty()) {
    // Standards are optional: left empty, they lose their marks and the plans are drawn without
    // risks.
    standards->markStandards(std::nullopt, {});
    return first;
  }
  // A curve in an area of N orders the standards as its counts do, by
  // their exact decimals.
  const bool anyPopulation = std::any_of(requests.begin(), requests.end(), [](const TOcRequest& request) {
    return request.PopulationSize.has_value();
  });
  const TCriteriaReading reading = ReadPlanCriteria(input.Fields(), StandardOrderFor(anyPopulation));
  const QString problem = standards->markOutcome(reading);
  // A plan's problem comes before one of the standards.
  if (first.isEmpty()) first = problem;
  if (problem.isEmpty()) {
    const auto& criteria = std::get<TPlanCriteria>(reading);
    drawn.Values = {criteria.LowerStandard, criteria.UpperStandard};
    drawn.LowerText = standards->lowerText();
    drawn.UpperText = standards->upperText();
    // Added only now, so the check of each plan above concerned its own fields, and a fault in the
    // standards is reported once, not per plan.
    for (TOcRequest& request : requests) {
      request.LowerStandard = input.Lower;
      request.UpperStandard = input.Upper;
    }
  }
  return first;
}

void OcPage::recalculate() {
  enableFieldsInUse();
  if (beyondTodaysCurves()) {
    recalculateDesign();
    return;
  }
  // Clears marks a design may have left on the design and class fields; it has to come before
  // readRequests(), as it would also wipe the marks made there.
  markDesignFault(nullptr);
  std::vector<TOcRequest> requests;
  TDrawnStandards drawn;
  const QString problem = readRequests(requests, drawn);
  setProblem(problem);
  if (!problem.isEmpty()) return;
  drawn_ = std::move(drawn);
  designCurve_.reset();
  expectedPlot_->hide();
  summary_->hide();
  // With no plan ticked, requests is empty without a problem from the plans, and the page shows an
  // empty table and plot.
  calculations_.clear();
  for (const TOcRequest& request : requests) {
    TOcCalculationResult result = CalculateOperatingCharacteristic(request);
    // The standards were read above; a plan's own result cannot refuse them.
    if (auto* calculation = std::get_if<TOcCalculation>(&result))
      calculations_.push_back(std::move(*calculation));
  }
  showCurves();
}

// Draws from calculations_ and drawn_ alone, so retranslate() can call it without calculating.
void OcPage::showCurves() {
  std::vector<TPlotCurve> curves;
  std::vector<TTableRow> rows;
  for (const TOcCalculation& calculation : calculations_) {
    const TOcRequest& request = calculation.Request;
    curves.push_back(
        {PlanLabel(request.SampleSize, request.DecisionRule, request.PopulationSize), calculation.Points});
    // The third cell is d + 1: a d of 3 shows 4.
    TTableRow row{
        Number(request.SampleSize), Number(request.DecisionRule), Number(request.DecisionRule + 1),
        request.PopulationSize ? Number(*request.PopulationSize) : TTableCell{.Text = tr("infinite")}};
    if (calculation.Risks) {
      row.push_back(Number(calculation.Risks->UpperRisk));
      row.push_back(Number(calculation.Risks->LowerRisk));
    }
    rows.push_back(std::move(row));
  }
  QStringList headers{tr("n"), tr("d"), tr("r = d + 1"), tr("Population")};
  // The headers follow drawn_.Values but the cells follow each plan's Risks, so the two have to
  // agree or a row does not match its headers.
  if (drawn_.Values) headers << tr("Upper risk (%)") << tr("Lower risk (%)");
  model_->setTable(headers, std::move(rows));
  TOcPlotMarks marks{.UpperErrorLevel = drawn_.UpperErrorLevel, .LowerErrorLevel = drawn_.LowerErrorLevel};
  if (drawn_.Values) {
    marks.LowerStandard = drawn_.Values->first;
    marks.UpperStandard = drawn_.Values->second;
  }
  plot_->setCurves(std::move(curves), marks);
}

// Under a design the first plan alone is drawn, and with clusters its n
// is k × m.
void OcPage::enableFieldsInUse() {
  // Mirrors designRequest(): what is disabled here is not read there, so a change to one needs the
  // other. The values stay in the disabled fields and count again once the design is dropped. The
  // first plan's tick is left enabled but is not asked under a design.
  const bool design = beyondTodaysCurves();
  for (int i = 1; i < kPlans; ++i)
    for (QWidget* field : std::initializer_list<QWidget*>{plans[i].shown, plans[i].sampleSize,
                                                          plans[i].decisionRule, plans[i].population})
      field->setEnabled(!design);
  const bool clustered = design_->clustered();
  plans.front().sampleSize->setEnabled(!clustered);
  plans.front().population->setEnabled(!clustered);
  plans.front().decisionRule->setEnabled(classes_->classes() == 2);
}

// Simple random sampling with two classes is the one case drawn plan by plan; three classes take
// the other path even without a design.
bool OcPage::beyondTodaysCurves() const { return design_->beyondSimpleRandom() || classes_->classes() != 2; }

// The first plan's n, d and population, with the design and the classes.
TDesignCurveRequest OcPage::designRequest() const {
  const TOcPlanFields& plan = plans.front();
  const bool clustered = design_->clustered();
  const bool three = classes_->classes() == 3;
  TDesignCurveRequest request{.Cluster = design_->clusterFields(),
                              .Classes = classes_->classes(),
                              .DLow = classes_->dLow(),
                              .DHigh = classes_->dHigh(),
                              .StepHundredths = kCurveStepHundredths,
                              .Curtail = design_->curtailFields(),
                              .Summary = classes_->summaryAsked()};
  // Both stay unset with clusters. An unreadable population also gives no Size here, so
  // recalculateDesign() has to check Valid itself.
  if (!clustered) {
    request.SampleSize = plan.sampleSize->value();
    request.Population = ReadPopulationField(plan.population->text()).Size;
  }
  // Three classes use DLow and DHigh in place of d.
  if (!three) request.DecisionRule = plan.decisionRule->value();
  if (!standards->standardsEmpty()) {
    const TCriteriaInput input = standards->input();
    request.LowerStandard = input.Lower;
    request.UpperStandard = input.Upper;
  }
  return request;
}

// Marks the field at fault wherever it is, clearing the rest; the problem.
QString OcPage::markDesignFault(const TFieldFault* fault) {
  // A null fault leaves each field without a mark. The text comes back so that the caller can pass
  // it to setProblem().
  const TOcPlanFields& plan = plans.front();
  const QString problem = fault ? FaultText(*fault) : QString();
  const auto at = [fault, &problem](TInputField field) {
    return fault && fault->Field == field ? problem : QString();
  };
  MarkField(plan.sampleSize, at(TInputField::SampleSize));
  MarkField(plan.decisionRule, at(TInputField::DecisionRule));
  MarkField(plan.population, at(TInputField::Population));
  design_->markFault(fault);
  classes_->markFault(fault);
  const bool standard =
      fault && (fault->Field == TInputField::LowerStandard || fault->Field == TInputField::UpperStandard);
  standards->markStandards(standard ? std::optional(fault->Field) : std::nullopt, problem);
  return problem;
}

void OcPage::recalculateDesign() {
  const TDesignCurveRequest request = designRequest();
  const bool populationRead = ReadPopulationField(plans.front().population->text()).Valid;
  // An unread population would reach the core as an infinite one, so it is refused first. With
  // clusters the field is disabled and its text ignored.
  if (!populationRead && !design_->clustered()) {
    const TFieldFault fault = UnreadPopulation(request.SampleSize.value_or(1));
    setProblem(markDesignFault(&fault));
    return;
  }
  TRequestResult<TDesignCurveCalculation> result = CalculateDesignCurve(request);
  // The fault is read through a pointer, so this comes before the result is moved from.
  const QString problem = markDesignFault(FieldFaultOf(result));
  setProblem(problem);
  if (!problem.isEmpty()) return;
  calculations_.clear();
  // An empty problem means that result holds the calculation; std::get would throw on a fault.
  designCurve_ = std::get<TDesignCurveCalculation>(std::move(result));
  showDesignCurve();
}

void OcPage::showDesignCurve() {
  // Needs designCurve_ set: recalculateDesign() has just stored it, and retranslate() tests it
  // first.
  const TDesignCurveCalculation& curve = *designCurve_;
  ShowDesignCurveTable(*model_, curve);
  const TCriteriaInput input = standards->input();
  plot_->setVerticalAxis(curve.Request.Classes == 3 ? OcPlotWidget::TVerticalAxis::ClassProbability
                                                    : OcPlotWidget::TVerticalAxis::PAbove);
  plot_->setCurves(DesignCurvesDrawn(curve),
                   DesignCurveMarks(curve, input.UpperErrorLevel, input.LowerErrorLevel));
  // Set on each call, both ways, so a plot left from a curtailed design goes when the next has no
  // curtailment.
  expectedPlot_->setVisible(curve.Request.Curtail.has_value());
  if (curve.Request.Curtail) expectedPlot_->setCurves({ExpectedSampleSizeCurve(curve)}, {});
  summary_->setVisible(curve.Summary.has_value());
  if (curve.Summary) summary_->setText(ThreeClassSummaryText(*curve.Summary));
}

}  // namespace lqas
