#include "gui/ui/input/live_results_pane.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QThread>

#include "core/drawing/live_results.h"
#include "core/drawing/run_diagrams.h"
#include "core/engine/analysis_run.h"
#include "gui/common/exact_choice.h"
#include "gui/ui/input/input_field.h"
#include "gui/ui/input/input_grid.h"
#include "gui/ui/results/results_window.h"
#include "gui/widgets/display_list_view.h"
#include "input_window_fixture.h"
#include "ui/input/page_fixture.h"

namespace tev::gui {

namespace {

const QString kThreeSpans = QStringLiteral(TEV_SOURCE_DIR "/examples/three-span-girder-us.dat");

LiveResultsPane* paneOf(const test::InputWindowFixture& f) {
  return f.form->findChild<LiveResultsPane*>(QStringLiteral("dockLiveResults"));
}

QString messageShown(const LiveResultsPane& pane) {
  const auto* message = pane.findChild<QLabel*>(QStringLiteral("lblLiveMessage"));
  return pane.findChild<QStackedWidget*>()->currentWidget() == message ? message->text()
                                                                       : QString();
}

// Types `text` into the inertia cell of section `row` and commits it with Enter.
void typeInertia(test::InputWindowFixture& f, int row, const QString& text) {
  f.form->showTab(InputTab::Sections);
  auto* grid = f.form->findChild<InputGrid*>(QStringLiteral("fgrdSection"));
  grid->setFocus();
  grid->setCurrentItemCell(row, static_cast<int>(SectionColumn::Inertia));
  QTest::keyClicks(grid, text.left(1));
  QTest::keyClicks(grid->editBox(), text.mid(1));
  QTest::keyClick(grid->editBox(), Qt::Key_Return);
}

// The three-span example open and shown, the pane turned on as the user does and its first
// diagrams drawn.
void openWithPaneOn(test::InputWindowFixture& f) {
  QVERIFY(f.form->openProject(kThreeSpans));
  QVERIFY(showActive(*f.form));
  f.trigger("mnuLiveResults");
  QVERIFY(!paneOf(f)->isHidden());
  paneOf(f)->waitForNewest();
}

}  // namespace

class LiveResultsPaneTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void isOffByDefaultAndComputesNothingWhileOff() {
    test::InputWindowFixture f;
    QVERIFY(f.form->openProject(kThreeSpans));
    QVERIFY(showActive(*f.form));
    LiveResultsPane* pane = paneOf(f);
    QVERIFY(pane->isHidden());
    auto* entry = f.form->findChild<QAction*>(QStringLiteral("mnuLiveResults"));
    QVERIFY(!entry->isChecked());
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    typeInertia(f, 3, QStringLiteral("60000"));
    QVERIFY(!pane->isUpdating());
    QVERIFY(pane->shown() == nullptr);
  }

  // The envelopes of the example, the very lists the Results Window draws after a run at the
  // increment its Run dialog proposes; the window grows by the pane.
  void turnedOnItShowsTheEnvelopesOfTheProject() {
    test::InputWindowFixture f;
    QVERIFY(f.form->openProject(kThreeSpans));
    QVERIFY(showActive(*f.form));
    const int narrow = f.form->width();
    f.trigger("mnuLiveResults");
    LiveResultsPane* pane = paneOf(f);
    QVERIFY(pane->isVisible());
    QVERIFY(f.form->width() >= narrow + pane->minimumSizeHint().width());
    QVERIFY(pane->isUpdating());
    const auto* updating = pane->findChild<QLabel*>(QStringLiteral("lblLiveUpdating"));
    QVERIFY(updating->isVisible());
    QVERIFY(updating->text().startsWith(QStringLiteral("Updating...")));
    pane->waitForNewest();
    QVERIFY(!updating->isVisible());
    QCOMPARE(messageShown(*pane), QString());
    QCOMPARE(pane->findChild<QLabel*>(QStringLiteral("lblLiveHeading"))->text(),
             QStringLiteral("Increment 4.333333 feet"));

    RunResults results;
    const float increment = drawing::liveIncrement(f.model, RunSettings{});
    QCOMPARE(runAnalysis(f.model, RunSettings{increment, increment}, results),
             RunStatus::Completed);
    for (std::size_t k = 0; k < drawing::kLiveQuantities.size(); ++k) {
      const DisplayListView* view = pane->diagram(k);
      const QSize size = view->sizeInTwips();
      QCOMPARE(view->displayList(),
               drawing::drawRunDiagram(f.model, results, drawing::kLiveQuantities[k], size.width(),
                                       size.height()));
    }
  }

