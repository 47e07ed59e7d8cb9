#include "core/engine/station_terms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace tev {
namespace {

// Station terms of random size and content: supports, hinges and axles starting anywhere,
// including at the first and past the last station.
struct RandomTerms {
  std::vector<double> x, reaction, supportAt, supportG, supportGSlope, kink, hingeAt, table;
  std::vector<int> supportFirst, hingeFirst;
  std::vector<AxleTerm> axles;
  StationTerms terms;

  RandomTerms(std::mt19937& rng, bool all) {
    std::uniform_real_distribution<double> value(-1e3, 1e3);
    const int count = std::uniform_int_distribution<int>(1, 530)(rng);
    std::uniform_int_distribution<int> station(0, count);
    double at = value(rng);
    for (int i = 0; i < count; ++i) {
      x.push_back(at += std::uniform_real_distribution<double>(1e-3, 2.0)(rng));
    }
    const auto fill = [&](std::vector<double>& v, int n) {
      for (int k = 0; k < n; ++k) {
        v.push_back(value(rng));
      }
    };
    const int supports = std::uniform_int_distribution<int>(2, 12)(rng);
    const int hinges = std::uniform_int_distribution<int>(0, 10)(rng);
    const int onBeam = std::uniform_int_distribution<int>(0, 20)(rng);
    fill(reaction, supports);
    fill(supportAt, supports);
    fill(supportG, supports * count);
    fill(supportGSlope, supports * count);
    fill(kink, hinges);
    fill(hingeAt, hinges);
    fill(table, 4 * count);
    for (int j = 0; j < supports; ++j) {
      supportFirst.push_back(station(rng));
    }
    for (int h = 0; h < hinges; ++h) {
      hingeFirst.push_back(station(rng));
    }
    const double* row = table.data();
    for (int n = 0; n < onBeam; ++n) {
      // A zero weight and an axle on a station give zeros, whose signs must survive too.
      const double c = n % 5 == 0 ? 0.0 : std::abs(value(rng));
      const int first = station(rng);
      const double p = n % 3 == 0 && first < count ? x[first] : value(rng);
      axles.push_back(
          {first, value(rng), p, c, row, row + count, row + 2 * count, row + 3 * count});
    }
    terms.count = count;
    terms.all = all;
    terms.x = x.data();
    terms.a = value(rng);
    terms.b = value(rng);
    terms.numSupports = supports;
    terms.reaction = reaction.data();
    terms.supportAt = supportAt.data();
    terms.supportFirst = supportFirst.data();
    terms.supportG = supportG.data();
    terms.supportGSlope = supportGSlope.data();
    terms.numHinges = hinges;
    terms.kink = kink.data();
    terms.hingeAt = hingeAt.data();
    terms.hingeFirst = hingeFirst.data();
    terms.numAxles = onBeam;
    terms.axles = axles.data();
  }
};

struct Sums {
  std::vector<double> shear, moment, deflection, rotation;

  explicit Sums(int count)
      : shear(count, 7.0), moment(count, 7.0), deflection(count, 7.0), rotation(count, 7.0) {}
  StationSums view() { return {shear.data(), moment.data(), deflection.data(), rotation.data()}; }
  bool sameBits(const Sums& o) const {
    const auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
      return std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    };
    return same(shear, o.shear) && same(moment, o.moment) && same(deflection, o.deflection) &&
           same(rotation, o.rotation);
  }
};

TEST(StationTerms, EveryInstructionSetGivesTheSameBits) {
  std::mt19937 rng(21);
  std::vector<VectorIsa> isas = {VectorIsa::Base};
  for (VectorIsa isa : {VectorIsa::Avx2, VectorIsa::Avx512}) {
    if (isa <= bestVectorIsa()) {
      isas.push_back(isa);
    }
  }
  for (int trial = 0; trial < 400; ++trial) {
    RandomTerms random(rng, trial % 4 != 0);
    Sums base(random.terms.count);
    sumStationTerms(random.terms, base.view(), VectorIsa::Base);
    for (VectorIsa isa : isas) {
      Sums other(random.terms.count);
      sumStationTerms(random.terms, other.view(), isa);
      EXPECT_TRUE(other.sameBits(base)) << "trial " << trial << ", set " << static_cast<int>(isa);
    }
  }
}

// One station at a time, as written: what the sums must equal.
TEST(StationTerms, SumsEachStationInTheWrittenOrder) {
  std::mt19937 rng(4);
  for (int trial = 0; trial < 50; ++trial) {
    RandomTerms random(rng, true);
    const StationTerms& t = random.terms;
    Sums sums(t.count);
    sumStationTerms(t, sums.view());
    for (int i = 0; i < t.count; ++i) {
      double shear = 0.0, moment = 0.0, deflection = t.a * t.x[i] + t.b, rotation = t.a;
      for (int j = 0; j < t.numSupports; ++j) {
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
          const double d = t.x[i] - a.p;
          shear -= a.w;
          moment -= a.w * d;
          deflection -= a.w * (a.c * d * d * d / 6 + a.g0[i] + a.p * a.g1[i]);
          rotation -= a.w * (a.c * d * d / 2 + a.r0[i] + a.p * a.r1[i]);
        }
      }
      ASSERT_EQ(sums.shear[i], shear) << i;
      ASSERT_EQ(sums.moment[i], moment) << i;
      ASSERT_EQ(sums.deflection[i], deflection) << i;
      ASSERT_EQ(sums.rotation[i], rotation) << i;
    }
  }
}

// The axles' share of the supports' equations, as written and on every instruction set: zero
// where the point is not right of the force, a force on a point included.
TEST(StationTerms, AxleKernelsAtPointsAsWritten) {
  std::mt19937 rng(8);
  std::uniform_real_distribution<double> value(-1e3, 1e3);
  for (int trial = 0; trial < 200; ++trial) {
    const int count = std::uniform_int_distribution<int>(1, 13)(rng);
    std::vector<double> points, g0, g1;
    double at = value(rng);
    for (int i = 0; i < count; ++i) {
      points.push_back(at += std::uniform_real_distribution<double>(0.5, 40.0)(rng));
      g0.push_back(value(rng));
      g1.push_back(value(rng));
    }
    const double p = trial % 4 == 0 ? points[trial % count] : value(rng);
    const double w = value(rng), c = std::abs(value(rng));
    std::vector<double> expected(count, 3.0);
    for (int i = 0; i < count; ++i) {
      const double d = points[i] - p;
      expected[i] += w * (d > 0 ? c * d * d * d / 6 + g0[i] + p * g1[i] : 0.0);
    }
    for (VectorIsa isa : {VectorIsa::Base, VectorIsa::Avx2, VectorIsa::Avx512}) {
      if (isa > bestVectorIsa()) {
        continue;
      }
      std::vector<double> sums(count, 3.0);
      addAxleKernels(count, w, p, c, points.data(), g0.data(), g1.data(), sums.data(), isa);
      EXPECT_EQ(std::memcmp(sums.data(), expected.data(), count * sizeof(double)), 0)
          << "trial " << trial << ", set " << static_cast<int>(isa);
    }
  }
}

}  // namespace
}  // namespace tev
