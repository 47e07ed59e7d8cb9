#include "ui/input/main_form.h"

#include <QtTest>

namespace tev::gui {

class MainFormTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void startsWithTheTitleOfANewProject() {
    MainForm form;
    QCOMPARE(form.windowTitle(),
             QStringLiteral("TEV3.3 (TEV Version 3.3)               Input Window."));
    QCOMPARE(form.objectName(), QStringLiteral("mainform"));
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::MainFormTest)
#include "main_form_test.moc"
