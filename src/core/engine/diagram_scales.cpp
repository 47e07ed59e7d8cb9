/*
 * Estimates fixed diagram scales by solving the heaviest truck at up to three chosen positions and
 * keeping the peak absolute moment, deflection and shear met. estimateDiagramScales takes that
 * truck's load centre and length and calls solveTruckAt for each position. It reads the peaks back
 * out of `results` through peaksOf. Each solve overwrites the load case held in `results`, so the
 * caller is left with the last position solved. Moment and deflection come from mid-span and, when
 * there is an overhang, from the overhang end; shear comes from a support and from that same
 * overhang end.
 */
#include "core/engine/diagram_scales.h"

#include <algorithm>
#include <cmath>

#include "core/engine/internal_forces.h"
#include "core/engine/truck_position.h"

namespace tev {

namespace {

// Every field is a largest absolute value started at zero, so no peak is ever negative.
struct Peaks {
  float moment = 0.0f;
  float deflection = 0.0f;
  float shear = 0.0f;  // shear over the stations and reactions over the supports
};

// Scans stations 1..numStations of the load case now in `results`, then the first numSupports
// unknowns of the solution. A NaN leaves a peak unchanged, since std::max keeps its first argument
// when the comparison fails.
Peaks peaksOf(const BeamModel& model, const FactoredSystem& system, const RunResults& results) {
  Peaks peaks;
  const std::vector<double>& solution = results.solution;
  for (int i = 1; i <= results.numStations; ++i) {
    const float x = results.stationDist[i];
    peaks.moment = std::max(peaks.moment, std::fabs(momentAt(model, solution, results.axles, x)));
    peaks.deflection =
        std::max(peaks.deflection,
                 std::fabs(deflectionAt(model, system.flexStep, solution, results.axles, x)));
    peaks.shear = std::max(peaks.shear, std::fabs(shearAt(model, solution, results.axles, x)));
  }
  for (int j = 1; j <= model.numSupports; ++j) {
    peaks.shear = std::max(peaks.shear, std::fabs(static_cast<float>(solution[j])));
  }
  return peaks;
}

// The truck with the largest total axle load (the first of equal totals); 0 when none has a
// positive total.
int heaviestTruck(const BeamModel& model) {
  int heaviest = 0;
  double largest = 0.0;
  for (int t = 1; t <= model.numTrucks; ++t) {
    double total = 0.0;
    for (int a = 1; a <= model.truckNumAxles[t]; ++a) {
      total += model.axleLoad[t][a];
    }
    if (total > largest) {
      largest = total;
      heaviest = t;
    }
  }
  return heaviest;
}

// Distance of the truck's load centre behind its front axle.
double loadCentre(const BeamModel& model, int truck) {
  double moment = 0.0;
  double total = 0.0;
  for (int a = 1; a <= model.truckNumAxles[truck]; ++a) {
    moment += static_cast<double>(model.axleDist[truck][a]) * model.axleLoad[truck][a];
    total += model.axleLoad[truck][a];
  }
  // A zero total gives 0 rather than dividing by zero. Example: axles at 0 and 4 with loads 30 and
  // 10 give 40 / 40 = 1.0.
  return total != 0.0 ? moment / total : 0.0;
}

// The last axle's distance serves as the length; a truck with no axles has length 0.
float truckLength(const BeamModel& model, int truck) {
  const int n = model.truckNumAxles[truck];
  return n > 0 ? model.axleDist[truck][n] : 0.0f;
}

// The first support of the first of the longest spans.
int longestSpanStart(const BeamModel& model) {
  int start = 1;
  float longest = 0.0f;
  // The fabs makes the span length independent of the order of the two support distances. With
  // fewer than two supports the loop never runs and 1 is returned.
  for (int j = 1; j < model.numSupports; ++j) {
    const float span = std::fabs(model.supportDist[j + 1] - model.supportDist[j]);
    if (span > longest) {
      longest = span;
      start = j;
    }
  }
  return start;
}

}  // namespace

void estimateDiagramScales(const BeamModel& model, const FactoredSystem& system,
                           RunResults& results) {
  const int truck = heaviestTruck(model);
  results.currentTruck = truck;
  const double centre = loadCentre(model, truck);
  const float len = truckLength(model, truck);
  // Example: centre 1.0 on a truck of length 4 gives 1.0 < 2.0, so the front is heavier.
  const bool heavierFront = centre < len / 2.0;
  const float length = model.beamLength();
  // Solves in place in `results`, so each call replaces the load case left by the one before.
  const auto solve = [&](Direction direction, double frontAxlePos) {
    solveTruckAt(model, system, direction, static_cast<float>(frontAxlePos), results);
    return peaksOf(model, system, results);
  };

  const int j = longestSpanStart(model);
  const float right = model.supportDist[j + 1];
  const float span = std::fabs(right - model.supportDist[j]);
  // Subtracting the centre puts the load centre at mid-span when the truck faces Left. Example:
  // supports at 10 and 30 with centre 1 put the front axle at 30 - 10 - 1 = 19.
  const Peaks midSpan = solve(Direction::Left, right - span / 2.0 - centre);
  results.diagramMaxMoment = midSpan.moment;
  results.diagramMaxDeflection = midSpan.deflection;

  Peaks atSupport;
  // On the first span shear is taken at its right support; on any other span, at its left support.
  // Each branch stands one truck end on that support with the rest of the truck over the span, and
  // heavierFront decides which end it is.
  if (j == 1) {
    const float s = model.supportDist[2];
    atSupport = heavierFront ? solve(Direction::Right, s) : solve(Direction::Left, s - len);
  } else {
    const float s = model.supportDist[j];
    atSupport = heavierFront ? solve(Direction::Left, s) : solve(Direction::Right, s + len);
  }
  results.diagramMaxShear = atSupport.shear;

  const float leftOverhang = model.supportDist[1];
  const float rightOverhang = length - model.supportDist[model.numSupports];
  if (leftOverhang > 0.0f || rightOverhang > 0.0f) {
    Peaks atEnd;
    // Equal overhangs go to the right end.
    if (leftOverhang > rightOverhang) {
      // Facing Left from 0, or facing Right from len, puts the heavier end of the truck on the
      // beam's left end.
      atEnd = heavierFront ? solve(Direction::Left, 0.0) : solve(Direction::Right, len);
    } else {
      atEnd = heavierFront ? solve(Direction::Right, length) : solve(Direction::Left, length - len);
    }
    // The overhang case only raises the scales found at mid-span and at the support; it never
    // lowers them.
    results.diagramMaxMoment = std::max(results.diagramMaxMoment, atEnd.moment);
    results.diagramMaxDeflection = std::max(results.diagramMaxDeflection, atEnd.deflection);
    results.diagramMaxShear = std::max(results.diagramMaxShear, atEnd.shear);
  }
}

}  // namespace tev
