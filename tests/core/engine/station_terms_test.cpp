/*
 * Tests the station summation and the axle kernels against scalar references written in the tests.
 * RandomTerms builds shared station tables and several positions, each a StationTerms of raw
 * pointers into its vectors. sumStationTerms fills float Sums for all positions at once, and the
 * results must match bit for bit both the same positions summed one at a time on the base
 * instruction set and a reference loop that fixes the order of the additions. addAxleKernels is
 * checked the same way on double sums, on every instruction set the machine has.
 */
#include "core/engine/station_terms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace tev {
namespace {

// Station terms of random size and content for a few positions sharing the stations and the
// supports' and hinges' tables: supports, hinges and axles starting anywhere, including at the
// first and past the last station.
struct RandomTerms {
  // Each per-support table holds count values per support, support j at station i sitting at j *
  // count + i; table holds four rows of count values that every axle shares.
  std::vector<double> x, supportAt, supportG, supportGSlope, hingeAt, table;
  std::vector<double> fixedShear, fixedMoment, fixedDeflection, fixedRotation;
  std::vector<int> supportFirst, hingeFirst;
  std::vector<std::vector<double>> reaction, kink;
  std::vector<std::vector<AxleTerm>> axles;
  // Each StationTerms points into this object's vectors, so the terms hold only while the object
  // lives and its vectors are not grown.
  std::vector<StationTerms> terms;

  RandomTerms(std::mt19937& rng, bool all, int positions) {
    std::uniform_real_distribution<double> value(-1e3, 1e3);
    // From 1 to 530 stations; a first index equal to count places a support, hinge or axle past
    // the last station, where it never applies.
    const int count = std::uniform_int_distribution<int>(1, 530)(rng);
    std::uniform_int_distribution<int> station(0, count);
    double at = value(rng);
    for (int i = 0; i < count; ++i) {
      // Gaps of at least 1e-3 keep the stations strictly ascending.
      x.push_back(at += std::uniform_real_distribution<double>(1e-3, 2.0)(rng));
    }
    const auto fill = [&](std::vector<double>& v, int n) {
      for (int k = 0; k < n; ++k) {
        v.push_back(value(rng));
      }
    };
    const int supports = std::uniform_int_distribution<int>(2, 12)(rng);
    const int hinges = std::uniform_int_distribution<int>(0, 10)(rng);
    fill(supportAt, supports);
    fill(supportG, supports * count);
    fill(supportGSlope, supports * count);
    fill(hingeAt, hinges);
    fill(table, 4 * count);
    // A fixed share of -0 keeps the sign of a zero sum, which must then survive too.
    for (std::vector<double>* fixed :
         {&fixedShear, &fixedMoment, &fixedDeflection, &fixedRotation}) {
      for (int i = 0; i < count; ++i) {
        fixed->push_back(i % 7 == 3 ? -0.0 : value(rng));
      }
    }
    // Positive unit factors for deflection and rotation, kept small against the summed values.
    const double deflectionScale = std::abs(value(rng)) * 1e-6;
    const double rotationScale = std::abs(value(rng)) * 1e-6;
    for (int j = 0; j < supports; ++j) {
      supportFirst.push_back(station(rng));
    }
    for (int h = 0; h < hinges; ++h) {
      hingeFirst.push_back(station(rng));
    }
    reaction.resize(positions);
    kink.resize(positions);
    axles.resize(positions);
    const double* row = table.data();
    for (int k = 0; k < positions; ++k) {
      fill(reaction[k], supports);
      fill(kink[k], hinges);
      const int onBeam = std::uniform_int_distribution<int>(0, 20)(rng);
      for (int n = 0; n < onBeam; ++n) {
        // A zero weight and an axle on a station give zeros, whose signs must survive too.
        const double c = n % 5 == 0 ? 0.0 : std::abs(value(rng));
        const int first = station(rng);
        // Every third axle stands exactly on its first station, where d is zero; the guard keeps x
        // from being read at index count.
        const double p = n % 3 == 0 && first < count ? x[first] : value(rng);
        // Fields go in the order first, w, p, c, g0, g1, r0, r1, as the reference loop reads them,
        // the four rows coming from the shared table.
        axles[k].push_back(
            {first, value(rng), p, c, row, row + count, row + 2 * count, row + 3 * count});
      }
    }
    for (int k = 0; k < positions; ++k) {
      StationTerms t;
      t.count = count;
      t.all = all;
      t.x = x.data();
      // A zero slope makes the rotations start at a zero, and a negative zero must stay one.
      t.a = k % 3 == 2 ? -0.0 : value(rng);
      t.b = value(rng);
      t.numSupports = supports;
      t.reaction = reaction[k].data();
      t.supportAt = supportAt.data();
      t.supportFirst = supportFirst.data();
      t.supportG = supportG.data();
      t.supportGSlope = supportGSlope.data();
      t.numHinges = hinges;
      t.kink = kink[k].data();
      t.hingeAt = hingeAt.data();
      t.hingeFirst = hingeFirst.data();
      t.numAxles = static_cast<int>(axles[k].size());
      t.axles = axles[k].data();
      t.fixedShear = fixedShear.data();
      t.fixedMoment = fixedMoment.data();
      t.fixedDeflection = fixedDeflection.data();
      t.fixedRotation = fixedRotation.data();
      t.deflectionScale = deflectionScale;
      t.rotationScale = rotationScale;
      terms.push_back(t);
    }
  }
};

struct Sums {
  std::vector<float> shear, moment, deflection, rotation;

