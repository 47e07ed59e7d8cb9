#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "core/model/beam_model.h"
#include "gui/common/prompter.h"

namespace tev::gui {

// The Diagram Options dialog: shows the distance between graphed points and takes a new one, no
// smaller than the smallest legal increment.
class DiagramOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  DiagramOptionsDialog(const BeamModel& model, float graphIncrement, Prompter& prompter,
                       QWidget* parent);

  // The increment accepted by OK.
  float graphIncrement() const { return increment_; }

  void accept() override;

 private:
  const BeamModel& model_;
  Prompter& prompter_;
  float increment_;
  QLineEdit* entry_;
};

}  // namespace tev::gui
