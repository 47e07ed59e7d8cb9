/*
 * Builds four DisplayListView surfaces in a two-by-two grid and gives each a builder closure that
 * draws its diagram at whatever size the view asks for. showFrame installs builders over a shared
 * copy of one animation frame. showResults, showTruck and markStation first change the truck or
 * marker state and then call buildFromResults, whose closures read model_, results_, truckShown_
 * and marked_ at the moment they draw. Pointer moves and clicks become distances along the beam
 * through a DiagramFrame sized like the view's current display list, and are re-emitted with the
 * surface they came from.
 */
#include "gui/ui/results/result_diagrams_panel.h"

#include <QGridLayout>
#include <memory>

#include "core/drawing/diagram_frame.h"
#include "core/drawing/result_diagrams.h"
#include "core/drawing/run_diagrams.h"

namespace tev::gui {

namespace {

// Listed in the order of the Surface enum (Beam, Shear, Moment, Deflection), because index s is
// used both for the object name and as the Surface value.
constexpr std::array<const char*, 4> kNames{"vsdrawBeam", "vsdrawShear", "vsdrawMoment",
                                            "vsdrawDeflection"};
// Curve c is drawn on views_[c + 1]: the beam surface at index 0 is skipped, so Shear goes to 1,
// Moment to 2 and Deflection to 3.
constexpr std::array<Quantity, 3> kCurves{Quantity::Shear, Quantity::Moment, Quantity::Deflection};

// The smallest surface on which a diagram still reads.
constexpr QSize kLeastSize(200, 110);

}  // namespace

ResultDiagramsPanel::ResultDiagramsPanel(const BeamModel& model, const RunResults& results,
                                         QWidget* parent)
    : QWidget(parent), model_(model), results_(results) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  // s / 2 and s % 2 place the surfaces row by row: 0 at (0,0) beam, 1 at (0,1) shear, 2 at (1,0)
  // moment, 3 at (1,1) deflection.
  for (std::size_t s = 0; s < views_.size(); ++s) {
    auto* view = new DisplayListView(this);
    view->setObjectName(QString::fromLatin1(kNames[s]));
    view->setMinimumSize(kLeastSize);
    views_[s] = view;
    layout->addWidget(view, static_cast<int>(s / 2), static_cast<int>(s % 2));
    const auto surface = static_cast<Surface>(s);
    // Each lambda captures its own view and surface, so a signal always reports the surface it
    // came from.
    connect(view, &DisplayListView::pointerMoved, this, [this, view, surface](QPointF point) {
      Q_EMIT pointerAt(surface, distanceAt(*view, point));
    });
    connect(view, &DisplayListView::clicked, this, [this, view, surface](QPointF point) {
      Q_EMIT clickedAt(surface, distanceAt(*view, point));
    });
    connect(view, &DisplayListView::pointerLeft, this, &ResultDiagramsPanel::pointerLeft);
  }
}

void ResultDiagramsPanel::showFrame(const AnimationFrame& frame) {
  // The frame stays with the builders, so that a resize during the run draws it again.
  const auto position = std::make_shared<const RunResults>(frame.position);
  const BeamModel& model = model_;
  surface(Surface::Beam)->setBuilder([&model, position](int width, int height) {
    return drawing::drawBeamWithTruck(model, position->currentTruck, position->axles, width,
                                      height);
  });
  for (std::size_t c = 0; c < kCurves.size(); ++c) {
    const Quantity q = kCurves[c];
    views_[c + 1]->setBuilder([&model, position, q](int width, int height) {
      return drawing::drawLoadCaseDiagram(model, *position, q, width, height);
    });
  }
  // Only records the truck for truckShown(); it does not reinstall the builders.
  truckShown_ = {frame.position.currentTruck, frame.position.truckDirection,
                 frame.position.frontAxlePos};
}

void ResultDiagramsPanel::showResults() {
  truckShown_ = {};
  // -1 means no marker; 0 is a real station at the start of the beam.
  marked_ = -1.0f;
  buildFromResults();
}

void ResultDiagramsPanel::showTruck(const TruckShown& truck) {
  truckShown_ = truck;
  buildFromResults();
}

void ResultDiagramsPanel::markStation(float distance) {
  marked_ = distance;
  buildFromResults();
}

void ResultDiagramsPanel::buildFromResults() {
  const auto marked = [this](drawing::DisplayList list) {
    // Any non-negative distance gets a marker, including 0.
    if (marked_ >= 0.0f) {
      drawing::addStationMarker(list, results_.beamLength, marked_);
    }
    return list;
  };
  surface(Surface::Beam)->setBuilder([this, marked](int width, int height) {
    const TruckShown& t = truckShown_;
    // truck 0 means no truck was chosen, so the plain results beam is drawn with
    // results_.currentTruck.
    return marked(t.truck > 0
                      ? drawing::drawBeamWithTruckAt(model_, t.truck, t.direction, t.frontAxlePos,
                                                     width, height)
                      : drawing::drawResultsBeam(model_, results_.currentTruck, width, height));
  });
  for (std::size_t c = 0; c < kCurves.size(); ++c) {
    const Quantity q = kCurves[c];
    views_[c + 1]->setBuilder([this, marked, q](int width, int height) {
      return marked(drawing::drawRunDiagram(model_, results_, q, width, height));
    });
  }
}

float ResultDiagramsPanel::distanceAt(const DisplayListView& view, QPointF point) const {
  const drawing::DisplayList& list = view.displayList();
  // The list's width and height are those of the last drawing, so the distance matches what the
  // user sees even after a resize.
  return drawing::DiagramFrame(model_.beamLength(), list.width, list.height).distanceAt(point.x());
}

}  // namespace tev::gui
