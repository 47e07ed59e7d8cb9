#pragma once

#include <QCheckBox>
#include <QTabWidget>
#include <QtTest>

#include "core/model/model_limits.h"
#include "gui/ui/input/input_field.h"
#include "gui/ui/input/input_grid.h"
#include "input_window_fixture.h"
#include "page_fixture.h"

// What the tests of bad input share: a project that fills every table, and the checks that the
// window came through whole.
namespace tev::gui::test {

inline constexpr int kProjectTab = 0;
inline constexpr int kSectionsTab = 2;
inline constexpr int kTruckTab = 6;
inline constexpr int kTabCount = 7;

// Opens a project with every table in use, shown in the active window: three supports, two
// sections, a hinge, a point load, a distributed load and a series of two trucks with two axles
// each; the weights are included, so that every column shows.
inline void openEveryTable(InputWindowFixture& f) {
  const QByteArray project =
      "\"TEV3.3\"\r\n\"Bridge\"\r\n\"\"\r\n\"\"\r\n3,2,1,1,1,29000,#FALSE#,2,#FALSE#,0\r\n"
      "\"\",0\r\n\"\",60\r\n\"\",120\r\n\"\",60,900,0,0,\"\"\r\n\"\",120,900,0,0,\"\"\r\n"
      "\"\",90\r\n\"\",30,500\r\n\"\",10,20,100\r\n\"HS\",1\r\n"
      "\"T1\",2\r\n0,8000\r\n14,32000\r\n\"T2\",2\r\n0,8000\r\n14,32000\r\n";
  QVERIFY(f.form->openProject(f.writeFile(QStringLiteral("every.dat"), project)));
  QVERIFY(showActive(*f.form));
  f.form->showTab(kSectionsTab);
  f.form->findChild<QCheckBox*>(QStringLiteral("chkIncludeWeight"))->setChecked(true);
  QVERIFY(f.model.includeWeight);
}

// Fails the test, naming `when`, unless the model keeps every limit it has.
inline void checkModelLimits(const BeamModel& model, const QString& when) {
  const std::optional<std::string> violation = modelLimitViolation(model);
  QVERIFY2(!violation, qPrintable(when + QStringLiteral(": ") +
                                  QString::fromStdString(violation.value_or(""))));
}

// Fails the test, naming `when`, unless the window still answers the user: it switches to the
// Supports tab, commits a description typed into the first support's cell and undoes it again.
inline void checkWindowAnswers(InputWindowFixture& f, const QString& when) {
  QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(when));
  QVERIFY2(QApplication::activePopupWidget() == nullptr, qPrintable(when));
  QVERIFY2(showActive(*f.form), qPrintable(when));
  auto* tabs = f.form->findChild<QTabWidget*>(QStringLiteral("tabInput"));
  f.form->showTab(1);
  QVERIFY2(tabs->currentIndex() == 1, qPrintable(when));
  auto* grid = f.form->findChild<InputGrid*>(QStringLiteral("fgrdSupport"));
  QVERIFY2(grid->isVisible(), qPrintable(when));
  // The table taking the focus commits what was being typed anywhere.
  grid->setFocus(Qt::OtherFocusReason);
  grid->setCurrentItemCell(1, 1);
  const std::string before = f.model.supportDesc[1];
  const QString typed =
      before == "answers" ? QStringLiteral("answered") : QStringLiteral("answers");
  QTest::keyClicks(grid, typed.left(1));
  QVERIFY2(grid->isEditing(), qPrintable(when));
  QTest::keyClick(grid->editBox(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(grid->editBox(), typed);
  QTest::keyClick(grid->editBox(), Qt::Key_Return);
  QVERIFY2(f.model.supportDesc[1] == typed.toStdString(), qPrintable(when));
  QTest::keyClick(f.form.get(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY2(f.model.supportDesc[1] == before, qPrintable(when));
  QVERIFY2(grid->cellText(1, 1) == QString::fromStdString(before), qPrintable(when));
}

}  // namespace tev::gui::test
