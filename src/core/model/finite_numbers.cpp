#include "core/model/finite_numbers.h"

#include <cmath>

namespace tev {

namespace {

std::string numbered(const char* what, int i) {
  return std::string(what) + " " + std::to_string(i);
}

std::string ofAxle(const char* what, int truck, int axle) {
  return std::string(what) + " of axle " + std::to_string(axle) + " of truck " +
         std::to_string(truck);
}

}  // namespace

std::optional<std::string> nonFiniteNumber(const BeamModel& m) {
  std::optional<std::string> found;
  // The name is built only for the number that is not finite.
  const auto check = [&found](float value, const auto& name) {
    if (!found && !std::isfinite(value)) {
      found = name();
    }
  };
  for (int i = 1; i <= m.numSupports; ++i) {
    check(m.supportDist[i], [i] { return numbered("the distance to support", i); });
  }
  check(m.modulusE, [] { return std::string("the modulus of elasticity"); });
  for (int i = 1; i <= m.numSections; ++i) {
    check(m.sectionEnd[i], [i] { return numbered("the distance to the end of section", i); });
    check(m.sectionInertia[i], [i] { return numbered("the moment of inertia of section", i); });
    check(m.sectionWeight[i], [i] { return numbered("the weight of section", i); });
    check(m.sectionTolvaModulus[i],
          [i] { return numbered("the Tolva modulus of elasticity of section", i); });
  }
  for (int i = 1; i <= m.numHinges; ++i) {
    check(m.hingeDist[i], [i] { return numbered("the distance to hinge", i); });
  }
  for (int i = 1; i <= m.numPointLoads; ++i) {
    check(m.pointLoadDist[i], [i] { return numbered("the distance to point load", i); });
    check(m.pointLoadMag[i], [i] { return numbered("the magnitude of point load", i); });
  }
  for (int i = 1; i <= m.numDistLoads; ++i) {
    check(m.distLoadLeft[i],
          [i] { return numbered("the distance to the left end of distributed load", i); });
    check(m.distLoadRight[i],
          [i] { return numbered("the distance to the right end of distributed load", i); });
    check(m.distLoadMag[i], [i] { return numbered("the magnitude of distributed load", i); });
  }
  check(m.distributionFactor, [] { return std::string("the distribution factor"); });
  for (int t = 1; t <= m.numTrucks; ++t) {
    for (int a = 1; a <= m.truckNumAxles[t]; ++a) {
      check(m.axleDist[t][a], [t, a] { return ofAxle("the distance", t, a); });
      check(m.axleLoad[t][a], [t, a] { return ofAxle("the load", t, a); });
    }
  }
  return found;
}

}  // namespace tev
