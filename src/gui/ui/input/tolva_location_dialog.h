#pragma once

#include <QDialog>

#include "core/model/settings.h"
#include "gui/common/prompter.h"

class QLabel;

namespace tev::gui {

// Tools > Tolva File Location: shows where the program looks for Tolva and lets the user choose
// the program file; the choice is kept in `settings` at once.
class TolvaLocationDialog : public QDialog {
  Q_OBJECT

 public:
  TolvaLocationDialog(Settings& settings, Prompter& prompter, QWidget* parent = nullptr);

  // "Change Directions to Tolva.exe": a file dialog; a chosen file becomes the location.
  void changeLocation();

 private:
  Settings& settings_;
  Prompter& prompter_;
  QLabel* path_;
};

// Opens the dialog modally over `parent`.
void showTolvaLocationDialog(Settings& settings, Prompter& prompter, QWidget* parent);

}  // namespace tev::gui
