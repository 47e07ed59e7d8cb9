#pragma once

#include <stdexcept>
#include <string>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"

namespace tev {

// What a position adds to the envelopes: everything, or only the shear (a nudged position).
enum class Merge { All, ShearOnly };

namespace detail {

// Positions are single precision; nudges and factors are applied in double and rounded back.
inline float nudged(float f) {
  return static_cast<float>(static_cast<double>(f) + 0.0001);
}
inline float scaled(float f, double factor) {
  return static_cast<float>(static_cast<double>(f) * factor);
}

// The sweep goes on from the nudged position.
inline float nextSweepPosition(float nudgedPos, float increment) {
  return static_cast<float>(static_cast<double>(nudgedPos) - 0.0001 +
                            static_cast<double>(increment));
}

}  // namespace detail

// False for a truck of fewer than two axles and for one that is its own mirror image (equal
// loads and spacings read from either end); such a truck runs facing Left only.
inline bool runsFacingRight(const BeamModel& model, int t) {
  const int n = model.truckNumAxles[t];
  if (n < 2) {
    return false;
  }
  const auto& load = model.axleLoad[t];
  const auto& dist = model.axleDist[t];
  for (int k = 1; k <= (n + 1) / 2; ++k) {
    const float mirroredDist = dist[n] - dist[n + 1 - k];
    if (load[k] != load[n + 1 - k] || mirroredDist != dist[k]) {
      return true;
    }
  }
  return false;
}

// The positions of truck t in the order the envelopes see them. visit(direction, f, merge)
// solves one position; proceed() is the test where the run may stop. Returns false when stopped.
// Throws std::invalid_argument when a sweep cannot move on: far enough from the beam (a truck
// millions of times longer than the increment) a single-precision position does not change by one
// increment, and the sweep would never end.
template <typename Visit, typename Proceed>
bool truckPositions(const BeamModel& model, int t, float increment, Visit visit, Proceed proceed) {
  const int n = model.truckNumAxles[t];
  const float len = n > 0 ? model.axleDist[t][n] : 0.0f;
  const float length = model.beamLength();
  const int ns = model.numSupports;
  const bool firstAtStart = model.supportDist[1] == 0.0f;
  const bool lastAtEnd = model.supportDist[ns] == length;
  const auto& dist = model.axleDist[t];

  const auto sweep = [&](Direction dir, float f, float limit) {
    while (f <= limit) {
      if (!proceed()) {
        return false;
      }
      visit(dir, f, Merge::All);
      const float g = detail::nudged(f);
      visit(dir, g, Merge::ShearOnly);
      const float next = detail::nextSweepPosition(g, increment);
      if (!(next > f)) {
        throw std::invalid_argument("the truck increment cannot move truck " + std::to_string(t) +
                                    " across the beam");
      }
      f = next;
    }
    return true;
  };
  // An axle on an interior support or a hinge: at it and just either side.
  const auto onAndBeside = [&](Direction dir, float f) {
    visit(dir, f, Merge::All);
    visit(dir, detail::scaled(f, 0.9999), Merge::All);
    visit(dir, detail::scaled(f, 1.0001), Merge::All);
  };

  visit(Direction::Left, -len, Merge::All);  // only the last axle is on the beam, at 0
  if (!sweep(Direction::Left, -len + increment, length)) {
    return false;
  }
  for (int j = 1; j <= ns; ++j) {
    if (!proceed()) {
      return false;
    }
    const float s = model.supportDist[j];
    for (int a = n; a >= 1; --a) {
      const float d = dist[a];
      if (j == 1 && firstAtStart) {
        visit(Direction::Left, -d, Merge::All);
        visit(Direction::Left, detail::nudged(-d), Merge::All);
      } else if (j == ns && lastAtEnd) {
        visit(Direction::Left, length - d, Merge::All);
        visit(Direction::Left, detail::scaled(length - d, 0.9999), Merge::All);
      } else {
        onAndBeside(Direction::Left, s - d);
      }
    }
  }
  for (int h = 1; h <= model.numHinges; ++h) {
    if (!proceed()) {
      return false;
    }
    for (int a = n; a >= 1; --a) {
      onAndBeside(Direction::Left, model.hingeDist[h] - dist[a]);
    }
  }
  if (!firstAtStart) {
    for (int a = n; a >= 1; --a) {
      visit(Direction::Left, -dist[a], Merge::All);
    }
  }
  if (!lastAtEnd) {
    for (int a = 1; a <= n; ++a) {
      visit(Direction::Left, length - dist[a], Merge::All);
    }
  }

  if (!runsFacingRight(model, t)) {
    return true;
  }
  if (!sweep(Direction::Right, increment, length + len)) {
    return false;
  }
  for (int j = 1; j <= ns; ++j) {
    const float s = model.supportDist[j];
    for (int a = 1; a <= n; ++a) {
      if (!proceed()) {
        return false;
      }
      const float d = dist[a];
      if (j == 1 && firstAtStart) {
        visit(Direction::Right, d, Merge::All);
        visit(Direction::Right, detail::nudged(d), Merge::All);
      } else if (j == ns && lastAtEnd) {
        visit(Direction::Right, d + length, Merge::All);
        visit(Direction::Right, detail::scaled(d + length, 0.9999), Merge::All);
      } else {
        onAndBeside(Direction::Right, d + s);
      }
    }
  }
  for (int h = 1; h <= model.numHinges; ++h) {
    for (int a = 1; a <= n; ++a) {
      if (!proceed()) {
        return false;
      }
      onAndBeside(Direction::Right, dist[a] + model.hingeDist[h]);
    }
  }
  if (!firstAtStart) {
    for (int a = 1; a <= n; ++a) {
      visit(Direction::Right, dist[a], Merge::All);
    }
  }
  if (!lastAtEnd) {
    for (int a = 1; a <= n; ++a) {
      visit(Direction::Right, dist[a] + length, Merge::All);
    }
  }
  return true;
}

}  // namespace tev
