#include "gui/ui/results/influence_view.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <cmath>

#include "core/drawing/diagram_frame.h"
#include "core/drawing/influence_diagram.h"
#include "core/files/project_file.h"
#include "core/influence/row_influence.h"
#include "core/influence/step_check.h"
#include "core/influence/step_check_text.h"
#include "core/results/result_status.h"
#include "core/results/result_tabs.h"
#include "gui/ui/results/result_diagrams_panel.h"
#include "paint/display_list_painter.h"
#include "ui/results/results_window_fixture.h"

namespace tev::gui {

namespace {

// Waits for the check of the row shown; long enough for any machine, it times nothing.
constexpr int kCheckWaitMs = 60000;

// The station of the largest upper moment of a truck run.
int largestMomentRow(const RunResults& results) {
  const Envelope& moments = results.momentUpper;
  int row = 1;
  for (int i = 1; i <= results.numStations; ++i) {
    if (moments.value[i] > moments.value[row]) {
      row = i;
    }
  }
  return row;
}

// The Results Window over `name` with its Influence Line view shown.
struct InfluenceWindow : ResultsWindowFixture {
  std::optional<influence::InfluenceBasis> basis;

  explicit InfluenceWindow(const char* name) : ResultsWindowFixture(example(name)) {
    if (!form.runAnalysis()) {
      qFatal("the run of %s did not complete", name);
    }
    basis = influence::InfluenceBasis::of(model);
    action("mnuInfluenceLine").trigger();
  }
  InfluenceView& view() { return *form.influenceView(); }
  bool viewShown() {
    return form.findChild<QTabWidget*>("tabViews")->currentIndex() ==
           viewIndex(ResultView::InfluenceLine);
  }
  QString valueText() { return label("lblInfluenceValue"); }
  // As the core writes it: the label keeps a per cent sign on the line of its number.
  QString checkText() { return label("lblStepCheck").replace(QChar(0xA0), QLatin1Char(' ')); }
  bool checkArrives() {
    return QTest::qWaitFor([this] { return !view().checkPending(); }, kCheckWaitMs);
  }
  // What the core gives for row `row` of `q` with bound `b`.
  influence::RowInfluence expectedRow(Quantity q, Bound b, int row) {
    return influence::rowInfluence(*basis, form.results(), q, b, row);
  }
  QString expectedCheck(Quantity q, Bound b, int row) {
    const auto checks = influence::checkRow(*basis, form.results(), q, row);
    return QString::fromStdString(influence::rowCheckText(model, form.results(), q, b, row,
                                                          checks[b == Bound::Upper ? 0 : 1]));
  }
};

// The view of a row shows what the core draws and writes for it: the line at the row's place
// with the row's truck, and its value.
void showsTheRow(InfluenceWindow& w, Quantity q, Bound b, int row) {
  const influence::RowInfluence expected = w.expectedRow(q, b, row);
  const auto& shown = w.view().row();
  QVERIFY(shown.has_value());
  QCOMPARE(shown->line.target().quantity, q);
  QCOMPARE(shown->line.target().support, expected.line.target().support);
  QCOMPARE(shown->line.target().at, expected.line.target().at);
  QCOMPARE(shown->truck, expected.truck);
  QCOMPARE(shown->direction, expected.direction);
  QCOMPARE(shown->frontAxlePos, expected.frontAxlePos);
  const drawing::DisplayList& list = w.view().surface()->displayList();
  QVERIFY(list ==
          drawing::drawInfluenceDiagram(w.model, expected.line, influence::viewGrid(w.model),
                                        {expected.truck, expected.direction, expected.frontAxlePos},
                                        list.width, list.height));
  QCOMPARE(w.valueText(),
           QString::fromStdString(influence::rowValueText(w.model, w.form.results(), b, expected)));
}

}  // namespace

class InfluenceViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The largest moment of the example girder: the line of the moment at its station with the
  // governing truck at the row's position and direction; the fixed loads and that truck give
  // the row's bound; the check of the row follows.
  void aBoundRowShowsItsLineTruckValueAndCheck() {
    InfluenceWindow w("three-span-girder-us.dat");
    QVERIFY(w.viewShown());
    QVERIFY(w.action("mnuInfluenceLine").isChecked());
    QCOMPARE(w.valueText(), QString::fromLatin1(influence::kInfluenceViewHint));
    const RunResults& results = w.form.results();
    const int row = largestMomentRow(results);
    QVERIFY(results.momentUpper.truck[row] > 0);
    w.form.showTab(Quantity::Moment, false);
    w.tab(Quantity::Moment).selectRow(row);
    showsTheRow(w, Quantity::Moment, Bound::Upper, row);
    const float bound = results.momentUpper.value[row];
    QVERIFY(std::fabs(w.view().row()->value() - bound) <= 1e-6 * std::fabs(bound));
    QCOMPARE(w.view().row()->frontAxlePos, results.momentUpper.pos[row]);
    QVERIFY(w.checkArrives());
    QCOMPARE(w.checkText(), w.expectedCheck(Quantity::Moment, Bound::Upper, row));
    QVERIFY(w.checkText().startsWith("Sweep-step check: the Upper Bound at "));
  }

