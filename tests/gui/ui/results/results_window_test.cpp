/*
 * Drives the Results Window through a ResultsWindowFixture and compares what it shows with what
 * the core computes and writes: tables after static, truck and live-load runs, Escape stopping a
 * run, runs that end without results, the Reaction Error and Initial Matrix dialogs, the reaction
 * warning, selecting and hovering on the diagrams, copying, export, print preview, Diagram Options
 * and closing. Each test builds a fresh window over an example project and calls runAnalysis
 * before reading widgets by their object names. Dialogs the window opens are handled by functions
 * queued on the prompter's dialogActs, which receive the dialog, while messages and save paths
 * pass through the same prompter and are checked afterwards.
 */
#include "gui/ui/results/results_window.h"

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "core/drawing/diagram_frame.h"
#include "core/engine/analysis_run.h"
#include "core/engine/reaction_error.h"
#include "core/engine/stations.h"
#include "core/influence/live_load_run.h"
#include "core/influence/step_check_text.h"
#include "core/model/live_load_presets.h"
#include "core/output/results_export.h"
#include "core/results/result_status.h"
#include "core/results/result_tables.h"
#include "core/results/result_tabs.h"
#include "core/results/results_window_texts.h"
#include "gui/ui/results/grid_dialog.h"
#include "gui/ui/results/result_diagrams_panel.h"
#include "gui/widgets/display_list_view.h"
#include "paint/display_list_painter.h"
#include "ui/results/results_window_fixture.h"

// Registers Direction with Qt's meta-type system, so that values of it can be held in a QVariant,
// as signal arguments carried by Qt must be.
Q_DECLARE_METATYPE(tev::Direction)