  // Filled with 7 so a station the summation leaves unwritten differs from the reference.
  explicit Sums(int count)
      : shear(count, 7.0f), moment(count, 7.0f), deflection(count, 7.0f), rotation(count, 7.0f) {}
  StationSums view() { return {shear.data(), moment.data(), deflection.data(), rotation.data()}; }
  bool sameBits(const Sums& o) const {
    const auto same = [](const std::vector<float>& a, const std::vector<float>& b) {
      // memcmp tells -0 from +0 and compares NaN patterns, which == does not; both sides must have
      // the same size.
      return std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
    };
    return same(shear, o.shear) && same(moment, o.moment) && same(deflection, o.deflection) &&
           same(rotation, o.rotation);
  }
};

// The sums of every position of `random`, summed together with `isa`.
std::vector<Sums> sumTogether(RandomTerms& random, VectorIsa isa) {
  // sums is sized before the views are taken, so the pointers in views stay valid through the
  // call.
  std::vector<Sums> sums(random.terms.size(), Sums(random.terms[0].count));
  std::vector<StationSums> views;
  for (Sums& s : sums) {
    views.push_back(s.view());
  }
  sumStationTerms(random.terms, views, isa);
  return sums;
}

// Every instruction set, and any number of positions together, gives the bits of one position
// alone on the plain instruction set.
TEST(StationTerms, EveryInstructionSetAndBatchGivesTheSameBits) {
  std::mt19937 rng(21);
  std::vector<VectorIsa> isas = {VectorIsa::Base};
  for (VectorIsa isa : {VectorIsa::Avx2, VectorIsa::Avx512}) {
    // isas stays ascending, Base first, holding only the sets this machine supports.
    if (isa <= bestVectorIsa()) {
      isas.push_back(isa);
    }
  }
  for (int trial = 0; trial < 300; ++trial) {
    // Three trials in four set all; the number of positions runs from 1 to 7.
    RandomTerms random(rng, trial % 4 != 0, 1 + trial % 7);
    for (VectorIsa isa : isas) {
      const std::vector<Sums> together = sumTogether(random, isa);
      for (std::size_t k = 0; k < random.terms.size(); ++k) {
        Sums alone(random.terms[k].count);
        const StationSums view = alone.view();
        // One-element spans sum position k alone on the base set, the reference for both batching
        // and instruction set.
        sumStationTerms({&random.terms[k], 1}, {&view, 1}, VectorIsa::Base);
        EXPECT_TRUE(together[k].sameBits(alone))
            << "trial " << trial << ", set " << static_cast<int>(isa) << ", position " << k;
      }
    }
  }
}

// One station at a time, as written: what the sums must equal, with the fixed share and the unit
// factors and rounded.
TEST(StationTerms, SumsEachStationInTheWrittenOrder) {
  std::mt19937 rng(4);
  for (int trial = 0; trial < 50; ++trial) {
    RandomTerms random(rng, true, 1 + trial % 5);
    // Only the best set is compared with the loop below; the previous test ties every other set to
    // it.
    const std::vector<Sums> all = sumTogether(random, bestVectorIsa());
    for (std::size_t k = 0; k < random.terms.size(); ++k) {
      const StationTerms& t = random.terms[k];
      const Sums& sums = all[k];
      for (int i = 0; i < t.count; ++i) {
        // Deflection starts from the line a * x + b and rotation from its slope a; supports, then
        // hinges, then axles add on in index order.
        double shear = 0.0, moment = 0.0, deflection = t.a * t.x[i] + t.b, rotation = t.a;
        for (int j = 0; j < t.numSupports; ++j) {
          // A term applies from its first station onward.
          if (i >= t.supportFirst[j]) {
            const double r = t.reaction[j];
            shear += r;
            moment += r * (t.x[i] - t.supportAt[j]);
            deflection += r * t.supportG[j * t.count + i];
            rotation += r * t.supportGSlope[j * t.count + i];
          }
        }
        for (int h = 0; h < t.numHinges; ++h) {
          if (i >= t.hingeFirst[h]) {
            deflection += t.kink[h] * (t.x[i] - t.hingeAt[h]);
            rotation += t.kink[h];
          }
        }
        for (int n = 0; n < t.numAxles; ++n) {
          const AxleTerm& a = t.axles[n];
          if (i >= a.first) {
            // d is the station's distance from the axle's position; axles enter with the opposite
            // sign to the reactions.
            const double d = t.x[i] - a.p;
            shear -= a.w;
            moment -= a.w * d;
            deflection -= a.w * (a.c * d * d * d / 6 + a.g0[i] + a.p * a.g1[i]);
            rotation -= a.w * (a.c * d * d / 2 + a.r0[i] + a.p * a.r1[i]);
          }
        }
        const auto bits = [](double fixed, double sum, double scale) {
          // The sum is scaled, added to the fixed share in double and only then rounded to float;
          // a scale of 1.0 leaves the sum as it is, a negative zero included.
          return std::bit_cast<std::uint32_t>(static_cast<float>(fixed + sum * scale));
        };
        const auto got = [](float v) { return std::bit_cast<std::uint32_t>(v); };
        ASSERT_EQ(got(sums.shear[i]), bits(t.fixedShear[i], shear, 1.0)) << k << " " << i;
        ASSERT_EQ(got(sums.moment[i]), bits(t.fixedMoment[i], moment, 1.0)) << k << " " << i;
        ASSERT_EQ(got(sums.deflection[i]),
                  bits(t.fixedDeflection[i], deflection, t.deflectionScale))
            << k << " " << i;
        ASSERT_EQ(got(sums.rotation[i]), bits(t.fixedRotation[i], rotation, t.rotationScale))
            << k << " " << i;
      }
    }
  }
}

// The axles' share of the supports' equations, as written and on every instruction set: each
// axle in turn, zero where the point is not right of the force, a force on a point included.
TEST(StationTerms, AxleKernelsAtPointsAsWritten) {
  std::mt19937 rng(8);
  std::uniform_real_distribution<double> value(-1e3, 1e3);
  for (int trial = 0; trial < 200; ++trial) {
    const int count = std::uniform_int_distribution<int>(1, 13)(rng);
    std::vector<double> points;
    double at = value(rng);
    for (int i = 0; i < count; ++i) {
      points.push_back(at += std::uniform_real_distribution<double>(0.5, 40.0)(rng));
    }
    const int numAxles = std::uniform_int_distribution<int>(0, 5)(rng);
    std::vector<std::vector<double>> rows(2 * numAxles);
    std::vector<AxleTerm> axles;
    for (int n = 0; n < numAxles; ++n) {
      for (int i = 0; i < count; ++i) {
        rows[2 * n].push_back(value(rng));
        rows[2 * n + 1].push_back(value(rng));
      }
      // Every fourth pairing puts the force exactly on a point, where d is 0 and the axle must add
      // nothing.
      const double p = (trial + n) % 4 == 0 ? points[(trial + n) % count] : value(rng);
      // r0 and r1 stay null; only g0 and g1 enter the expected sums.
      axles.push_back({0, value(rng), p, std::abs(value(rng)), rows[2 * n].data(),
                       rows[2 * n + 1].data(), nullptr, nullptr});
    }
    // Starting at 3 checks that the kernels add onto the sums rather than overwrite them; axles
    // are added in order, as the reference loop adds them.
    std::vector<double> expected(count, 3.0);
    for (const AxleTerm& a : axles) {
      for (int i = 0; i < count; ++i) {
        const double d = points[i] - a.p;
        // Only points strictly right of the force take the axle's term.
        expected[i] += a.w * (d > 0 ? a.c * d * d * d / 6 + a.g0[i] + a.p * a.g1[i] : 0.0);
      }
    }
    for (VectorIsa isa : {VectorIsa::Base, VectorIsa::Avx2, VectorIsa::Avx512}) {
      if (isa > bestVectorIsa()) {
        continue;
      }
      std::vector<double> sums(count, 3.0);
      addAxleKernels(count, axles, points.data(), sums.data(), isa);
      EXPECT_EQ(std::memcmp(sums.data(), expected.data(), count * sizeof(double)), 0)
          << "trial " << trial << ", set " << static_cast<int>(isa);
    }
  }
}

}  // namespace
}  // namespace tev
