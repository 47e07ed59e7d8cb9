#pragma once

#include <initializer_list>
#include <vector>

#include "core/model/beam_model.h"

namespace tev::testing {

// A one-section beam of the given length on the given supports: metric, E = 200000 MPa,
// I = 4e8 mm^4 (E x I = 80000 kN m^2), no loads.
inline BeamModel beamOn(std::initializer_list<float> supports, float length) {
  BeamModel m;
  m.unitSystem = true;
  m.modulusE = 200000.0f;
  m.numSupports = 0;
  for (float s : supports) {
    m.supportDist[++m.numSupports] = s;
  }
  m.numSections = 1;
  m.sectionEnd[1] = length;
  m.sectionInertia[1] = 4e8f;
  return m;
}

// E x I of section 1 of beamOn in N m^2.
inline constexpr double kStiffness = 200000.0 * 1e6 * 4e8 / 1e12;

inline void addSection(BeamModel& m, float end, float inertia) {
  ++m.numSections;
  m.sectionEnd[m.numSections] = end;
  m.sectionInertia[m.numSections] = inertia;
}

inline void addHinge(BeamModel& m, float at) {
  m.hingeDist[++m.numHinges] = at;
}

inline void addPointLoad(BeamModel& m, float at, float magnitude) {
  ++m.numPointLoads;
  m.pointLoadDist[m.numPointLoads] = at;
  m.pointLoadMag[m.numPointLoads] = magnitude;
}

inline void addDistLoad(BeamModel& m, float left, float right, float magnitude) {
  ++m.numDistLoads;
  m.distLoadLeft[m.numDistLoads] = left;
  m.distLoadRight[m.numDistLoads] = right;
  m.distLoadMag[m.numDistLoads] = magnitude;
}

// Adds a truck: axle distances behind the front axle and axle loads, front axle first.
inline int addTruck(BeamModel& m, std::vector<float> dists, std::vector<float> loads) {
  const int t = ++m.numTrucks;
  m.truckNumAxles[t] = static_cast<int16_t>(dists.size());
  for (std::size_t a = 0; a < dists.size(); ++a) {
    m.axleDist[t][a + 1] = dists[a];
    m.axleLoad[t][a + 1] = loads[a];
  }
  return t;
}

}  // namespace tev::testing
