#include "workloads.h"

#include <cmath>

namespace tev::bench {

namespace {

BeamModel metricBeam(std::initializer_list<float> supports) {
  BeamModel m;
  m.unitSystem = true;
  m.forceUnit = true;
  m.modulusE = 200000.0f;
  for (float s : supports) {
    m.supportDist[++m.numSupports] = s;
  }
  m.numSections = 1;
  m.sectionEnd[1] = m.supportDist[m.numSupports];
  m.sectionInertia[1] = 2.5e10f;
  m.sectionWeight[1] = 9000.0f;
  m.numDistLoads = 1;
  m.distLoadRight[1] = m.sectionEnd[1];
  m.distLoadMag[1] = 25000.0f;
  return m;
}

BeamModel elevenSpanBeam() {
  BeamModel m = metricBeam({});
  for (int j = 0; j < 12; ++j) {
    m.supportDist[++m.numSupports] = 30.0f * static_cast<float>(j);
  }
  m.sectionEnd[1] = 330.0f;
  m.distLoadRight[1] = 330.0f;
  return m;
}

// A truck of `axles` axles 1.2 to 4.3 m apart (times `stretch`) with loads of 35 to 145 kN,
// unsymmetric. The pattern of loads and spacings repeats with period 20 in `variant`.
void addTruck(BeamModel& m, int axles, int variant, float stretch = 1.0f) {
  const int t = ++m.numTrucks;
  m.truckNumAxles[t] = static_cast<int16_t>(axles);
  float d = 0.0f;
  for (int a = 1; a <= axles; ++a) {
    m.axleDist[t][a] = d;
    m.axleLoad[t][a] = 35000.0f + 110000.0f * static_cast<float>((a * 7 + variant) % 5) / 4.0f;
    d += (1.2f + 3.1f * static_cast<float>((a * 3 + variant) % 4) / 3.0f) * stretch;
  }
}

void addSections(BeamModel& m, int count) {
  const float length = m.sectionEnd[m.numSections];
  m.numSections = static_cast<int16_t>(count);
  for (int k = 1; k <= count; ++k) {
    m.sectionEnd[k] = length * static_cast<float>(k) / static_cast<float>(count);
    m.sectionInertia[k] = 2.5e10f * (1.0f + 0.5f * std::sin(static_cast<float>(k)));
    m.sectionWeight[k] = 9000.0f;
  }
}

void addFixedLoads(BeamModel& m, int count) {
  const float length = m.sectionEnd[m.numSections];
  m.numPointLoads = static_cast<int16_t>(count);
  m.numDistLoads = static_cast<int16_t>(count);
  for (int i = 1; i <= count; ++i) {
    const float at = length * (static_cast<float>(i) - 0.37f) / static_cast<float>(count);
    m.pointLoadDist[i] = at;
    m.pointLoadMag[i] = 20000.0f;
    m.distLoadLeft[i] = at;
    m.distLoadRight[i] = std::min(length, at + 7.5f);
    m.distLoadMag[i] = 3000.0f;
  }
}

}  // namespace

BeamModel threeSpanGirder() {
  BeamModel m = metricBeam({0.0f, 30.0f, 70.0f, 100.0f});
  addTruck(m, 3, 0);
  m.axleLoad[1][1] = 35000.0f;
  m.axleLoad[1][2] = 145000.0f;
  m.axleLoad[1][3] = 145000.0f;
  m.axleDist[1][2] = 4.3f;
  m.axleDist[1][3] = 8.6f;
  return m;
}

BeamModel elevenSpans() {
  BeamModel m = elevenSpanBeam();
  for (int t = 0; t < 5; ++t) {
    addTruck(m, 5 + t % 4, t);
  }
  return m;
}

BeamModel elevenSpansWith(int sections, int fixedLoads) {
  BeamModel m = elevenSpans();
  addSections(m, sections);
  addFixedLoads(m, fixedLoads);
  return m;
}

BeamModel heaviest() {
  BeamModel m = elevenSpanBeam();
  addSections(m, 100);
  addFixedLoads(m, 100);
  // Ten hinges as the rules allow: one in each end span, two in spans 3, 5, 7 and 9.
  const float at[] = {21, 72, 81, 132, 141, 192, 201, 252, 261, 312};
  for (float y : at) {
    m.hingeDist[++m.numHinges] = y;
  }
  // Every truck its own spacing, so that no truck is a copy of another that can never move a bound.
  for (int t = 0; t < 40; ++t) {
    addTruck(m, 20, t, 1.0f + 0.005f * static_cast<float>(t));
  }
  return m;
}

}  // namespace tev::bench