namespace tev::gui {

namespace {

// The cells of a grid, heading row first, as the core writes a table.
ResultTable shownTable(const QTableWidget& grid) {
  // Rebuilds a ResultTable from the grid so that it compares with the core's tables as whole rows
  // and heading; every header and cell must hold an item, since item() gives null for an empty
  // cell.
  ResultTable table;
  for (int c = 0; c < grid.columnCount(); ++c) {
    table.heading.push_back(grid.horizontalHeaderItem(c)->text().toStdString());
  }
  for (int r = 0; r < grid.rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.columnCount(); ++c) {
      row.push_back(grid.item(r, c)->text().toStdString());
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace

class ResultsWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void staticRunFillsTheTablesAsTheCoreWritesThem() {
    ResultsWindowFixture w(example("hinged-beam-metric.dat"));
    QVERIFY(w.form.runAnalysis());
    const RunResults expected = engineResults(w.model);
    // The window's run must give exactly the results of a direct engine run at the default
    // increment.
    QCOMPARE(w.form.results(), expected);
    QCOMPARE(w.form.windowTitle(),
             QStringLiteral("TEV3.3 - Results Window.         File Name = /projects/a.dat"));
    for (const Quantity q : kQuantities) {
      QVERIFY(shownTable(w.grid(q)).rows == staticResultTable(q, w.model, expected).rows);
      QVERIFY(shownTable(w.grid(q)).heading == staticResultTable(q, w.model, expected).heading);
      // A run without trucks has no bounds, so both bound options stay hidden on every tab.
      QVERIFY(w.option(q, Bound::Upper).isHidden());
      QVERIFY(w.option(q, Bound::Lower).isHidden());
    }
    // After the run the Reaction tab is the one in front.
    QCOMPARE(w.form.findChild<QTabWidget*>("tabResults")->currentIndex(),
             resultTabIndex(Quantity::Reaction));
    // Diagram Options and Initial Matrix are offered after a static run; the truck run test below
    // checks they are turned off when trucks run.
    QVERIFY(w.action("mnuDiagramOptions").isEnabled());
    QVERIFY(w.action("mnuInitialMatrix").isEnabled());
    // After a run without trucks the Escape text stays in the status line.
    QCOMPARE(w.status(), QString::fromLatin1(kRunStatusText));
    QVERIFY(w.prompter.messages.isEmpty());
  }

  void truckRunSelectsTheBoundsAndSwitchingRefillsTheTables() {
    ResultsWindowFixture w(example("three-span-girder-us.dat"));
    QVERIFY(w.form.runAnalysis());
    const RunResults expected = engineResults(w.model);
    QCOMPARE(w.form.results(), expected);
    for (const Quantity q : kQuantities) {
      // Each quantity opens on its initial bound; clicking the other option must refill rows and
      // heading from that bound's table, and clicking back must restore the first table.
      const Bound first = initialBound(q);
      const Bound other = first == Bound::Upper ? Bound::Lower : Bound::Upper;
      QVERIFY(!w.option(q, Bound::Upper).isHidden());
      QVERIFY(!w.option(q, Bound::Lower).isHidden());
      QVERIFY(w.option(q, first).isChecked());
      const ResultTable firstTable = boundResultTable(q, first, w.model, expected);
      QVERIFY(shownTable(w.grid(q)).rows == firstTable.rows);
      QTest::mouseClick(&w.option(q, other), Qt::LeftButton);
      QVERIFY(shownTable(w.grid(q)).rows == boundResultTable(q, other, w.model, expected).rows);
      QVERIFY(shownTable(w.grid(q)).heading ==
              boundResultTable(q, other, w.model, expected).heading);
      QTest::mouseClick(&w.option(q, first), Qt::LeftButton);
      QVERIFY(shownTable(w.grid(q)).rows == firstTable.rows);
    }
    // With trucks, Diagram Options and Initial Matrix are disabled while Reaction Error stays
    // enabled, and the status line is empty.
    QVERIFY(!w.action("mnuDiagramOptions").isEnabled());
    QVERIFY(!w.action("mnuInitialMatrix").isEnabled());
    QVERIFY(w.action("mnuReactionError").isEnabled());
    QCOMPARE(w.status(), QString());
  }

  // A project with a live-load model runs its combinations, and the tables show the core's bounds
  // with the combination that governs them.
  void liveLoadRunShowsTheBoundsOfItsCombinations() {
    BeamModel model = example("three-span-girder-us.dat");
    // The HL93 preset adds a live-load model, so the window must run the stepped analysis rather
    // than the plain engine run, and the expected results come from that.
    applyLiveLoadPreset(model, LiveLoadPreset::Hl93);
    ResultsWindowFixture w(model);
    QVERIFY(w.form.runAnalysis());
    RunResults expected;
    QCOMPARE(influence::runSteppedAnalysis(w.model, defaultRun(w.model), expected),
             RunStatus::Completed);
    QCOMPARE(w.form.results(), expected);
    const std::vector<int16_t>& governing = expected.momentUpper.combination;
    // At least one station's upper moment must name a governing combination above zero, showing
    // the combinations were used.
    QVERIFY(std::any_of(governing.begin(), governing.end(), [](int16_t c) { return c > 0; }));
    for (const Quantity q : kQuantities) {
      const ResultTable table = boundResultTable(q, initialBound(q), w.model, expected);
      QVERIFY(shownTable(w.grid(q)).heading == table.heading);
      QVERIFY(shownTable(w.grid(q)).rows == table.rows);
    }
    QVERIFY(w.prompter.messages.isEmpty());
  }

  // Escape stops the run wherever the keyboard focus is: here it is pressed in a field of
  // another window, which the run's application-wide catch must see.
  void escapeStopsTheRunWhereverTheFocusIs() {
    QWidget other;
    // The field is owned by the other window, which deletes it.
    auto* field = new QLineEdit(&other);
    other.show();
    ResultsWindowFixture w(example("three-span-girder-us.dat"));
    // Paced animation makes the run emit frameShown for each frame, which is where the Escape is
    // sent from.
    w.form.setPacedAnimation(true);
    int frames = 0;
    connect(&w.form, &ResultsWindow::frameShown, this, [&] {
      if (++frames == 5) {
        QTest::keyClick(field, Qt::Key_Escape);
      }
    });
    // A stopped run returns false and leaves the results empty.
    QVERIFY(!w.form.runAnalysis());
    QCOMPARE(frames, 5);
    QCOMPARE(w.form.results(), RunResults{});
    // The Escape reached the run's catch and typed nothing into the field.
    QVERIFY(field->text().isEmpty());
  }

  // Escape in the middle of truck 2's leftward sweep, with earlier sweeps already done, must still
  // discard every result.
  void escapeDuringTheSecondTrucksSweepKeepsNothing() {
    ResultsWindowFixture w(example("three-span-girder-us.dat"));
    w.form.setPacedAnimation(true);
    QSignalSpy closed(&w.form, &ResultsWindow::closed);
    auto* tabs = w.form.findChild<QTabWidget*>("tabResults");
    int framesOfTruck2 = 0;
    // Frames of other trucks or directions are ignored; only truck 2 going left counts.
    connect(&w.form, &ResultsWindow::frameShown, this, [&](int truck, Direction direction) {
      if (truck != 2 || direction != Direction::Left) {
        return;
      }
      ++framesOfTruck2;
      if (framesOfTruck2 == 3) {
        // Nothing but Escape gets through while the run goes on.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(resultTabIndex(Quantity::Moment)).center());
        // The tab click, the arrow key and the close request all happen during the run; the
        // Reaction tab staying current and close() returning false show that they were blocked.
        QTest::keyClick(tabs, Qt::Key_Right);
        QVERIFY(!w.form.close());
        QCOMPARE(tabs->currentIndex(), resultTabIndex(Quantity::Reaction));
      }
      if (framesOfTruck2 == 5) {
        QTest::keyClick(&w.form, Qt::Key_Escape);
      }
    });
    QVERIFY(!w.form.runAnalysis());
    // The run stopped on the fifth frame of the sweep, closed the window once without a message,
    // and kept nothing.
    QCOMPARE(framesOfTruck2, 5);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w.form.isVisible());
    QCOMPARE(w.form.results(), RunResults{});
    QVERIFY(w.prompter.messages.isEmpty());
  }

  void aRunThatEndsWithoutResultsIsExplainedAndClosesTheWindow() {
    // Each case spoils the model, the run settings or both, and says how to recognise the one
    // message the window must show.
    struct Case {
      const char* what;
      const char* example;
      void (*spoilModel)(BeamModel&);
      void (*spoilRun)(ResultsWindowFixture&);
      bool (*explains)(const QString& message, const ResultsWindowFixture&);
      // Set for a run refused before it began: then the results must equal an empty RunResults,
      // not merely have no stations.
      bool refusedBeforeItBegan;  // then not even the model's stations are kept
    };
    const Case cases[] = {
        {"a singular system", "simple-span-metric.dat",
         [](BeamModel& m) {
           // A hinge in a two-support beam leaves it a mechanism.
           m.numHinges = 1;
           // One hinge at mid-span between only two supports turns the beam into a mechanism.
           m.hingeDist[1] = m.beamLength() / 2;
         },
         [](ResultsWindowFixture&) {},
         [](const QString& message, const ResultsWindowFixture&) {
           // The singular case must show the core's fixed message word for word.
           return message == QString::fromLatin1(kSingularSystemMessage);
         },
         false},
        {"a result too large to hold", "three-span-girder-us.dat",
         [](BeamModel& m) { m.modulusE = 1e-45f; },  // typed in the wrong units
         [](ResultsWindowFixture&) {},
         [](const QString& message, const ResultsWindowFixture&) {
           // The tiny modulus makes a deflection too large to hold; the message must name the
           // deflection and the units to check.
           return message.startsWith(
                      QStringLiteral("The analysis was stopped because the deflection at ")) &&
                  message.contains(QStringLiteral("ksi and inch^4"));
         },
         false},
        {"a refused run", "three-span-girder-us.dat", [](BeamModel&) {},
         [](ResultsWindowFixture& w) {
           // Half the minimum increment is below what the run accepts, so the run is refused.
           w.runSettings.truckIncrement = minimumIncrement(w.model) / 2;
         },
         [](const QString& message, const ResultsWindowFixture& w) {
           // The message must be exactly the refusal the core gives for these settings.
           const auto refusal = runRefusal(w.model, w.runSettings);
           return refusal.has_value() && message == QString::fromStdString(refusal->message);
         },
         true},
    };
    // Each case gets its own model and window, and for each one the run must fail, show exactly
    // one message, close the window once and keep no stations.
    for (const Case& c : cases) {
      BeamModel model = example(c.example);
      c.spoilModel(model);
      ResultsWindowFixture w(model);
      c.spoilRun(w);
      QSignalSpy closed(&w.form, &ResultsWindow::closed);
      QVERIFY2(!w.form.runAnalysis(), c.what);
      QVERIFY2(w.prompter.messages.size() == 1, c.what);
      QVERIFY2(c.explains(w.prompter.messages[0], w), qPrintable(w.prompter.messages[0]));
      QVERIFY2(closed.count() == 1, c.what);
      QVERIFY2(w.form.results().numStations == 0, c.what);
      QVERIFY2(!c.refusedBeforeItBegan || w.form.results() == RunResults{}, c.what);
    }
  }

  // Runs both a static and a truck example, since the dialog's heading depends on whether there
  // are trucks.
  void reactionErrorGridHasARowPerUnknown() {
    for (const char* name : {"hinged-beam-metric.dat", "three-span-girder-us.dat"}) {
      ResultsWindowFixture w(example(name));
      QVERIFY(w.form.runAnalysis());
      int rows = 0;
      QString heading;
      // The queued function runs on the dialog the action opens and copies the row count and the
      // heading cell out through the captured references.
      w.prompter.dialogActs.enqueue([&](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Reaction Error"));
        const auto* grid = dialog.findChild<QTableWidget*>("grid");
        rows = grid->rowCount();
        heading = grid->item(0, 1)->text();
      });
      w.action("mnuReactionError").trigger();
      // The expected row count is the number of supports plus 2, plus the number of hinges, plus
      // 1.
      QCOMPARE(rows, w.model.numSupports + 2 + w.model.numHinges + 1);
      QCOMPARE(heading,
               w.model.numTrucks > 0 ? QStringLiteral("Maximum Error") : QStringLiteral("Error"));
    }
  }

  // The Initial Matrix dialog must show the core's grid cell by cell, rows in order.
  void initialMatrixWindowShowsTheCoresGrid() {
    ResultsWindowFixture w(example("hinged-beam-metric.dat"));
    QVERIFY(w.form.runAnalysis());
    const TextGrid expected = initialMatrixGrid(w.model, w.form.results());
    TextGrid shown;
    w.prompter.dialogActs.enqueue([&](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Initial Matrix"));
      const auto* grid = dialog.findChild<QTableWidget*>("grid");
      for (int r = 0; r < grid->rowCount(); ++r) {
        shown.emplace_back();
        for (int c = 0; c < grid->columnCount(); ++c) {
          shown.back().push_back(grid->item(r, c)->text().toStdString());
        }
      }
    });
    w.action("mnuInitialMatrix").trigger();
    QVERIFY(shown == expected);
  }

  // The watch value is set either to the largest float below the largest error or to the error
  // itself: the warning appears only in the first case, so a warning is given only when the error
  // is strictly greater than the watch value.
  void warningWhenTheLargestErrorExceedsTheWatchValue() {
    const BeamModel model = example("hinged-beam-metric.dat");
    const auto largest = static_cast<float>(largestReactionError(engineResults(model)));
    QVERIFY(largest > 0.0f);
    for (const bool below : {true, false}) {
      ResultsWindowFixture w(model);
      w.settings.showReactionWarning = true;
      w.settings.reactionErrorWatch = below ? std::nextafter(largest, 0.0f) : largest;
      QVERIFY(w.form.runAnalysis());
      QCOMPARE(w.prompter.messages.size(), below ? 1 : 0);
      if (below) {
        QVERIFY(w.prompter.messages.front().startsWith("WARNING! - The calculated maximum"));
      }
    }
  }

  // Finds the station with the largest upper moment, the same search as in the Influence Line
  // tests, and requires it to be governed by a truck.
  void selectingABoundRowShowsItsGoverningTruck() {
    ResultsWindowFixture w(example("three-span-girder-us.dat"));
    QVERIFY(w.form.runAnalysis());
    const RunResults& results = w.form.results();
    // The station of the largest upper moment comes from a truck.
    const Envelope& moments = results.momentUpper;
    int row = 1;
    for (int i = 1; i <= results.numStations; ++i) {
      if (moments.value[i] > moments.value[row]) {
        row = i;
      }
    }
    QVERIFY(moments.truck[row] > 0);
    w.form.showTab(Quantity::Moment, false);
    w.tab(Quantity::Moment).selectRow(row);
    const ResultDiagramsPanel::TruckShown shown{moments.truck[row], moments.dir[row],
                                                moments.pos[row]};
    // Selecting the row must put that station's governing truck, direction and position on the
    // diagrams, mark the station's distance and write the row's status.
    QVERIFY(w.form.diagrams()->truckShown() == shown);
    QCOMPARE(w.form.diagrams()->markedStation(), results.stationDist[row]);
    QCOMPARE(w.status(), QString::fromStdString(boundRowStatus(Quantity::Moment, Bound::Upper, row,
                                                               w.model, results)));
    // Switching the bound keeps the row and shows the truck of the other bound there.
    QTest::mouseClick(&w.option(Quantity::Moment, Bound::Lower), Qt::LeftButton);
    const Envelope& lower = results.momentLower;
    // After switching to the lower bound, both the same row and the next one must show the lower
    // bound's truck and status.
    for (const int r : {row, row + 1}) {
      w.tab(Quantity::Moment).selectRow(r);
      const ResultDiagramsPanel::TruckShown lowerShown{lower.truck[r], lower.dir[r], lower.pos[r]};
      QVERIFY(w.form.diagrams()->truckShown() == lowerShown);
      QCOMPARE(w.status(), QString::fromStdString(boundRowStatus(Quantity::Moment, Bound::Lower, r,
                                                                 w.model, results)));
    }
  }

  void hoverReadsTheStationAndAClickSelectsIt() {
    ResultsWindowFixture w(example("three-span-girder-us.dat"));
    QVERIFY(w.form.runAnalysis());
    const RunResults& results = w.form.results();
    DisplayListView& moment = *w.form.diagrams()->surface(ResultDiagramsPanel::Surface::Moment);
    // Picks a station a third of the way along the station list.
    const int station = results.numStations / 3;
    // The point of the surface where the station stands on the axis.
    const drawing::DisplayList& list = moment.displayList();
    const drawing::DiagramFrame frame(results.beamLength, list.width, list.height);
    // Maps the station's place on the diagram's axis from drawing coordinates to widget pixels, so
    // the hover and click land on it.
    const QPoint at = displayListTransform(list, QRectF(moment.rect()))
                          .map(QPointF(frame.x(results.stationDist[station]), frame.axisY()))
                          .toPoint();
    hover(moment, at);
    QCOMPARE(w.status(),
             QString::fromStdString(stationStatus(Quantity::Moment, station, w.model, results)));

    // Clicking selects the Moment tab and the station's row; grid rows count from 0 and stations
    // from 1, so station s is row s - 1.
    QTest::mouseClick(&moment, Qt::LeftButton, {}, at);
    QCOMPARE(w.form.findChild<QTabWidget*>("tabResults")->currentIndex(),
             resultTabIndex(Quantity::Moment));
    QCOMPARE(w.grid(Quantity::Moment).currentRow(), station - 1);
    const Envelope& upper = results.momentUpper;
    const ResultDiagramsPanel::TruckShown shown{upper.truck[station], upper.dir[station],
                                                upper.pos[station]};
    // A click on the diagram shows the upper bound's truck for the station.
    QVERIFY(w.form.diagrams()->truckShown() == shown);
    QCOMPARE(w.form.diagrams()->markedStation(), results.stationDist[station]);
  }

  void ctrlCCopiesTheSelectedRowsWithTheHeading() {
    ResultsWindowFixture w(example("simple-span-metric.dat"));
    QVERIFY(w.form.runAnalysis());
    w.form.show();
    w.form.showTab(Quantity::Shear, false);
    QTableWidget& grid = w.grid(Quantity::Shear);
    grid.setFocus();
    // Grid row 1 is selected; the core's text counts rows one above the grid, so this row is
    // passed as 2.
    grid.selectRow(1);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    const ResultTable table = staticResultTable(Quantity::Shear, w.model, w.form.results());
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromStdString(tabSeparatedText(table, {2})));
    // Without a selection, from anywhere on the tab: the whole table.
    grid.clearSelection();
    w.tab(Quantity::Shear).setFocus();
    QTest::keyClick(&w.tab(Quantity::Shear), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(tabSeparatedText(table)));
  }

