#pragma once

#include <QDialog>

class QRadioButton;

namespace tev::gui {

// The loading-units dialog of one unit system: the kilo or the base force unit for display.
// Whichever way it closes, the option selected then is the choice.
class LoadingUnitsDialog : public QDialog {
  Q_OBJECT

 public:
  LoadingUnitsDialog(bool metric, bool kilo, QWidget* parent = nullptr);

  bool kiloChosen() const;

 private:
  QRadioButton* kilo_ = nullptr;
};

}  // namespace tev::gui
