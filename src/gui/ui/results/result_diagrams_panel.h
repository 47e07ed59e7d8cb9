#pragma once

#include <QWidget>
#include <array>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "gui/ui/results/animated_run.h"
#include "gui/widgets/display_list_view.h"

namespace tev::gui {

// The four drawing surfaces of the Results Window: the beam (`vsdrawBeam`) and the shear, moment
// and deflection diagrams (`vsdrawShear`, `vsdrawMoment`, `vsdrawDeflection`). During a run they
// show the frames handed to them; afterwards the run's results, with the governing truck of a
// selected bound and a marker at the selected station.
class ResultDiagramsPanel : public QWidget {
  Q_OBJECT

 public:
  enum class Surface { Beam, Shear, Moment, Deflection };

  // The truck the beam diagram shows standing on the beam; truck 0 for none.
  struct TruckShown {
    int truck = 0;
    Direction direction = Direction::None;
    float frontAxlePos = 0.0f;
    bool operator==(const TruckShown&) const = default;
  };

  // `results` is read only while no run is under way.
  ResultDiagramsPanel(const BeamModel& model, const RunResults& results, QWidget* parent = nullptr);

  // One position of a running truck run: the beam with the truck's axles and the curves of that
  // position at the run's fixed scales.
  void showFrame(const AnimationFrame& frame);
  // The finished run: the beam (with truck 1 on its road line after a truck run) and the curves
  // of the fixed loads or the envelopes; no truck placed, no marker.
  void showResults();
  // After a truck run: the beam with `truck` standing at its front-axle position facing its
  // direction (truck 0: the beam as showResults draws it).
  void showTruck(const TruckShown& truck);
  // A marker at `distance` on every surface; none for a negative distance.
  void markStation(float distance);

  TruckShown truckShown() const { return truckShown_; }
  float markedStation() const { return marked_; }
  DisplayListView* surface(Surface s) const { return views_[static_cast<std::size_t>(s)]; }

 Q_SIGNALS:
  // The pointer is over `surface` at `distance` along the beam.
  void pointerAt(tev::gui::ResultDiagramsPanel::Surface surface, float distance);
  void pointerLeft();
  // The left button went down over `surface` at `distance` along the beam.
  void clickedAt(tev::gui::ResultDiagramsPanel::Surface surface, float distance);

 private:
  void buildFromResults();
  float distanceAt(const DisplayListView& view, QPointF point) const;

  const BeamModel& model_;
  const RunResults& results_;
  std::array<DisplayListView*, 4> views_{};
  TruckShown truckShown_;
  float marked_ = -1.0f;
};

}  // namespace tev::gui