  void exportWritesTheFileOrSaysWhyNot() {
    QTemporaryDir dir;
    ResultsWindowFixture w(example("simple-span-metric.dat"));
    QVERIFY(w.form.runAnalysis());
    const QString path = dir.filePath("results.csv");
    const QString missing = dir.filePath("no such folder/results.csv");
    // Two save paths are queued, one for each export: the first can be written, the second lies in
    // a folder that does not exist.
    w.prompter.savePaths << path << missing;
    w.action("mnuExportResults").trigger();
    QCOMPARE(w.prompter.filters, QStringList{"Truck Data Files (*.csv)|*.csv|All Files (*.*)|*.*"});
    QCOMPARE(w.prompter.extensions, QStringList{"csv"});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The head names the time of the export; from "INPUT" on it is the core's export.
    const std::string composed =
        composeResultsExport(w.model, w.form.results(), {"/projects/a.dat", "", ""});
    // The comparison starts at "INPUT"; whatever the written file holds before that is not
    // checked.
    const QByteArray fromInput =
        QByteArray::fromStdString(composed.substr(composed.find("\"INPUT\"")));
    QVERIFY(bytes.endsWith(fromInput));
    QVERIFY(w.prompter.messages.isEmpty());

    // The second export must show one message naming the path it could not write.
    w.action("mnuExportResults").trigger();
    QCOMPARE(w.prompter.messages.size(), 1);
    QVERIFY(w.prompter.messages.front().contains(missing));
  }

