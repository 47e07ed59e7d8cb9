#pragma once

#include <QDialog>

#include "gui/common/prompter.h"

namespace tev::gui {

// Help > About: the program's version and the date of its program file, with an OK button.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  // `programFile` is the file whose modification date is shown: the running program's.
  explicit AboutDialog(const QString& programFile, QWidget* parent = nullptr);
};

// Opens the about window for the running program, modally over `parent`.
void showAboutWindow(Prompter& prompter, QWidget* parent);

}  // namespace tev::gui
