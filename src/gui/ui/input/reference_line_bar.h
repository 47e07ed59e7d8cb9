#pragma once

#include <QWidget>

#include "gui/ui/input/input_context.h"

class QLineEdit;

namespace tev::gui {

// The reference line's field with its left and right buttons, under the beam diagram.
class ReferenceLineBar : public QWidget {
  Q_OBJECT

 public:
  ReferenceLineBar(InputContext& context, QWidget* parent = nullptr);

  // Shows the line's position (after a step, or when the window starts).
  void showPosition();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void takeField();
  void step(bool left);

  InputContext& context_;
  QLineEdit* field_ = nullptr;
};

}  // namespace tev::gui
