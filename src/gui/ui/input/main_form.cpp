#include "ui/input/main_form.h"

namespace tev::gui {

MainForm::MainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("mainform"));
  setWindowTitle(QStringLiteral("TEV3.3 (TEV Version 3.3)               Input Window."));
}

}  // namespace tev::gui
