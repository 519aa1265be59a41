// SPDX-License-Identifier: MIT
#include "workbench/design_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <array>

#include "requests/cluster_fields.h"
#include "workbench/fault_text.h"
#include "workbench/field_marks.h"
#include "workbench/form_rows.h"
#include "workbench/input_fields.h"
#include "workbench/locale_numbers.h"

namespace lqas {

namespace {

// Each item's data is its settings value, the command line's word for it.
QComboBox* ChoiceBox(std::initializer_list<const char*> values) {
  auto* box = new QComboBox;
  // Items start without text and retranslate fills it in, so the data stays the same in every
  // language. The first value becomes the starting choice, as a combo box selects the first item
  // it is given.
  for (const char* value : values) box->addItem(QString(), QString::fromLatin1(value));
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

void SetItemTexts(QComboBox* box, const QStringList& texts) {
  // Texts are matched to items by index, so they must come in the order of the values given to
  // ChoiceBox.
  for (int i = 0; i < texts.size() && i < box->count(); ++i) box->setItemText(i, texts[i]);
}

// The cluster fields' rows in the order k, m, the search's bound, the
// parameter's value, C; -1 for a field of another group.
constexpr int kClusterFieldRows = 5;
// Several core fields share one input: both search bounds are typed in maxSearched_, and the three
// cluster parameters in value_. A fault on DesignEffect gives row 3, for instance, which fieldFor
// turns into value_.
int ClusterFieldRow(TInputField field) {
  switch (field) {
    case TInputField::Clusters:
      return 0;
    case TInputField::PerCluster:
      return 1;
    case TInputField::MaxClusters:
    case TInputField::MaxPerCluster:
      return 2;
    case TInputField::Icc:
    case TInputField::ClusterSd:
    case TInputField::DesignEffect:
      return 3;
    case TInputField::LotClusters:
      return 4;
    default:
      return -1;
  }
}

QString Choice(const QComboBox* box) { return box->currentData().toString(); }

std::optional<std::string> Typed(const QLineEdit* field) {
  // Blank or all-space text is no value at all, which differs from an empty string; other text is
  // passed on without being judged here.
  if (field->text().trimmed().isEmpty()) return std::nullopt;
  return CoreNumberText(field->text());
}

TClusterModel ModelOf(const QString& value) { return ClusterModelNamed(value.toStdString()); }

TCurtailment CurtailmentOf(const QString& value) {
  if (value == QLatin1String("above")) return TCurtailment::Above;
  if (value == QLatin1String("below")) return TCurtailment::Below;
  // "full" ends here. "none" does not reach this function, since curtailFields returns before
  // calling it.
  return TCurtailment::Full;
}

}  // namespace

// The order of the steps matters: the rows must exist before retranslate can label them and
// showRelevantRows can hide some. The inputs are made for every page, whatever its rows_, so code
// that reads them must check rows_ itself.
DesignFields::DesignFields(TRows rows, QWidget* parent)
    : QGroupBox(parent),
      rows_(rows),
      design_(ChoiceBox({"simple", "clusters"})),
      searchOver_(ChoiceBox({"clusters", "perCluster"})),
      perCluster_(TextField({})),
      clusters_(TextField({})),
      maxSearched_(TextField({})),
      model_(ChoiceBox({"beta-binomial", "binomial-scaled", "effective"})),
      parameter_(ChoiceBox({"icc", "cluster-sd", "design-effect"})),
      value_(TextField({})),
      lotClusters_(TextField({})),
      firstOnly_(new QCheckBox),
      riskRule_(ChoiceBox({"whole-percent", "exact"})),
      curtail_(ChoiceBox({"none", "full", "above", "below"})),
      curtailCheck_(ChoiceBox({"person", "cluster"})) {
  form_ = new QFormLayout(this);
  for (QWidget* field : std::initializer_list<QWidget*>{
           design_, searchOver_, perCluster_, clusters_, maxSearched_, model_, parameter_, value_,
           lotClusters_, firstOnly_, riskRule_, curtail_, curtailCheck_})
    AddFormRow(form_, field);
  for (QComboBox* box : {design_, searchOver_, model_, parameter_, riskRule_, curtail_, curtailCheck_}) {
    // Qt calls slots in the order they were connected, so the rows already fit the new choice when
    // a page hears of the change.
    connect(box, &QComboBox::currentIndexChanged, this, &DesignFields::showRelevantRows);
    connect(box, &QComboBox::currentIndexChanged, this, &DesignFields::changed);
  }
  // textChanged also fires when code sets the text, so a value filled in by the program is
  // announced like a typed one.
  for (QLineEdit* field : {perCluster_, clusters_, maxSearched_, value_, lotClusters_})
    connect(field, &QLineEdit::textChanged, this, &DesignFields::changed);
  connect(firstOnly_, &QCheckBox::toggled, this, &DesignFields::changed);
  NameInputs(savedInputs());
  retranslate();
  showRelevantRows();
}

bool DesignFields::clustered() const { return Choice(design_) == QLatin1String("clusters"); }

bool DesignFields::beyondSimpleRandom() const {
  // Choosing clusters is enough, even while their fields are still empty. Curtailment is asked
  // through curtailFields, so it does not count on a page without that row.
  return clustered() || riskRule() != TRiskRule::WholePercent || curtailFields().has_value();
}

// Which of k and m is sent depends on the page. A search over k sends m, a search over m sends k,
// a curve sends both, and a page with neither Search nor Clusters sends m alone. The number being
// searched for is left out, and MaxSearched bounds it instead.
std::optional<TClusterFields> DesignFields::clusterFields() const {
  if (!clustered()) return std::nullopt;
  TClusterFields fields{
      .PerCluster = Typed(perCluster_), .Model = ModelOf(Choice(model_)), .LotClusters = Typed(lotClusters_)};
  // searchOver_ exists on pages without a search too, so its choice counts only together with
  // rows_.Search.
  const bool overPerCluster = rows_.Search && Choice(searchOver_) == QLatin1String("perCluster");
  if ((!rows_.Search && rows_.Clusters) || overPerCluster) fields.Clusters = Typed(clusters_);
  if (overPerCluster) fields.PerCluster.reset();
  if (rows_.Search) fields.MaxSearched = Typed(maxSearched_);
  const QString kind = Choice(parameter_);
  // The reference picks which one of the three optionals receives the value; the other two stay
  // empty, so at most one parameter is sent.
  std::optional<std::string>& parameter = kind == QLatin1String("cluster-sd")      ? fields.ClusterSd
                                          : kind == QLatin1String("design-effect") ? fields.DesignEffect
                                                                                   : fields.Icc;
  // An empty value is no parameter, which the core refuses by name.
  parameter = Typed(value_);
  // The input for C keeps its text while its row is hidden. Dropping it here stops a number typed
  // under the effective model from going along with another model.
  if (fields.Model != TClusterModel::Effective) fields.LotClusters.reset();
  return fields;
}

TRiskRule DesignFields::riskRule() const {
  return Choice(riskRule_) == QLatin1String("exact") ? TRiskRule::Exact : TRiskRule::WholePercent;
}

std::optional<TCurtailFields> DesignFields::curtailFields() const {
  // "none" gives no fields rather than a kind of curtailment, so callers test has_value().
  if (!rows_.Curtailment || Choice(curtail_) == QLatin1String("none")) return std::nullopt;
  // A stop at a cluster's end needs clusters. If "cluster" was chosen before going back to a
  // simple random sample, the check falls back to each person.
  return TCurtailFields{.Curtailment = CurtailmentOf(Choice(curtail_)),
                        .Check = clustered() && Choice(curtailCheck_) == QLatin1String("cluster")
                                     ? TCurtailCheck::Cluster
                                     : TCurtailCheck::Person};
}

// The tick survives while its row is hidden, so the conditions that show the row are tested again
// here.
bool DesignFields::firstOnly() const { return rows_.Search && clustered() && firstOnly_->isChecked(); }

// Each field is set on every call, so a mark left by an earlier fault is cleared when the next one
// lies elsewhere. The result is also empty for a fault on a field outside this group, so empty
// does not mean that there was no fault.
QString DesignFields::markFault(const TFieldFault* fault) {
  QLineEdit* atFault = fault ? fieldFor(fault->Field) : nullptr;
  const QString problem = fault ? FaultText(*fault) : QString();
  for (QLineEdit* field : {perCluster_, clusters_, maxSearched_, value_, lotClusters_})
    MarkField(field, field == atFault ? problem : QString());
  return atFault ? problem : QString();
}

// Goes by the kind of field alone: one whose row is now hidden still counts as owned.
bool DesignFields::ownsField(TInputField field) { return ClusterFieldRow(field) >= 0; }

QLineEdit* DesignFields::fieldFor(TInputField field) const {
  // The order must match the row numbers ClusterFieldRow returns, or a fault would mark the wrong
  // input.
  const std::array<QLineEdit*, kClusterFieldRows> fields{clusters_, perCluster_, maxSearched_, value_,
                                                         lotClusters_};
  const int row = ClusterFieldRow(field);
  return row >= 0 ? fields[row] : nullptr;
}

TSavedInputs DesignFields::savedInputs() const {
  return {{design_, QStringLiteral("design")},
          {searchOver_, QStringLiteral("searchOver")},
          {perCluster_, QStringLiteral("perCluster")},
          {clusters_, QStringLiteral("clusters")},
          {maxSearched_, QStringLiteral("maxSearched")},
          {model_, QStringLiteral("clusterModel")},
          {parameter_, QStringLiteral("clusterParameter")},
          {value_, QStringLiteral("clusterValue")},
          {lotClusters_, QStringLiteral("lotClusters")},
          {firstOnly_, QStringLiteral("firstOnly")},
          {riskRule_, QStringLiteral("riskRule")},
          {curtail_, QStringLiteral("curtail")},
          {curtailCheck_, QStringLiteral("curtailCheck")}};
}

// Hiding a row leaves its value in place. The conditions here therefore have counterparts in
// clusterFields, firstOnly and curtailFields; change them together, or a page would send values
// the user cannot see.
void DesignFields::showRelevantRows() {
  const bool clusters = clustered();
  const bool overPerCluster = Choice(searchOver_) == QLatin1String("perCluster");
  form_->setRowVisible(searchOver_, clusters && rows_.Search);
  // In a search the row of the searched number gives way to maxSearched_: over m hides
  // perCluster_, over k hides clusters_.
  form_->setRowVisible(perCluster_, clusters && !(rows_.Search && overPerCluster));
  form_->setRowVisible(clusters_, clusters && (rows_.Search ? overPerCluster : rows_.Clusters));
  form_->setRowVisible(maxSearched_, clusters && rows_.Search);
  for (QWidget* field : std::initializer_list<QWidget*>{model_, parameter_, value_})
    form_->setRowVisible(field, clusters);
  form_->setRowVisible(lotClusters_, clusters && ModelOf(Choice(model_)) == TClusterModel::Effective);
  form_->setRowVisible(firstOnly_, clusters && rows_.Search);
  form_->setRowVisible(curtail_, rows_.Curtailment);
  // Without clusters there is no cluster's end to wait for, so the choice is offered only when
  // lots are clustered and some curtailment is chosen.
  form_->setRowVisible(curtailCheck_, rows_.Curtailment && clusters && curtailFields().has_value());
}

// Replaces texts only. Indexes, item data and typed values stay as they are, so a change of
// language does not raise changed().
void DesignFields::retranslate() {
  setTitle(tr("Design"));
  SetItemTexts(design_, {tr("Simple random sample"), tr("Clusters")});
  SetItemTexts(searchOver_, {tr("Number of clusters k"), tr("People per cluster m")});
  SetItemTexts(model_, {tr("Beta-binomial"), tr("Binomial-scaled"), tr("Effective sample size")});
  SetItemTexts(parameter_,
               {tr("Intra-cluster correlation ρ"), tr("Cluster SD (points)"), tr("Design effect")});
  SetItemTexts(riskRule_, {tr("Whole percent"), tr("Exact (risk ≤ level)")});
  SetItemTexts(curtail_, {tr("None"), tr("Full"), tr("Above only"), tr("Below only")});
  SetItemTexts(curtailCheck_, {tr("After each person"), tr("At a cluster's end")});
  firstOnly_->setText(tr("Smallest lot only"));
  const std::initializer_list<std::pair<QWidget*, QString>> labels{
      {design_, tr("Sampling:")},
      {searchOver_, tr("Search over:")},
      {perCluster_, tr("People per cluster (m):")},
      {clusters_, tr("Clusters (k):")},
      {maxSearched_, tr("Largest searched:")},
      {model_, tr("Cluster model:")},
      {parameter_, tr("Parameter:")},
      {value_, tr("Parameter value:")},
      {lotClusters_, tr("Clusters in the lot (C):")},
      {firstOnly_, QString()},
      {riskRule_, tr("Risk rule:")},
      {curtail_, tr("Curtailment:")},
      {curtailCheck_, tr("Stop checked:")}};
  for (const auto& [field, label] : labels) {
    SetRowLabel(form_, field, label);
    // The accessible name drops the label's mnemonic sign and colon: "Clusters (k):" is read out
    // as "Clusters (k)".
    field->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  }
  // The check box has an empty row label, so the loop has just given it an empty name; this must
  // come after the loop.
  firstOnly_->setAccessibleName(firstOnly_->text());
  maxSearched_->setPlaceholderText(QString::number(kDefaultMaxClusters));
  lotClusters_->setPlaceholderText(tr("infinite"));
}

}  // namespace lqas
