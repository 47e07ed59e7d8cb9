#pragma once

#include <QDialog>

#include "core/model/settings.h"
#include "gui/common/prompter.h"

class QCheckBox;
class QLineEdit;

namespace tev::gui {

// The reaction-error warning option: the check box takes effect at once (Cancel does not undo
// it); O.K. stores a numeric watch value and closes, and keeps the dialog open on any other text.
class ReactionErrorOptionDialog : public QDialog {
  Q_OBJECT

 public:
  ReactionErrorOptionDialog(Settings& settings, bool metric, Prompter& prompter,
                            QWidget* parent = nullptr);

 private:
  void onOk();

  Settings& settings_;
  Prompter& prompter_;
  QCheckBox* warning_ = nullptr;
  QLineEdit* watch_ = nullptr;
};

}  // namespace tev::gui
