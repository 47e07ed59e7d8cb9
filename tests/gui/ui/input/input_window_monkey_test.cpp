#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <random>

#include "robustness_fixture.h"

namespace tev::gui {

namespace {

// The seed and the number of events of a run. TEV_MONKEY_SEED and TEV_MONKEY_EVENTS set others,
// to replay a failure or to explore further.
unsigned monkeySeed() {
  bool ok = false;
  const unsigned seed = qEnvironmentVariable("TEV_MONKEY_SEED").toUInt(&ok);
  return ok ? seed : 20240611u;
}

int monkeyEvents() {
  const int events = qEnvironmentVariableIntValue("TEV_MONKEY_EVENTS");
  return events > 0 ? events : 3000;
}

// Window commands the monkey may give. Exit, the recent files, Tolva and help stay out: they end
// the window, open files or start other programs. File dialogs and save questions are answered
// with Cancel (the scripted Prompter's empty answer), the increment dialog of Run too.
const char* const kCommands[] = {"menu_new",  "menu_open", "menu_save",        "menu_saveas",
                                 "menu_undo", "menu_redo", "mnuEnglish",       "mnuMetric",
                                 "mnuRun",    "mnuAbout",  "mnuReactionError", "mnuTolvaLocation"};

// What the clipboard holds when the monkey pastes: numbers at the edges of single precision,
// relative distances beyond it, line breaks, quotes and a long run of digits.
const QString kPastes[] = {QStringLiteral("3.4e38"),        QStringLiteral("-3.4e38"),
                           QStringLiteral("1e-45"),         QStringLiteral("r+3e38"),
                           QStringLiteral("R-1e38"),        QStringLiteral("1e39"),
                           QStringLiteral("12\r\n34"),      QStringLiteral("\"6\" deck\""),
                           QString(2000, QLatin1Char('9')), QStringLiteral(" 7 ")};

const Qt::Key kEditKeys[] = {Qt::Key_Return,  Qt::Key_Enter,  Qt::Key_Escape,    Qt::Key_Tab,
                             Qt::Key_Backtab, Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left,
                             Qt::Key_Right,   Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F2,
                             Qt::Key_Menu,    Qt::Key_Home,   Qt::Key_End,       Qt::Key_PageDown};

// Random clicks, keys and commands over the Input Window, one at a time, and whatever they open
// answered as a user in a hurry would: a row menu gets one of its row commands or goes away, any
// other pop-up goes away, a dialog is confirmed or cancelled (the increment dialog always
// cancelled, so that no run starts).
class Monkey : public QObject {
 public:
  Monkey(test::InputWindowFixture& f, unsigned seed) : f_(f), random_(seed) {
    f_.prompter.otherDialogs = [this](QDialog& dialog) { answerDialog(dialog); };
    // Menus open in a loop of their own, inside the event that opened them.
    connect(&answerer_, &QTimer::timeout, this, &Monkey::answerMenu);
    answerer_.start(0);
  }
  ~Monkey() override { f_.prompter.otherDialogs = nullptr; }

  void act() {
    // The offscreen platform gives no window back its activation when a dialog closes; a window
    // manager would.
    if (QApplication::activeWindow() != f_.form.get()) {
      QApplication::setActiveWindow(f_.form.get());
    }
    const int kind = pick(100);
    if (kind < 30) {
      click(Qt::LeftButton, false);
    } else if (kind < 38) {
      click(Qt::LeftButton, true);
    } else if (kind < 46) {
      click(Qt::RightButton, false);
    } else if (kind < 50) {
      const auto [target, at] = randomPlace();
      QTest::mouseMove(target, at);
    } else if (kind < 97) {
      press();
    } else {
      f_.trigger(kCommands[pick(std::size(kCommands))]);
    }
  }

 private:
  int pick(std::size_t count) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
  }

  // A widget of the window under a random point of its central area, or of the cells of a table
  // in sight (`onTable`), and the point in it.
  std::pair<QWidget*, QPoint> randomPlace(bool onTable = false) {
    QWidget* area = f_.form->centralWidget();
    if (onTable) {
      QList<InputGrid*> tables = f_.form->findChildren<InputGrid*>();
      tables.removeIf([](const InputGrid* table) { return !table->isVisible(); });
      if (!tables.isEmpty()) {
        area = tables.at(pick(static_cast<std::size_t>(tables.size())))->viewport();
      }
    }
    const QPoint at(pick(static_cast<std::size_t>(area->width())),
                    pick(static_cast<std::size_t>(area->height())));
    QWidget* target = area->childAt(at);
    if (target == nullptr) {
      target = area;
    }
    return {target, target->mapFrom(area, at)};
  }

  // Clicks land on the tables' cells as often as anywhere else: the row menu and the cell edits
  // are there.
  void click(Qt::MouseButton button, bool twice) {
    const auto [target, at] = randomPlace(pick(2) == 0);
    if (twice) {
      QTest::mouseDClick(target, button, {}, at);
    } else {
      QTest::mouseClick(target, button, {}, at);
    }
  }

  void press() {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != f_.form.get()) {
      target = f_.form.get();
    }
    const int kind = pick(12);
    if (kind < 4) {
      QTest::keyClick(target, static_cast<char>(' ' + pick(95)));
    } else if (kind < 6) {
      QTest::keyClick(target, static_cast<char>('0' + pick(10)));
    } else if (kind < 9) {
      QTest::keyClick(target, kEditKeys[pick(std::size(kEditKeys))]);
    } else if (kind < 10) {
      QTest::keyClick(target, pick(2) == 0 ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    } else if (kind < 11) {
      QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    } else {
      QApplication::clipboard()->setText(kPastes[pick(std::size(kPastes))]);
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
  }

  void answerMenu() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      auto* menu = qobject_cast<QMenu*>(popup);
      // Add Row, Insert Row and Delete Row come first.
      if (menu && menu->objectName() == QStringLiteral("rowMenu") && pick(4) != 0) {
        menu->setActiveAction(menu->actions().at(pick(3)));
        QTest::keyClick(menu, Qt::Key_Return);
      } else {
        popup->close();
      }
    }
  }

  // A dialog left open is cancelled by the prompter.
  void answerDialog(QDialog& dialog) {
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    if (ok && dialog.objectName() != QStringLiteral("frmIncrement") && pick(2) == 0) {
      ok->click();
    }
  }

  test::InputWindowFixture& f_;
  std::mt19937 random_;
  QTimer answerer_;
};

}  // namespace

class InputWindowMonkeyTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void randomClicksAndKeysLeaveTheWindowWhole() {
    constexpr int kEventsPerCheck = 250;
    const int events = monkeyEvents();
    const unsigned seed = monkeySeed();
    // Printed first, so that even a crash names the seed that led to it.
    qInfo("seed %u, %d events", seed, events);
    test::InputWindowFixture f;
    test::openEveryTable(f);
    Monkey monkey(f, seed);
    for (int event = 1; event <= events; ++event) {
      // Every tab gets its share, whatever the clicks on the tab strip do.
      if (event % 50 == 1) {
        f.form->showTab(static_cast<InputTab>((event / 50) % kInputTabCount));
      }
      monkey.act();
      if (event % kEventsPerCheck == 0 || event == events) {
        const QString when = QStringLiteral("seed %1, event %2").arg(seed).arg(event);
        test::checkModelLimits(f.model, when);
        test::checkWindowAnswers(f, when);
        if (QTest::currentTestFailed()) {
          return;
        }
      }
    }
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::InputWindowMonkeyTest)
#include "input_window_monkey_test.moc"
