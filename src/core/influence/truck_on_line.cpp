#include "core/influence/truck_on_line.h"

#include <algorithm>
#include <cmath>

#include "core/engine/truck_position.h"
#include "core/engine/truck_positions.h"
#include "core/influence/cubic.h"
#include "core/text/number_parse.h"

namespace tev::influence {

namespace {

// The position where axle `axle` crosses a break: it then enters the next piece of the line, or
// leaves the beam at its right end.
struct Crossing {
  double frontAxlePos;
  int axle;
};

void consider(Reaches& best, double value, int truck, Direction direction, double f) {
  if (!toSingle(value)) {
    best.tooLarge = true;
  }
  if (value > best.largest.value) {
    best.largest = {value, truck, direction, static_cast<float>(f)};
  }
  if (value < best.smallest.value) {
    best.smallest = {value, truck, direction, static_cast<float>(f)};
  }
}

// Where a limit at a crossing is not the value at the crossing itself (an axle standing on the
// target of a shear line counts as left of it; one at the right end is off the beam), the
// position named is moved a ten-thousandth into the interval that reaches it, as the run's nudge
// does, so that the truck drawn there gives the value told.
void besideJumps(const InfluenceLine& line, const BeamModel& model, int truck, Direction direction,
                 Reach& reach, double towards) {
  if (reach.truck != truck || towards == 0.0) {
    return;
  }
  const double at = truckValue(line, model, truck, direction, reach.frontAxlePos);
  if (std::fabs(at - reach.value) > 1e-9 * std::fabs(reach.value)) {
    reach.frontAxlePos = static_cast<float>(reach.frontAxlePos + towards);
  }
}

void searchFacing(const InfluenceLine& line, const BeamModel& model, int truck, Direction direction,
                  Reaches& best) {
  const int n = model.truckNumAxles[truck];
  const double sign = direction == Direction::Left ? 1.0 : -1.0;
  const std::vector<double>& breaks = line.breaks();
  const std::vector<Cubic>& pieces = line.pieces();
  const int last = static_cast<int>(pieces.size());
  std::vector<double> offset(static_cast<std::size_t>(n) + 1);  // axle position - front axle
  std::vector<double> load(static_cast<std::size_t>(n) + 1);
  std::vector<Crossing> crossings;
  for (int a = 1; a <= n; ++a) {
    offset[a] = sign * model.axleDist[truck][a];
    load[a] = model.distributionFactor * model.axleLoad[truck][a];
    for (double b : breaks) {
      crossings.push_back({b - offset[a], a});
    }
  }
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& x, const Crossing& y) { return x.frontAxlePos < y.frontAxlePos; });
  // The piece under each axle: -1 before the beam, `last` past it.
  std::vector<int> piece(static_cast<std::size_t>(n) + 1, -1);
  const auto share = [&](int a) {
    const Cubic& p = pieces[piece[a]];
    Cubic inFront{p.origin - offset[a], p.c};
    return inFront * load[a];
  };
  Cubic sum;
  int updates = 0;
  for (std::size_t i = 0; i < crossings.size();) {
    const double f = crossings[i].frontAxlePos;
    sum = sum.about(f);
    for (; i < crossings.size() && crossings[i].frontAxlePos == f; ++i) {
      const int a = crossings[i].axle;
      if (piece[a] >= 0 && piece[a] < last) {
        sum += share(a) * -1.0;
      }
      ++piece[a];
      if (piece[a] < last) {
        sum += share(a);
      }
      ++updates;
    }
    // Summed afresh now and then, so that rounding does not pile up along the beam.
    if (updates >= n) {
      updates = 0;
      sum = Cubic{f, {}};
      for (int a = 1; a <= n; ++a) {
        if (piece[a] >= 0 && piece[a] < last) {
          sum += share(a);
        }
      }
    }
    if (i == crossings.size()) {
      break;
    }
    const double length = crossings[i].frontAxlePos - f;
    const double nudge = std::min(1e-4, length / 2);
    const auto limit = [&](double value, double at, double towards) {
      const Reaches before = best;
      consider(best, value, truck, direction, at);
      if (!(best.largest == before.largest)) {
        besideJumps(line, model, truck, direction, best.largest, towards);
      }
      if (!(best.smallest == before.smallest)) {
        besideJumps(line, model, truck, direction, best.smallest, towards);
      }
    };
    limit(sum.c[0], f, nudge);
    std::array<double, 2> inside{};
    const int count = stationaryPoints(sum, length, inside);
    for (int k = 0; k < count; ++k) {
      consider(best, sum.at(f + inside[k]), truck, direction, f + inside[k]);
    }
    limit(sum.at(f + length), f + length, -nudge);
  }
}

void keepBeyond(Reaches& into, const Reaches& later) {
  into.tooLarge = into.tooLarge || later.tooLarge;
  if (later.largest.value > into.largest.value) {
    into.largest = later.largest;
  }
  if (later.smallest.value < into.smallest.value) {
    into.smallest = later.smallest;
  }
}

}  // namespace

double truckValue(const InfluenceLine& line, const BeamModel& model, int truck, Direction direction,
                  float frontAxlePos) {
  const AxlesOnBeam axles = placeTruck(model, truck, direction, frontAxlePos);
  double sum = 0.0;
  for (int a = 1; a <= axles.count; ++a) {
    sum += static_cast<double>(axles.load[a]) * line.valueAt(axles.pos[a]);
  }
  return sum;
}

Reaches directionReaches(const InfluenceLine& line, const BeamModel& model, int truck,
                         Direction direction) {
  Reaches best;
  searchFacing(line, model, truck, direction, best);
  return best;
}

Reaches truckReaches(const InfluenceLine& line, const BeamModel& model, int truck) {
  Reaches best;
  searchFacing(line, model, truck, Direction::Left, best);
  if (runsFacingRight(model, truck)) {
    searchFacing(line, model, truck, Direction::Right, best);
  }
  return best;
}

Reaches seriesReaches(const InfluenceLine& line, const BeamModel& model) {
  Reaches best;
  for (int t = 1; t <= model.numTrucks; ++t) {
    keepBeyond(best, truckReaches(line, model, t));
  }
  return best;
}

}  // namespace tev::influence
