// SPDX-License-Identifier: MIT
#pragma once

// A page's inputs as one table of (widget, settings key): the same table
// saves them, restores them and names them, so the lists cannot drift.

#include <QString>
#include <vector>

class QSettings;
class QWidget;

namespace lqas {

struct TSavedInput {
  QWidget* Widget;
  QString Key;
};

using TSavedInputs = std::vector<TSavedInput>;

// Line fields keep their text, spin boxes their value, check boxes whether
// they are checked, combo boxes their item's data.
void SaveInputs(const TSavedInputs& inputs, QSettings& settings);
// An input with no saved value keeps the one it has.
void RestoreInputs(const TSavedInputs& inputs, const QSettings& settings);
// Gives each input its key as object name, by which tests find it.
void NameInputs(const TSavedInputs& inputs);

}  // namespace lqas
