#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include "gui/ui/input/input_context.h"
#include "scripted_prompter.h"

namespace tev::gui {

// The project, the scripted Prompter and the context that a page under test works on.
struct PageFixture {
  BeamModel model;
  ScriptedPrompter prompter;
  InputContext context{model, prompter};

  PageFixture() { initNewProject(model); }
};

// Shows `widget` in an active window so that focus and keys behave as on the screen.
inline bool showActive(QWidget& widget) {
  widget.show();
  QApplication::setActiveWindow(&widget);
  return QTest::qWaitForWindowActive(&widget);
}

// Chooses `entry` in the next pop-up menu that opens (or closes it when `entry` is empty) and
// records the entries it offered.
inline void answerNextMenu(const QString& entry, QStringList* offered = nullptr) {
  QTimer::singleShot(0, [entry, offered] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (offered) {
        *offered << action->text();
      }
      // An empty entry closes the menu; it must not pick a separator, whose text is empty too.
      if (!entry.isEmpty() && action->text() == entry) {
        chosen = action;
      }
    }
    if (chosen) {
      menu->setActiveAction(chosen);
      QTest::keyClick(menu, Qt::Key_Return);
    } else {
      menu->close();
    }
  });
}

}  // namespace tev::gui
