/*
 * Draws random beam models for property tests from one Mersenne Twister seeded in the constructor,
 * so a seed always yields the same sequence of models. next() fills a model in a fixed order:
 * units and modulus, supports, sections, hinges through placeHinges, fixed loads, then trucks.
 * Each draw advances the shared generator, so reordering or adding a draw changes every later
 * model for that seed. uniform, uniformInt and chance are public so a test can draw its own values
 * from the same stream.
 */
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "core/model/beam_model.h"

namespace tev::testing {

// Valid beams drawn at random: supports strictly ascending, sections of varying inertia, hinges
// placed as the validation allows (at most one in an end span, two in another, never in
// neighbouring spans), fixed loads and a truck series, in either unit system.
class RandomModels {
 public:
  explicit RandomModels(unsigned seed) : rng_(seed) {}

  BeamModel next() {
    BeamModel m;
    m.unitSystem = coin();
    m.forceUnit = coin();
    m.includeWeight = coin();
    m.modulusE = m.unitSystem ? pick({200000.0f, 34000.0f}) : pick({29000.0f, 4500.0f});
    const float inertiaScale = m.unitSystem ? 1e10f : 2e4f;

    // Two to six supports, or up to twelve one time in five.
    m.numSupports = static_cast<int16_t>(uniformInt(2, chance(0.2) ? 12 : 6));
    // Three times in ten the first support stands right of 0, leaving an overhang at the left end.
    float at = chance(0.3) ? uniform(0.5f, 6.0f) : 0.0f;
    for (int j = 1; j <= m.numSupports; ++j) {
      m.supportDist[j] = at;
      // Spans of 6 to 45 keep the supports strictly ascending and make the last support, and so
      // the beam length, at least 6.
      at += uniform(6.0f, 45.0f);
    }
    const float last = m.supportDist[m.numSupports];
    const float length = chance(0.3) ? last + uniform(0.5f, 8.0f) : last;

    m.numSections = static_cast<int16_t>(uniformInt(1, chance(0.2) ? 40 : 6));
    std::vector<float> ends;
    // numSections - 1 inner ends, sorted, then the beam length as the last end, so the final
    // section reaches the beam's end.
    for (int k = 1; k < m.numSections; ++k) {
      ends.push_back(uniform(0.01f, 0.99f) * length);
    }
    std::sort(ends.begin(), ends.end());
    ends.push_back(length);
    for (int k = 1; k <= m.numSections; ++k) {
      m.sectionEnd[k] = ends[k - 1];
      m.sectionInertia[k] = inertiaScale * uniform(0.3f, 3.0f);
      m.sectionWeight[k] = uniform(0.0f, m.unitSystem ? 60000.0f : 3000.0f);
    }

    placeHinges(m);

    const float force = m.unitSystem ? 100000.0f : 20000.0f;
    m.numPointLoads = static_cast<int16_t>(uniformInt(0, 4));
    for (int i = 1; i <= m.numPointLoads; ++i) {
      m.pointLoadDist[i] =
          chance(0.2) ? m.supportDist[uniformInt(1, m.numSupports)] : uniform(0.0f, length);
      // nonZero gives a value in [0.1, 1) or in (-0.5, -0.05], so no load is zero.
      m.pointLoadMag[i] = force * nonZero();
    }
    m.numDistLoads = static_cast<int16_t>(uniformInt(0, 3));
    for (int i = 1; i <= m.numDistLoads; ++i) {
      const float a = uniform(0.0f, 0.8f) * length;
      m.distLoadLeft[i] = a;
      // The left end is at most 0.8 of a length of at least 6, so the right end can lie at least
      // 0.1 beyond it and still within the beam.
      m.distLoadRight[i] = uniform(a + 0.1f, length);
      m.distLoadMag[i] = force / 10 * nonZero();
    }

    m.numTrucks = static_cast<int16_t>(uniformInt(1, 4));
    m.distributionFactor = uniform(0.4f, 1.5f);
    for (int t = 1; t <= m.numTrucks; ++t) {
      const int axles = uniformInt(1, 7);
      m.truckNumAxles[t] = static_cast<int16_t>(axles);
      const bool symmetric = chance(0.25);
      float d = 0.0f;
      for (int a = 1; a <= axles; ++a) {
        m.axleDist[t][a] = d;
        m.axleLoad[t][a] = force * uniform(0.1f, 1.5f);
        d += uniform(1.0f, 9.0f);
      }
      // Loads are drawn for every axle first, then the first half is mirrored onto the second:
      // with 5 axles, axle 5 takes axle 1's load, axle 4 takes axle 2's, and axle 3 keeps its own.
      if (symmetric) {
        for (int a = 1; a <= axles / 2; ++a) {
          m.axleLoad[t][axles + 1 - a] = m.axleLoad[t][a];
        }
      }
    }
    return m;
  }

  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int uniformInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

 private:
  bool coin() { return chance(0.5); }
  float pick(std::initializer_list<float> values) {
    return *(values.begin() + uniformInt(0, static_cast<int>(values.size()) - 1));
  }
  float nonZero() { return (coin() ? 1.0f : -0.5f) * uniform(0.1f, 1.0f); }

  void placeHinges(BeamModel& m) {
    const int spans = m.numSupports - 1;
    // room caps the hinges at numSupports - 2 over the whole beam.
    int room = m.numSupports - 2;
    int span = uniformInt(1, 2);
    while (room > 0 && span <= spans) {
      const bool endSpan = span == 1 || span == spans;
      // End spans take at most one hinge, inner spans up to two, and never more than room allows.
      int count = std::min(room, chance(0.5) && !endSpan ? 2 : 1);
      if (chance(0.4)) {
        count = 0;
      }
      const float left = m.supportDist[span];
      const float right = m.supportDist[span + 1];
      std::vector<float> at;
      for (int c = 0; c < count; ++c) {
        at.push_back(left + (right - left) * uniform(0.15f, 0.85f));
      }
      std::sort(at.begin(), at.end());
      for (float y : at) {
        // Pre-increment stores hinges from index 1; sorting within a span and walking the spans
        // left to right keeps hingeDist ascending.
        m.hingeDist[++m.numHinges] = y;
      }
      room -= count;
      // A hinged span skips the next one, so no two neighbouring spans get hinges; with 4 supports
      // and a hinge in span 1, the walk goes on to span 3, an end span, where at most one more
      // fits.
      span += count > 0 ? 2 : 1;
    }
  }

  std::mt19937 rng_;
};

}  // namespace tev::testing
