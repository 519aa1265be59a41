// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace lqas {

inline const QString kApplicationTitle = QStringLiteral("ORVEL Sampling Plan Calculator");

// A refused input: modal, centred on the screen, error icon, caption
// "Error", one OK button that Enter and Esc both press.
void ShowInputErrorBox(QWidget* parent, const QString& message);

// An error that ended an action: the same box titled with the application
// title, so the user can tell it from a refused input.
void ShowApplicationErrorBox(QWidget* parent, const QString& message);

// The message of an exception as the application box shows it: with a
// full stop at the end.
QString ApplicationErrorText(const QString& message);

}  // namespace lqas
