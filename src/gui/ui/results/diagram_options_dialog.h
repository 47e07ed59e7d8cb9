#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "gui/common/prompter.h"

namespace tev::gui {

// The Diagram Options dialog: shows the distance between graphed points and takes a new one, no
// smaller than the smallest legal increment.
class DiagramOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  DiagramOptionsDialog(bool metric, float graphIncrement, float smallest, Prompter& prompter,
                       QWidget* parent);

  // The increment accepted by OK.
  float graphIncrement() const { return increment_; }

  void accept() override;

 private:
  Prompter& prompter_;
  float increment_;
  float smallest_;
  QLineEdit* entry_;
};

}  // namespace tev::gui