  void printPreviewShowsTheReportOfTheRun() {
    ResultsWindowFixture w(example("three-span-girder-us.dat"));
    QVERIFY(w.form.runAnalysis());
    w.action("mnuPrintPreview").trigger();
    // The prompter records the object name of each dialog it is asked to show.
    QCOMPARE(w.prompter.dialogs, QStringList{QStringLiteral("print_preview")});
  }

  void diagramOptionsRecomputeAtTheNewIncrement() {
    ResultsWindowFixture w(example("simple-span-metric.dat"));
    QVERIFY(w.form.runAnalysis());
    const float smallest = minimumIncrement(w.model);
    w.prompter.dialogActs.enqueue([&](QDialog& dialog) {
      QCOMPARE(dialog.objectName(), QStringLiteral("diagramoptionform"));
      auto* entry = dialog.findChild<QLineEdit*>("txtIncrement");
      // Half the minimum increment is rejected: the dialog stays open, shows one message and
      // clears the field, and only the second entry of 2.5 is accepted.
      entry->setText(QString::number(static_cast<double>(smallest) / 2));
      dialog.accept();
      QCOMPARE(w.prompter.messages.size(), 1);
      QVERIFY(entry->text().isEmpty());
      QVERIFY(dialog.isVisible());
      entry->setText(QStringLiteral("2.5"));
      dialog.accept();
    });
    w.action("mnuDiagramOptions").trigger();
    // The new increment is stored in the run settings, and the results equal a fresh engine run
    // with its static stations evaluated again at 2.5.
    QCOMPARE(w.runSettings.graphIncrement, 2.5f);
    RunResults expected = engineResults(w.model);
    evaluateStaticStations(w.model, 2.5f, expected);
    QCOMPARE(w.form.results(), expected);
    QVERIFY(shownTable(w.grid(Quantity::Moment)).rows ==
            staticResultTable(Quantity::Moment, w.model, expected).rows);
  }

