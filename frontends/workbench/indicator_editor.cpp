// SPDX-License-Identifier: MIT
#include "workbench/indicator_editor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "input/answer_text.h"
#include "input/file_fault.h"
#include "requests/indicators_file_fit.h"
#include "requests/request_defaults.h"
#include "workbench/locale_numbers.h"

namespace lqas {

namespace {

// The order is that of the headings set in retranslate(), and the last enumerator sizes the table:
// kClasses is 4, so the constructor asks for 5 columns. A new column needs its heading at the same
// place.
enum TIndicatorColumn { kName, kColumn, kLower, kUpper, kClasses };
// The same holds here: kKind is 2, so the answers table has 3 columns.
enum TAnswerColumn { kAnswer, kCount, kKind };
// Stored as item data beside the TAnswerKind values in the kind boxes, so no kind may have the
// value -1.
constexpr int kUnassigned = -1;

QTableWidget* Table(int columns) {
  auto* table = new QTableWidget(0, columns);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setStretchLastSection(true);
  // Tab goes on to the next field, as in every other table; the arrows
  // move between cells.
  table->setTabKeyNavigation(false);
  return table;
}

// Clears only the editable flag, so the cell can still be selected and reached with the arrows.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

// Each item carries its kind as data, and showAnswers() and assign() go by that data. The wording
// and order of the items can therefore change without changing what a choice means.
QComboBox* KindBox() {
  auto* box = new QComboBox;
  box->addItem(IndicatorEditor::tr("unassigned"), kUnassigned);
  box->addItem(IndicatorEditor::tr("positive"), static_cast<int>(TAnswerKind::Positive));
  box->addItem(IndicatorEditor::tr("negative"), static_cast<int>(TAnswerKind::Negative));
  box->addItem(IndicatorEditor::tr("excluded"), static_cast<int>(TAnswerKind::Excluded));
  box->setAccessibleName(IndicatorEditor::tr("Kind of answer"));
  return box;
}

// Why a marking was not made, with the limit of the indicators file it
// would have passed.
QString RefusalText(const TIndicatorsFileOverflow& overflow, const QString& answer,
                    const QString& indicator) {
  switch (overflow.Limit) {
    case TIndicatorsFileLimit::Field:
      return IndicatorEditor::tr(
                 "\"%1\" is not marked: the indicator %2 would have a field longer than the %3 bytes an "
                 "indicators file holds.")
          .arg(answer, indicator, LocaleWholeNumber(static_cast<std::int64_t>(overflow.Bytes)));
    case TIndicatorsFileLimit::Row:
      return IndicatorEditor::tr(
                 "\"%1\" is not marked: the indicator %2 would have a row longer than the %3 bytes an "
                 "indicators file holds.")
          .arg(answer, indicator, LocaleWholeNumber(static_cast<std::int64_t>(overflow.Bytes)));
    case TIndicatorsFileLimit::File:
      // The whole file's limit is worded after the switch, which also gives the function a result
      // on every path.
      break;
  }
  // The shift turns bytes into whole MiB, rounding down: 2097152 >> 20 is 2.
  return IndicatorEditor::tr("\"%1\" is not marked: the indicators file would be larger than %2 MiB.")
      .arg(answer)
      .arg(overflow.Bytes >> 20);
}

}  // namespace

// Two tables share one state: row i of the indicators table belongs with assigned_[i], which holds
// that indicator's marked answers. Choosing a row rebuilds the answers table from the records'
// counts and those marks; choosing a kind there goes through assign(), which updates the marks.
// Edits are reported by changed(), and written() gathers the tables and marks into one result.
// Whatever adds or removes a row must do the same to assigned_.
IndicatorEditor::IndicatorEditor(TAnswersOf answersOf, QWidget* parent)
    : QWidget(parent),
      answersOf_(std::move(answersOf)),
      indicators_(Table(kClasses + 1)),
      answers_(Table(kKind + 1)),
      add_(new QPushButton),
      remove_(new QPushButton),
      answersLabel_(new QLabel),
      refusal_(new QLabel),
      incompleteNote_(new QLabel) {
  indicators_->setObjectName(QStringLiteral("indicators"));
  answers_->setObjectName(QStringLiteral("answers"));
  add_->setObjectName(QStringLiteral("addIndicator"));
  remove_->setObjectName(QStringLiteral("removeIndicator"));
  // Answers are changed through their kind boxes alone; those are cell widgets, which this setting
  // does not affect.
  answers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Rows enough to see a few of each; the page scrolls for more.
  const int rowHeight = fontMetrics().height() + 12;
  indicators_->setMinimumHeight(rowHeight * 4);
  answers_->setMinimumHeight(rowHeight * 7);
  // Every column in view: the name takes what the others leave, they as
  // much as their boxes and headings need.
  indicators_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  indicators_->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
  // Table() turned this on. Left on, the last column would stretch too and take space meant for
  // the name.
  indicators_->horizontalHeader()->setStretchLastSection(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add_);
  buttons->addWidget(remove_);
  buttons->addStretch();
  answersLabel_->setWordWrap(true);
  refusal_->setObjectName(QStringLiteral("answerRefused"));
  refusal_->setWordWrap(true);
  refusal_->setVisible(false);
  incompleteNote_->setObjectName(QStringLiteral("incomplete"));
  incompleteNote_->setWordWrap(true);
  incompleteNote_->setVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(indicators_, 2);
  layout->addWidget(incompleteNote_);
  layout->addLayout(buttons);
  layout->addWidget(answersLabel_);
  layout->addWidget(refusal_);
  layout->addWidget(answers_, 3);
  connect(add_, &QPushButton::clicked, this, &IndicatorEditor::addIndicator);
  connect(remove_, &QPushButton::clicked, this, &IndicatorEditor::removeIndicator);
  connect(indicators_, &QTableWidget::itemChanged, this, &IndicatorEditor::changed);
  connect(indicators_, &QTableWidget::currentCellChanged, this, &IndicatorEditor::showAnswers);
  // A refusal speaks of the last marking tried, so moving to another cell takes it away.
  connect(indicators_, &QTableWidget::currentCellChanged, this, [this] { showRefusal(nullptr); });
  remove_->setEnabled(false);
  // The widgets were made without texts; this gives them their first ones, by the same path as a
  // later switch of language.
  retranslate();
}

void IndicatorEditor::retranslate() {
  indicators_->setHorizontalHeaderLabels(
      {tr("Indicator"), tr("Column"), tr("Lower (%)"), tr("Upper (%)"), tr("Classes")});
  indicators_->setAccessibleName(tr("Indicators"));
  answers_->setHorizontalHeaderLabels({tr("Answer"), tr("Count"), tr("Kind")});
  answers_->setAccessibleName(tr("Answers of the indicator's column"));
  add_->setText(tr("Add &indicator"));
  remove_->setText(tr("Re&move indicator"));
  answersLabel_->setText(tr("Answers of the selected indicator's column:"));
  refusal_->setAccessibleName(tr("Why the answer was not marked"));
  // The refusal is kept as a function, not as text, so calling it again words it in the new
  // language.
  if (refusalText_) refusal_->setText(refusalText_());
  showIncomplete();
  for (int row = 0; row < count(); ++row) {
    indicators_->cellWidget(row, kColumn)->setAccessibleName(tr("Column"));
    indicators_->cellWidget(row, kClasses)->setAccessibleName(tr("Classes"));
  }
  // The answers' kinds are kept apart from their boxes, which are made anew.
  showAnswers();
}

// Replaces the choices in every row's box while keeping what each row had chosen, even a column
// the new list lacks.
void IndicatorEditor::setColumns(const QStringList& columns) {
  columns_ = columns;
  for (int row = 0; row < count(); ++row) {
    auto* box = static_cast<QComboBox*>(indicators_->cellWidget(row, kColumn));
    const QString kept = box->currentText();
    // Clearing and refilling would otherwise run columnChanged() several times for a box whose
    // choice ends up the same.
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(columns_);
    // With q1 and q2 as the new columns and q7 chosen, the box gets q1, q2, q7 and still shows q7.
    if (!kept.isEmpty() && !columns_.contains(kept)) box->addItem(kept);
    // With nothing kept, the index found is -1 unless a column's name is empty, and the box shows
    // no choice.
    box->setCurrentIndex(box->findText(kept));
  }
  // The boxes were silenced, so the answers are rebuilt here; the same column may now have other
  // answers and counts.
  showAnswers();
}

// Appends one row and its empty entry in assigned_. It emits no changed() and selects nothing:
// callers fill in the marks first, then select a row and report the change once.
void IndicatorEditor::addRow(const QString& name, const QString& column, const QString& lower,
                             const QString& upper, int classes) {
  // Setting the items would otherwise raise itemChanged, and so changed(), while the row still
  // lacks its boxes; a listener calling written() would then meet a missing widget.
  const QSignalBlocker blocker(indicators_);
  const int row = indicators_->rowCount();
  indicators_->insertRow(row);
  indicators_->setItem(row, kName, new QTableWidgetItem(name));
  indicators_->setItem(row, kLower, new QTableWidgetItem(lower));
  indicators_->setItem(row, kUpper, new QTableWidgetItem(upper));
  auto* columnBox = new QComboBox;
  columnBox->setAccessibleName(tr("Column"));
  columnBox->addItems(columns_);
  // No column yet: none is shown chosen.
  if (!column.isEmpty() && !columns_.contains(column)) columnBox->addItem(column);
  columnBox->setCurrentIndex(columnBox->findText(column));
  indicators_->setCellWidget(row, kColumn, columnBox);
  auto* classesBox = new QComboBox;
  classesBox->setAccessibleName(tr("Classes"));
  classesBox->addItem(QStringLiteral("2"), 2);
  classesBox->addItem(QStringLiteral("3"), 3);
  // The box offers two classes or three; a number other than 3 is shown as 2.
  classesBox->setCurrentIndex(classes == 3 ? 1 : 0);
  indicators_->setCellWidget(row, kClasses, classesBox);
  // Keeps assigned_ as long as the table. load() and restore() then add their answers to this last
  // entry.
  assigned_.emplace_back();
  // Connected only once the boxes are filled and set, so that building the row does not count as
  // an edit.
  connect(columnBox, &QComboBox::currentTextChanged, this, &IndicatorEditor::columnChanged);
  connect(classesBox, &QComboBox::currentIndexChanged, this, &IndicatorEditor::changed);
  remove_->setEnabled(true);
}

void IndicatorEditor::addIndicator() {
  // The first column that is neither the areas' nor another indicator's,
  // else the first that is not the areas'; none when there is no other.
  QStringList taken{areaColumn_};
  for (int row = 0; row < count(); ++row) taken << column(row);
  const auto firstNotIn = [this](const QStringList& names) {
    const auto found = std::find_if(columns_.begin(), columns_.end(),
                                    [&](const QString& name) { return !names.contains(name); });
    return found != columns_.end() ? *found : QString();
  };
  // With columns area, q1 and q2, area as the areas' column and one indicator on q1, this gives
  // q2. Once q2 is taken as well, the next line falls back to q1.
  QString column = firstNotIn(taken);
  if (column.isEmpty()) column = firstNotIn({areaColumn_});
  addRow(tr("Indicator %1").arg(count() + 1), column,
         LocaleNumberText(std::string(kDefaultIndicatorLowerText)),
         LocaleNumberText(std::string(kDefaultIndicatorUpperText)), 2);
  // Making the row current runs showAnswers() through currentCellChanged, which needs the entry
  // addRow() has just put in assigned_.
  selectIndicator(count() - 1);
  emit changed();
}

void IndicatorEditor::removeIndicator() {
  const int row = indicators_->currentRow();
  // Without a current cell the row is -1, and there is nothing to remove.
  if (row < 0) return;
  indicators_->removeRow(row);
  // Must go with the row: otherwise each later indicator would take over the marks of the one
  // before it.
  assigned_.erase(assigned_.begin() + row);
  remove_->setEnabled(count() > 0);
  // Removing the row can move the current cell and rebuild the answers before assigned_ was
  // corrected, so they are built again now that both agree.
  showAnswers();
  emit changed();
}

// Replaces all indicators by those definitions. These give answers in folded form alone, so the
// folded text also serves as the spelling that written() hands back.
void IndicatorEditor::load(const std::vector<TIndicatorDefinition>& definitions) {
  indicators_->setRowCount(0);
  assigned_.clear();
  for (const TIndicatorDefinition& definition : definitions) {
    addRow(QString::fromStdString(definition.Name), QString::fromStdString(definition.Column),
           LocaleNumberText(definition.LowerText), LocaleNumberText(definition.UpperText),
           definition.Classes);
    for (const TListedAnswer& answer : definition.Answers)
      assigned_.back().push_back({answer.Folded, answer.Folded, answer.Kind});
  }
  remove_->setEnabled(count() > 0);
  // Row -1 leaves no cell current when there are no definitions.
  selectIndicator(count() > 0 ? 0 : -1);
  // Called outright so that the answers are right even where the selection raised no signal, as
  // with an empty list.
  showAnswers();
  emit changed();
}

// The inverse of written(): the three lists of each indicator become one list of marks, each with
// its kind. Spellings are kept as given and folded anew, because marks are matched to the records'
// answers by their folded form.
void IndicatorEditor::restore(const std::vector<TWrittenIndicator>& indicators) {
  indicators_->setRowCount(0);
  assigned_.clear();
  for (const TWrittenIndicator& indicator : indicators) {
    addRow(QString::fromStdString(indicator.Name), QString::fromStdString(indicator.Column),
           LocaleNumberText(indicator.Lower), LocaleNumberText(indicator.Upper), indicator.Classes);
    for (const auto& [answers, kind] : {std::pair{&indicator.Positive, TAnswerKind::Positive},
                                        std::pair{&indicator.Negative, TAnswerKind::Negative},
                                        std::pair{&indicator.Excluded, TAnswerKind::Excluded}})
      for (const std::string& answer : *answers)
        assigned_.back().push_back({FoldedAnswer(answer), answer, kind});
  }
  remove_->setEnabled(count() > 0);
  selectIndicator(count() > 0 ? 0 : -1);
  showAnswers();
  emit changed();
}

// Takes one flag for each row, in row order; a row beyond the end of the flags counts as complete.
// With three rows and the flags true, false, only the first row is marked.
void IndicatorEditor::markIncomplete(const std::vector<bool>& incomplete) {
  incomplete_ = incomplete;
  // An icon or tooltip set on an item raises itemChanged just as an edit does. Unblocked, this
  // marking would be reported as a change by the user.
  const QSignalBlocker blocker(indicators_);
  for (int row = 0; row < count(); ++row) {
    const bool lacking = static_cast<std::size_t>(row) < incomplete_.size() && incomplete_[row];
    QTableWidgetItem* item = indicators_->item(row, kName);
    item->setData(Qt::DecorationRole,
                  lacking ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
    item->setToolTip(lacking ? tr("Incomplete, not tabulated: choose its column and mark at least one "
                                  "positive and one negative answer.")
                             : QString());
    QWidget* box = indicators_->cellWidget(row, kColumn);
    // The box is marked only where the column itself is missing; an indicator that has a column
    // but lacks answers gets the icon and tooltip alone.
    const bool noColumn = lacking && column(row).isEmpty();
    // Repolishing is needed for the style to see the property, and is done only when the mark
    // changes. A box never marked has no such property, which reads as false.
    if (box->property("invalid").toBool() != noColumn) {
      box->setProperty("invalid", noColumn);
      box->style()->unpolish(box);
      box->style()->polish(box);
    }
  }
  showIncomplete();
}

// Builds the note from the flags last given to markIncomplete(), so that retranslate() can word it
// again without new flags. It is hidden when no row is flagged.
void IndicatorEditor::showIncomplete() {
  QStringList names;
  for (int row = 0; row < count(); ++row)
    if (static_cast<std::size_t>(row) < incomplete_.size() && incomplete_[row]) names << name(row);
  incompleteNote_->setText(
      tr("Not tabulated until complete: %1. Choose each one's column and mark at least one positive and one "
         "negative answer.")
          .arg(QLocale().createSeparatedList(names)));
  incompleteNote_->setVisible(!names.isEmpty());
}

// A negative row clears the current cell, which leaves the answers table without an indicator to
// show.
void IndicatorEditor::selectIndicator(int row) { indicators_->setCurrentCell(row, row < 0 ? -1 : kName); }

int IndicatorEditor::count() const { return indicators_->rowCount(); }

// The name is trimmed here, so written() and the messages get it without outer spaces while the
// cell keeps what was typed.
QString IndicatorEditor::name(int row) const { return indicators_->item(row, kName)->text().trimmed(); }

QString IndicatorEditor::column(int row) const {
  // The cast is unchecked: it relies on addRow() having put a combo box in this cell of every row.
  return static_cast<QComboBox*>(indicators_->cellWidget(row, kColumn))->currentText();
}

// One entry for each row, in row order, complete or not. Numbers go from the locale's notation to
// the core's, and answers keep their spelling. assign() also measures this result against the
// file's limits, so it must reflect a marking as soon as assigned_ does.
std::vector<TWrittenIndicator> IndicatorEditor::written() const {
  std::vector<TWrittenIndicator> written;
  for (int row = 0; row < count(); ++row) {
    TWrittenIndicator indicator{
        .Name = name(row).toStdString(),
        .Column = column(row).toStdString(),
        .Lower = CoreNumberText(indicators_->item(row, kLower)->text()),
        .Upper = CoreNumberText(indicators_->item(row, kUpper)->text()),
        .Classes = static_cast<QComboBox*>(indicators_->cellWidget(row, kClasses))->currentData().toInt()};
    for (const TAssigned& answer : assigned_[static_cast<std::size_t>(row)])
      (answer.Kind == TAnswerKind::Positive   ? indicator.Positive
       : answer.Kind == TAnswerKind::Negative ? indicator.Negative
                                              : indicator.Excluded)
          .push_back(answer.Spelling);
    written.push_back(std::move(indicator));
  }
  return written;
}

// The lower and upper texts of each row in the core's notation, without the names and answers that
// written() would collect.
std::vector<std::pair<std::string, std::string>> IndicatorEditor::standards() const {
  std::vector<std::pair<std::string, std::string>> standards;
  for (int row = 0; row < count(); ++row)
    standards.emplace_back(CoreNumberText(indicators_->item(row, kLower)->text()),
                           CoreNumberText(indicators_->item(row, kUpper)->text()));
  return standards;
}

// The answers shown belong to the old column, so they are rebuilt before listeners hear of the
// change. Marks stay with the indicator: those the new column's records do not give are listed
// with a count of 0.
void IndicatorEditor::columnChanged() {
  showAnswers();
  emit changed();
}

// The records' answers in their order, then those the lists name that no
// record gives, so that every listed answer can be seen and changed.
void IndicatorEditor::showAnswers() {
  answers_->setRowCount(0);
  const int row = indicators_->currentRow();
  // The current row can be out of step with the table while rows are being removed; the answers
  // then stay empty.
  if (row < 0 || row >= count()) return;
  const std::vector<TAssigned>& assigned = assigned_[static_cast<std::size_t>(row)];
  std::vector<TAnswerCount> shown;
  // A null result means the column has no answers to offer, and just the marked ones are listed.
  // The list is copied because marked answers are added to it.
  if (const std::vector<TAnswerCount>* answers = answersOf_(column(row))) shown = *answers;
  // If the records give yes 12 times and no 5 times, and the marks are for yes and maybe, the
  // table shows yes 12, no 5 and maybe 0.
  for (const TAssigned& listed : assigned)
    if (std::none_of(shown.begin(), shown.end(),
                     [&](const TAnswerCount& answer) { return answer.Folded == listed.Folded; }))
      shown.push_back({listed.Spelling, listed.Folded, 0});
  answers_->setRowCount(static_cast<int>(shown.size()));
  for (int k = 0; k < answers_->rowCount(); ++k) {
    const TAnswerCount& answer = shown[static_cast<std::size_t>(k)];
    const bool blank = answer.Folded.empty();
    answers_->setItem(k, kAnswer,
                      ReadOnlyItem(blank ? tr("(blank)") : QString::fromStdString(answer.Answer)));
    answers_->setItem(k, kCount, ReadOnlyItem(LocaleWholeNumber(answer.Count)));
    QComboBox* kind = KindBox();
    const auto found = std::find_if(assigned.begin(), assigned.end(),
                                    [&](const TAssigned& listed) { return listed.Folded == answer.Folded; });
    // A blank answer shows as excluded whatever the marks say; another answer shows its mark, or
    // unassigned when it has none.
    const int value = blank                     ? static_cast<int>(TAnswerKind::Excluded)
                      : found != assigned.end() ? static_cast<int>(found->Kind)
                                                : kUnassigned;
    kind->setCurrentIndex(kind->findData(value));
    if (blank) {
      kind->setEnabled(false);
      kind->setToolTip(tr("A blank answer is always excluded"));
    }
    answers_->setCellWidget(k, kKind, kind);
    // Connected after the index is set, so that showing a mark does not make it again. The answer
    // is captured by value since the list it comes from ends with this call.
    connect(kind, &QComboBox::currentIndexChanged, this,
            [this, answer, kind] { assign(answer, kind->currentData().toInt(), kind); });
  }
  answers_->resizeColumnsToContents();
}

// Makes the marking first, then measures the whole indicators file with it, and takes it back if a
// limit is passed. The answers table is not rebuilt here, so the box that sent the signal stays in
// place.
void IndicatorEditor::assign(const TAnswerCount& answer, int kind, QComboBox* box) {
  const int row = indicators_->currentRow();
  if (row < 0) return;
  std::vector<TAssigned>& assigned = assigned_[static_cast<std::size_t>(row)];
  const std::vector<TAssigned> before = assigned;
  // Dropping the old mark first keeps at most one mark for each folded answer. An answer marked
  // negative and now chosen as positive does not end up in both lists.
  std::erase_if(assigned, [&](const TAssigned& listed) { return listed.Folded == answer.Folded; });
  if (kind != kUnassigned) assigned.push_back({answer.Folded, answer.Answer, static_cast<TAnswerKind>(kind)});
  // Taking a mark away adds nothing to the file, so it is not measured and cannot be refused.
  if (const auto overflow = kind == kUnassigned ? std::nullopt : IndicatorsFileOverflow(written())) {
    // The former list is put back whole, which also restores the order of the marks.
    assigned = before;
    const auto kept = std::find_if(before.begin(), before.end(),
                                   [&](const TAssigned& listed) { return listed.Folded == answer.Folded; });
    // Setting the box back would otherwise call assign() again and, at its end, clear the refusal
    // about to be shown.
    const QSignalBlocker blocker(box);
    // An answer that was negative before a refused change to positive shows negative again; one
    // without a mark returns to unassigned.
    box->setCurrentIndex(box->findData(kept != before.end() ? static_cast<int>(kept->Kind) : kUnassigned));
    // The indicator named is the one the overflow points to, taken by its row. Its name is read
    // now, so rewording the message later does not depend on the table.
    showRefusal([overflow = *overflow, shown = QString::fromStdString(FieldPrefix(answer.Answer)),
                 indicator = name(static_cast<int>(overflow->Indicator))] {
      return RefusalText(overflow, shown, indicator);
    });
    return;
  }
  // A marking that was made removes the message left by an earlier refusal.
  showRefusal(nullptr);
  emit changed();
}

// Passing nullptr clears and hides the message. The function is stored before it is called, so the
// text shown and any later rewording come from the same source.
void IndicatorEditor::showRefusal(std::function<QString()> text) {
  refusalText_ = std::move(text);
  refusal_->setText(refusalText_ ? refusalText_() : QString());
  refusal_->setVisible(bool(refusalText_));
}

}  // namespace lqas
