#pragma once

#include <QMainWindow>

namespace tev::gui {

// The Input Window: the project in tables, fields and tabs, with the beam drawn beside them.
class MainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainForm(QWidget* parent = nullptr);
};

}  // namespace tev::gui
