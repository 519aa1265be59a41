// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace lqas {

// The application's style with the spin fields' arrow repeat of the design:
// an arrow held down steps once, again after 400 ms, then every 100 ms.
class TSpinRepeatStyle : public QProxyStyle {
  Q_OBJECT

 public:
  static constexpr int kFirstRepeatMs = 400;
  static constexpr int kRepeatIntervalMs = 100;

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace lqas