  void anEditThatFailsValidationShowsTheFirstFailedRule() {
    test::InputWindowFixture f;
    openWithPaneOn(f);
    LiveResultsPane* pane = paneOf(f);
    typeInertia(f, 2, QStringLiteral("0"));
    pane->waitForNewest();
    QCOMPARE(messageShown(*pane),
             QStringLiteral("All values for Moment of Inertia must be greater than zero. "));
    QCOMPARE(pane->findChild<QLabel*>(QStringLiteral("lblLiveHeading"))->text(), QString());
    // Undo brings the project, and with it the diagrams, back.
    f.trigger("menu_undo");
    pane->waitForNewest();
    QCOMPARE(messageShown(*pane), QString());
    QCOMPARE(pane->shown()->model, f.model);
  }

  // A result that an older state of the project gave never shows after a newer edit.
  void twoQuickEditsShowOnlyTheNewest() {
    test::InputWindowFixture f;
    openWithPaneOn(f);
    LiveResultsPane* pane = paneOf(f);
    QSignalSpy updated(pane, &LiveResultsPane::updated);
    typeInertia(f, 3, QStringLiteral("60000"));
    const BeamModel first = f.model;
    // Time for the first computation to end and hand its result over, with no event handled:
    // the result then waits in the queue ahead of the newest and must be dropped.
    QThread::msleep(300);
    typeInertia(f, 3, QStringLiteral("90000"));
    QVERIFY(!(first == f.model));
    pane->waitForNewest();
    QCOMPARE(updated.count(), 1);
    QCOMPARE(pane->shown()->model, f.model);
    QCOMPARE(f.model.sectionInertia[3], 90000.0f);
  }

  // The increment of a run becomes the pane's once the Results Window has closed.
  void aRunsIncrementIsTakenUpAfterTheRun() {
    test::InputWindowFixture f;
    openWithPaneOn(f);
    f.run.graphIncrement = f.run.truckIncrement = 10.0f;
    ResultsWindow* results = f.form->openResults();
    QVERIFY(results != nullptr);
    results->close();
    QVERIFY(f.form->isVisible());
    paneOf(f)->waitForNewest();
    QCOMPARE(paneOf(f)->findChild<QLabel*>(QStringLiteral("lblLiveHeading"))->text(),
             QStringLiteral("Increment 10 feet"));
  }

  // On or off, by the menu or the pane's close button, the choice holds for the next session,
  // apart from the settings file, which stays byte for byte the same.
  void theChoiceIsRememberedApartFromTheSettingsFile() {
    test::InputWindowFixture f;
    storeExactChoice(
        SettingsPlaces{f.settingsDir.path().toStdString(), f.settingsDir.path().toStdString()},
        true);
    QVERIFY(showActive(*f.form));
    f.form->close();
    const QString settingsFile = f.settingsDir.filePath(QStringLiteral("tev33.utl"));
    QFile off(settingsFile);
    QVERIFY(off.open(QIODevice::ReadOnly));
    const QByteArray offBytes = off.readAll();

    f.restart();
    QVERIFY(showActive(*f.form));
    f.trigger("mnuLiveResults");
    f.restart();
    QVERIFY(showActive(*f.form));
    QVERIFY(!paneOf(f)->isHidden());
    QVERIFY(f.form->findChild<QAction*>(QStringLiteral("mnuLiveResults"))->isChecked());
    f.form->close();
    QFile on(settingsFile);
    QVERIFY(on.open(QIODevice::ReadOnly));
    QCOMPARE(on.readAll(), offBytes);

    f.restart();
    QVERIFY(showActive(*f.form));
    f.trigger("mnuLiveResults");
    f.restart();
    QVERIFY(paneOf(f)->isHidden());
    QVERIFY(showActive(*f.form));
    f.trigger("mnuLiveResults");
    paneOf(f)->close();
    f.restart();
    QVERIFY(paneOf(f)->isHidden());
    QVERIFY(storedExactChoice(
        SettingsPlaces{f.settingsDir.path().toStdString(), f.settingsDir.path().toStdString()}));
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::LiveResultsPaneTest)
#include "live_results_pane_test.moc"
