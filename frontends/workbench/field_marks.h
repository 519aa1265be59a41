// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace lqas {

// Marks an input as invalid in place, with the reason as its tooltip and
// accessible description (an empty reason clears the mark). The window's
// style sheet draws fields whose "invalid" property is set.
void MarkField(QWidget* field, const QString& problem);

bool IsMarkedInvalid(const QWidget* field);

}  // namespace lqas
