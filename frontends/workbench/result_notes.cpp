// SPDX-License-Identifier: MIT
#include "workbench/result_notes.h"

#include <QEvent>

namespace lqas {

namespace {

// Both colours set, so that the bar reads on a light and a dark palette.
const char kStaleStyle[] = "background: #fff3cd; color: #4d3800; border: 1px solid #d9a400; padding: 4px;";
// Sets no colours, so an empty note takes those of the palette; only its padding and weight set it
// apart.
const char kEmptyStyle[] = "padding: 4px; font-weight: bold;";

}  // namespace

ResultNote::ResultNote(TKind kind, QWidget* parent) : QLabel(parent), kind_(kind) {
  const bool stale = kind_ == TKind::Stale;
  setObjectName(stale ? QStringLiteral("stale") : QStringLiteral("empty"));
  setStyleSheet(QLatin1String(stale ? kStaleStyle : kEmptyStyle));
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  retranslate();
  // Hidden until say gives it a text, so a page with nothing to report shows no empty bar.
  setVisible(false);
}

void ResultNote::retranslate() {
  setAccessibleName(kind_ == TKind::Stale ? tr("Results out of date") : tr("No results"));
}

// A change of language renews only the accessible name: the text shown was worded by the caller,
// who must call say again.
void ResultNote::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void ResultNote::say(const QString& text, bool builtInResults) {
  // Only a stale note gets a lead-in before the reason; an empty one shows its text as given and
  // ignores builtInResults.
  if (kind_ == TKind::Stale && !text.isEmpty() && builtInResults)
    setText(tr("The saved inputs are refused: the results below are of the built-in inputs. %1").arg(text));
  else if (kind_ == TKind::Stale && !text.isEmpty())
    setText(tr("Out of date: the results below are from the last inputs accepted. %1").arg(text));
  else
    setText(text);
  setVisible(!text.isEmpty());
}

}  // namespace lqas
