#pragma once

#include <functional>
#include <span>

#include "core/engine/run_results.h"

namespace tev {

// One truck position of a running truck run, as the animated diagrams show it: the truck, the
// direction it faces, its front-axle position, its axles on the beam, and shear, moment and
// deflection at every station for that same position (a full solve, never the shear-only nudge).
// The station arrays are the run's own working values: they are valid only during the call that
// hands the frame over, so a listener that keeps them copies them.
struct RunFrame {
  int truck = 0;  // 0: the fixed loads alone, before the first truck
  Direction direction = Direction::None;
  float frontAxlePos = 0.0f;
  const AxlesOnBeam* axles = nullptr;
  long done = 0;     // truck positions solved so far (all threads)
  long planned = 0;  // truck positions of the whole run
  // numStations values each, the first station first.
  std::span<const float> stationDist, shear, moment, deflection;
};

// Frames for an animation. After every full solve of a position the run asks wanted(), which must
// be cheap (an atomic flag, a clock check); only when it answers true is show() called. With both
// empty the run costs nothing more than without them. Both are called on the thread that called
// the run, between positions, never concurrently.
struct RunFrames {
  std::function<bool()> wanted;
  std::function<void(const RunFrame&)> show;

  explicit operator bool() const { return wanted && show; }
};

}  // namespace tev
