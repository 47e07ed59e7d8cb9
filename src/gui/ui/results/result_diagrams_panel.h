#pragma once

#include <QWidget>

#include "engine/run_results.h"
#include "model/beam_model.h"
#include "ui/results/animated_run.h"

namespace tev::gui {

// The four drawing surfaces of the Results Window: the beam (`vsdrawBeam`) and the shear, moment
// and deflection diagrams (`vsdrawShear`, `vsdrawMoment`, `vsdrawDeflection`).
class ResultDiagramsPanel : public QWidget {
  Q_OBJECT

 public:
  // The truck the beam diagram shows standing on the beam; truck 0 for none.
  struct TruckShown {
    int truck = 0;
    Direction direction = Direction::None;
    float frontAxlePos = 0.0f;
    bool operator==(const TruckShown&) const = default;
  };

  ResultDiagramsPanel(const BeamModel& model, QWidget* parent = nullptr);

  // The fixed loads: the beam and each curve at its own scale.
  void showStatic(const RunResults& results);
  // One position of a truck run: the beam with the truck's axles and the curves of that position
  // at the run's fixed scales.
  void showFrame(const RunFrame& frame);
  // The end of a truck run: the beam with truck 1 on its road line and the envelopes.
  void showEnvelopes(const RunResults& results);
  // After a truck run: the beam with `truck` standing at its front-axle position facing its
  // direction (truck 0: the beam without a truck on it).
  void showTruck(const TruckShown& truck);
  // A marker at `distance` on every diagram; none for a negative distance.
  void markStation(float distance);

  TruckShown truckShown() const { return truckShown_; }
  float markedStation() const { return marked_; }

 private:
  const BeamModel& model_;
  TruckShown truckShown_;
  float marked_ = -1.0f;
};

}  // namespace tev::gui
