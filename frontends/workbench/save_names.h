// SPDX-License-Identifier: MIT
#pragma once

// The name a save dialog suggests, and the one its choice is written under.

#include <QString>

namespace lqas {

// The path with the chosen file type's first extension added when its
// file name has none ("plans" under "CSV files (*.csv)" is "plans.csv");
// a name that has one, or a type of any name ("*"), keeps it as typed.
QString WithTypeExtension(const QString& path, const QString& fileType);

enum class TSaved { Table, Curve, Page };

// What a page's export is called: after the page ("decision-rules.csv",
// "decision-rules-curve.png"), never the name of a file the page reads
// ("survey.csv" stays the survey's).
QString SavedName(const QString& pageId, TSaved what);

// Where a save dialog starts: the name in the folder last used, if any.
QString SuggestedSavePath(const QString& folder, const QString& name);

}  // namespace lqas