  void switchingTheBoundRefreshesTheView() {
    InfluenceWindow w("three-span-girder-us.dat");
    const RunResults& results = w.form.results();
    const int row = largestMomentRow(results);
    w.form.showTab(Quantity::Moment, false);
    w.tab(Quantity::Moment).selectRow(row);
    QVERIFY(w.checkArrives());
    QTest::mouseClick(&w.option(Quantity::Moment, Bound::Lower), Qt::LeftButton);
    showsTheRow(w, Quantity::Moment, Bound::Lower, row);
    const float bound = results.momentLower.value[row];
    QVERIFY(std::fabs(w.view().row()->value() - bound) <= 1e-6 * std::fabs(bound));
    // Both bounds were checked at once: the other one shows without waiting.
    QVERIFY(!w.view().checkPending());
    QCOMPARE(w.checkText(), w.expectedCheck(Quantity::Moment, Bound::Lower, row));
    // The beam diagram follows the bound too.
    const ResultDiagramsPanel::TruckShown lower{
        results.momentLower.truck[row], results.momentLower.dir[row], results.momentLower.pos[row]};
    QVERIFY(w.form.diagrams()->truckShown() == lower);
  }

  void aReactionRowShowsTheLineOfItsSupport() {
    InfluenceWindow w("three-span-girder-us.dat");
    w.form.showTab(Quantity::Reaction, false);
    w.tab(Quantity::Reaction).selectRow(2);
    showsTheRow(w, Quantity::Reaction, Bound::Upper, 2);
    QCOMPARE(w.view().row()->line.target().support, 2);
    const float bound = w.form.results().reactionUpper.value[2];
    QVERIFY(std::fabs(w.view().row()->value() - bound) <= 1e-6 * std::fabs(bound));
    QVERIFY(w.checkArrives());
    QCOMPARE(w.checkText(), w.expectedCheck(Quantity::Reaction, Bound::Upper, 2));
  }

  // A row selected while the check of another is under way: only the newer row's check shows.
  void aNewerRowSupersedesTheCheckUnderWay() {
    InfluenceWindow w("three-span-girder-us.dat");
    w.form.showTab(Quantity::Shear, false);
    QStringList shown;
    connect(&w.view(), &InfluenceView::checkShown, this, [&] { shown << w.checkText(); });
    w.tab(Quantity::Shear).selectRow(3);
    w.tab(Quantity::Shear).selectRow(9);
    QCOMPARE(w.checkText(), QString::fromLatin1(influence::kRowCheckPending));
    QVERIFY(w.checkArrives());
    const QString nine = w.expectedCheck(Quantity::Shear, Bound::Upper, 9);
    QCOMPARE(shown, QStringList{nine});
    // The check of the row left behind may still come in: it is kept, not shown.
    QTest::qWait(0);
    QCOMPARE(w.checkText(), nine);
  }

