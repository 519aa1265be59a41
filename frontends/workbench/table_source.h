// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <utility>

namespace lqas {

// Where a page's table came from: a file, by its name, or rows pasted or
// dropped, which have no name of their own. Those are named anew in the
// language of the moment, so that a switch re-words every line that
// quotes them.
class TTableSource {
 public:
  enum class TKind { File, Pasted, Dropped };

  // Implicit: a file's name is the usual source.
  TTableSource(QString fileName = {}) : fileName_(std::move(fileName)) {}
  static TTableSource Pasted() { return TTableSource(TKind::Pasted); }
  static TTableSource Dropped() { return TTableSource(TKind::Dropped); }

  QString name() const;
  bool isEmpty() const { return kind_ == TKind::File && fileName_.isEmpty(); }

 private:
  explicit TTableSource(TKind kind) : kind_(kind) {}

  TKind kind_ = TKind::File;
  QString fileName_;
};

}  // namespace lqas
