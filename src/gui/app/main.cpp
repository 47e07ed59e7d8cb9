#include <QApplication>

#include "ui/input/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tev::gui::MainForm window;
  window.show();
  return QApplication::exec();
}
