#pragma once

#include <QDialog>

#include "core/model/beam_model.h"
#include "core/model/settings.h"
#include "gui/common/prompter.h"

class QCheckBox;
class QLineEdit;

namespace tev::gui {

// The increment dialog of the Run command: the beam's figures, the question and the minimum.
// Continue with a legal increment stores it in the run settings and accepts; a smaller one shows
// the message, empties the field and keeps the dialog open. "Exact envelopes" goes into the run
// settings with the increment.
class IncrementDialog : public QDialog {
  Q_OBJECT

 public:
  IncrementDialog(const BeamModel& model, RunSettings& run, Prompter& prompter,
                  QWidget* parent = nullptr);

 private:
  void onContinue();

  const BeamModel& model_;
  RunSettings& run_;
  Prompter& prompter_;
  QLineEdit* field_ = nullptr;
  QCheckBox* exact_ = nullptr;
};

}  // namespace tev::gui
