// SPDX-License-Identifier: MIT
// How a page's lots are sampled beyond the simple random sample: clusters
// under one of three models, the risk rule and curtailment. It starts as
// today's design (simple random, whole percents, no curtailment), so that
// a page shows what it always did until one of these is changed.

#pragma once

#include <QGroupBox>
#include <optional>

#include "input/input_fault.h"
#include "requests/design_requests.h"
#include "workbench/saved_inputs.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace lqas {

class DesignFields : public QGroupBox {
  Q_OBJECT

 public:
  // Which rows a page shows: the plan search's bound and its first-only
  // choice, or a curve's k (a grid's rows give their own k); curtailment.
  struct TRows {
    bool Search = false;
    bool Curtailment = true;
    bool Clusters = true;
  };

  explicit DesignFields(TRows rows, QWidget* parent = nullptr);

  bool clustered() const;
  // Anything other than today's design.
  bool beyondSimpleRandom() const;
  // The cluster fields as typed, none for a simple random sample.
  std::optional<TClusterFields> clusterFields() const;
  TRiskRule riskRule() const;
  std::optional<TCurtailFields> curtailFields() const;
  bool firstOnly() const;

  // Marks the field the core refused, or clears every mark; the problem.
  QString markFault(const TFieldFault* fault);
  static bool ownsField(TInputField field);

  // Keys "design", "searchOver", "perCluster", "clusters", "maxSearched",
  // "clusterModel", "clusterParameter", "clusterValue", "lotClusters",
  // "firstOnly", "riskRule", "curtail", "curtailCheck"; also object names.
  TSavedInputs savedInputs() const;
  void retranslate();

 signals:
  void changed();

 private:
  void showRelevantRows();
  QLineEdit* fieldFor(TInputField field) const;

  TRows rows_;
  QFormLayout* form_;
  QComboBox* design_;
  QComboBox* searchOver_;  // the plan search: over k for a given m, or over m for a given k
  QLineEdit* perCluster_;
  QLineEdit* clusters_;
  QLineEdit* maxSearched_;
  QComboBox* model_;
  QComboBox* parameter_;
  QLineEdit* value_;
  QLineEdit* lotClusters_;
  QCheckBox* firstOnly_;
  QComboBox* riskRule_;
  QComboBox* curtail_;
  QComboBox* curtailCheck_;
};

}  // namespace lqas