  // With the diagrams shown the line follows the selection but the check waits for the view.
  void ctrlIShowsTheViewAndItsWaitingCheck() {
    InfluenceWindow w("three-span-girder-us.dat");
    w.form.show();
    QTest::keyClick(&w.form, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(!w.viewShown());
    w.form.showTab(Quantity::Deflection, true);
    w.tab(Quantity::Deflection).selectRow(5);
    showsTheRow(w, Quantity::Deflection, Bound::Lower, 5);
    QVERIFY(w.view().checkPending());
    QTest::keyClick(&w.form, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(w.viewShown());
    QVERIFY(w.checkArrives());
    QCOMPARE(w.checkText(), w.expectedCheck(Quantity::Deflection, Bound::Lower, 5));
  }

  void aStaticRunHasNothingToCheck() {
    InfluenceWindow w("hinged-beam-metric.dat");
    w.form.showTab(Quantity::Moment, false);
    w.tab(Quantity::Moment).selectRow(4);
    showsTheRow(w, Quantity::Moment, Bound::Upper, 4);
    QCOMPARE(w.view().row()->truck, 0);
    QCOMPARE(static_cast<float>(w.view().row()->value()), w.form.results().moment[4]);
    QVERIFY(!w.view().checkPending());
    QCOMPARE(w.checkText(), QString::fromLatin1(influence::kNothingToCheck));
  }

  // A modulus given in the wrong units with a load small enough for the run: the deflection's
  // line is too large to be held, and the view tells so instead of drawing it.
  void aLineTooLargeToHoldIsToldNotDrawn() {
    BeamModel model;
    initNewProject(model);
    const ProjectReadResult read = readProjectData(
        "\"TEV3.3\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n2,1,0,1,0,1E-38,#TRUE#,0,#TRUE#,0\r\n\"\",0\r\n"
        "\"\",10\r\n\"\",10,1,0,0,\"\"\r\n\"\",5,1E-20\r\n",
        model);
    QCOMPARE(read.status, ProjectReadStatus::Loaded);
    ResultsWindowFixture w(model);
    QVERIFY(w.form.runAnalysis());
    w.action("mnuInfluenceLine").trigger();
    w.form.showTab(Quantity::Moment, false);
    w.tab(Quantity::Deflection).selectRow(3);
    QVERIFY(!w.form.influenceView()->row().has_value());
    QVERIFY(w.form.influenceView()->surface()->displayList().items.empty());
    // The first point of the view's fine grid beyond the support names the place.
    QCOMPARE(w.label("lblInfluenceValue"),
             QStringLiteral("The influence line cannot be shown because its deflection for a force "
                            "at 0.0203252 m is too large to be held as a number. The modulus of "
                            "elasticity or a moment of inertia is probably far too small: please "
                            "check that they are given in MPa and mm^4."));
  }

  // Over the line the status reads the line under the pointer; a click moves to the nearest
  // station of the same quantity.
  void hoverReadsTheLineAndAClickPicksTheStation() {
    InfluenceWindow w("three-span-girder-us.dat");
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.form.showTab(Quantity::Moment, false);
    const int row = largestMomentRow(w.form.results());
    w.tab(Quantity::Moment).selectRow(row);
    // The row's check arrives first: its text may take another line and move the diagram.
    QVERIFY(w.checkArrives());
    const QString rowStatus = w.status();
    DisplayListView& surface = *w.view().surface();
    const drawing::DisplayList& list = surface.displayList();
    const drawing::DiagramFrame frame(w.model.beamLength(), list.width, list.height);
    const QTransform toWidget = displayListTransform(list, QRectF(surface.rect()));
    const float target = 0.7f * w.model.beamLength();
    const QPoint at = toWidget.map(QPointF(frame.x(target), frame.axisY())).toPoint();
    hover(surface, at);
    const double distance = frame.distanceAt(surface.toDrawing(QPointF(at)).x());
    const double pixel = frame.distanceAt(surface.toDrawing(QPointF(1.0, 0.0)).x()) -
                         frame.distanceAt(surface.toDrawing(QPointF(0.0, 0.0)).x());
    const auto expected =
        influence::pointerOnLineText(w.model, w.view().row()->line, distance, pixel);
    QVERIFY(expected.has_value());
    QCOMPARE(w.status(), QString::fromStdString(*expected));
    QVERIFY(w.status().startsWith("A force of 1 Kips at "));
    // Beyond the beam's end there is nothing to read: the row's status comes back.
    hover(surface, toWidget.map(QPointF(frame.right() + 50, frame.axisY())).toPoint());
    QCOMPARE(w.status(), rowStatus);

    QTest::mouseClick(&surface, Qt::LeftButton, {}, at);
    const int station = nearestStation(w.form.results(), static_cast<float>(distance));
    QCOMPARE(w.grid(Quantity::Moment).currentRow(), station - 1);
    showsTheRow(w, Quantity::Moment, Bound::Upper, station);
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::InfluenceViewTest)
#include "influence_view_test.moc"