  // After Diagram Options no row is selected, and the Influence Line view shows none either, also
  // when the table takes the focus again (which makes its first cell current).
  void theInfluenceViewFollowsTheSelectionAfterDiagramOptions() {
    ResultsWindowFixture w(example("simple-span-metric.dat"));
    QVERIFY(w.form.runAnalysis());
    w.form.showTab(Quantity::Shear, false);
    // Selecting a row first puts something other than the hint in the value label, so the later
    // checks show the view was cleared.
    w.form.selectRow(3);
    auto* value = w.form.findChild<QLabel*>("lblInfluenceValue");
    QVERIFY(value->text() != QString::fromLatin1(influence::kInfluenceViewHint));
    w.prompter.dialogActs.enqueue([&](QDialog& dialog) {
      dialog.findChild<QLineEdit*>("txtIncrement")->setText(QStringLiteral("2.5"));
      dialog.accept();
    });
    w.action("mnuDiagramOptions").trigger();
    QTableWidget& grid = w.grid(Quantity::Shear);
    // After Diagram Options no row is selected and the view shows its hint.
    QVERIFY(grid.selectionModel()->selectedRows().isEmpty());
    QCOMPARE(value->text(), QString::fromLatin1(influence::kInfluenceViewHint));
    QApplication::setActiveWindow(&w.form);
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    // Giving the grid the focus makes its first cell current, yet the hint must stay.
    grid.setFocus(Qt::TabFocusReason);
    QCOMPARE(value->text(), QString::fromLatin1(influence::kInfluenceViewHint));
    // A row the user selects shows again.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(1, 0)).center());
    // A click on a row must show that row in the view again.
    QVERIFY(value->text() != QString::fromLatin1(influence::kInfluenceViewHint));
  }

  void closingStoresThePlacementAndSaysSo() {
    ResultsWindowFixture w(example("simple-span-metric.dat"));
    w.settings.windowPlacement.resultsLeft = 1500;
    w.settings.windowPlacement.resultsTop = 750;
    QVERIFY(w.form.runAnalysis());
    QSignalSpy closed(&w.form, &ResultsWindow::closed);
    // Moves the window 20 pixels right and 10 down from where it opened.
    w.form.move(w.form.pos() + QPoint(20, 10));
    w.action("mnuReturn").trigger();
    QCOMPARE(closed.count(), 1);
    // At 96 DPI one pixel is 1440 / 96 = 15 twips, so the stored left grows by 20 * 15 = 300 and
    // the top by 10 * 15 = 150.
    QCOMPARE(w.settings.windowPlacement.resultsLeft, 1500 + 20 * 15);
    QCOMPARE(w.settings.windowPlacement.resultsTop, 750 + 10 * 15);
  }
};

}  // namespace tev::gui

// Generates the main function that runs every private slot of ResultsWindowTest as a test.
QTEST_MAIN(tev::gui::ResultsWindowTest)
#include "results_window_test.moc"
