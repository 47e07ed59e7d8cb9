#include "core/engine/internal_forces.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam_fixtures.h"
#include "core/engine/kernels.h"
#include "core/engine/solver.h"

namespace tev {
namespace {

using testing::addHinge;
using testing::addPointLoad;
using testing::beamOn;

// A simple span with a central point load, in either unit system.
struct CentralLoadCase {
  const char* name;
  bool metric;
  float length, modulus, inertia, load;
  double deflection;  // at mid-span, mm or inch
  double rotation;    // at the left end, degrees
};

TEST(InternalForcesTest, SimpleSpanWithCentralLoad) {
  const double degrees = 180.0 / 3.14159265358979;
  const CentralLoadCase cases[] = {
      // E I = 8e7 N m^2: -P L^3 / 48 E I = -2.8125 mm, -P L^2 / 16 E I = -1.40625e-3 rad.
      {"metric", true, 6.0f, 200000.0f, 4e8f, 50000.0f, -2.8125, -1.40625e-3 * degrees},
      // E I = 2.9e10 lbs in^2, L = 240 inch: -0.0993103 inch, -1.24138e-3 rad.
      {"US", false, 20.0f, 29000.0f, 1000.0f, 10000.0f, -1.3824e11 / 48 / 2.9e10,
       -1e4 * 240.0 * 240.0 / 16 / 2.9e10 * degrees}};
  for (const CentralLoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    BeamModel m = beamOn({0.0f, c.length}, c.length);
    m.unitSystem = c.metric;
    m.modulusE = c.modulus;
    m.sectionInertia[1] = c.inertia;
    const float mid = c.length / 2;
    addPointLoad(m, mid, c.load);
    FactoredSystem system;
    ASSERT_TRUE(factorSystem(m, system));
    RunResults r;
    solveLoadCase(m, system, AxlesOnBeam{}, r);
    const AxlesOnBeam none;
    const std::vector<double>& s = r.solution;
    const std::vector<double>& flex = system.flexStep;
    const float p = c.load;

    EXPECT_FLOAT_EQ(shearAt(m, s, none, 0.0f), p / 2);  // the reaction at the cut counts
    EXPECT_FLOAT_EQ(shearAt(m, s, none, static_cast<float>(0.99999 * mid)), p / 2);
    EXPECT_FLOAT_EQ(shearAt(m, s, none, mid), -p / 2);
    EXPECT_FLOAT_EQ(shearAt(m, s, none, static_cast<float>(0.99999 * c.length)), -p / 2);
    EXPECT_NEAR(shearAt(m, s, none, c.length), 0.0f, 1e-6f * p);

    EXPECT_FLOAT_EQ(momentAt(m, s, none, mid), p * c.length / 4);
    EXPECT_NEAR(momentAt(m, s, none, 0.0f), 0.0f, 1e-6f * p);
    EXPECT_NEAR(momentAt(m, s, none, c.length), 0.0f, 1e-6f * p * c.length);

    EXPECT_NEAR(deflectionAt(m, flex, s, none, mid), c.deflection, 1e-5 * std::fabs(c.deflection));
    EXPECT_NEAR(deflectionAt(m, flex, s, none, 0.0f), 0.0, 1e-9);
    EXPECT_NEAR(rotationAt(m, flex, s, none, 0.0f), c.rotation, 1e-5 * std::fabs(c.rotation));
    EXPECT_NEAR(rotationAt(m, flex, s, none, mid), 0.0, 1e-6 * std::fabs(c.rotation));
  }
}

TEST(InternalForcesTest, MetricWorkedExampleGivesMinus2Point8125Millimetres) {
  BeamModel m = beamOn({0.0f, 6.0f}, 6.0f);
  addPointLoad(m, 3.0f, 50000.0f);
  // Y = A x + S + B = -2.25e5 at mid-span for the exact solution.
  const std::vector<double> solution = {0.0, 25000.0, 25000.0, -50000.0 * 36 / 16, 0.0};
  EXPECT_FLOAT_EQ(deflectionAt(m, flexSteps(m), solution, AxlesOnBeam{}, 3.0f), -2.8125f);
}

TEST(InternalForcesTest, HingeKinkActsOnlyRightOfTheHinge) {
  BeamModel m = beamOn({0.0f, 10.0f, 20.0f}, 20.0f);
  addHinge(m, 4.0f);
  // Nothing but a unit kink (E x I1 units): the beam turns about the hinge.
  std::vector<double> solution(7, 0.0);
  solution[6] = 1.0;
  const std::vector<double> flex = flexSteps(m);
  const AxlesOnBeam none;
  const double d = 80000.0;  // E x I1 / 1000 in kN m^2: E x I1 units to mm
  struct Point {
    float x;
    double deflection, rotation;
  };
  const double degrees = 57.29578 / (d * 1000);
  const Point points[] = {
      {2.0f, 0.0, 0.0}, {4.0f, 0.0, 0.0}, {5.0f, 1.0 / d, degrees}, {14.0f, 10.0 / d, degrees}};
  for (const Point& p : points) {
    EXPECT_DOUBLE_EQ(deflectionAt(m, flex, solution, none, p.x), static_cast<float>(p.deflection))
        << p.x;
    EXPECT_DOUBLE_EQ(rotationAt(m, flex, solution, none, p.x), static_cast<float>(p.rotation))
        << p.x;
    EXPECT_EQ(momentAt(m, solution, none, p.x), 0.0f);
  }
}

TEST(InternalForcesTest, AxlesActLikePointLoads) {
  BeamModel withLoad = beamOn({0.0f, 10.0f}, 12.0f);
  addPointLoad(withLoad, 7.0f, 3000.0f);
  BeamModel bare = beamOn({0.0f, 10.0f}, 12.0f);
  AxlesOnBeam axle;
  axle.count = 1;
  axle.pos[1] = 7.0f;
  axle.load[1] = 3000.0f;
  const std::vector<double> solution = {0.0, 900.0, 2100.0, -7000.0, 0.0};
  const std::vector<double> flex = flexSteps(bare);
  for (float x : {0.0f, 5.0f, 7.0f, 9.0f, 11.0f}) {
    EXPECT_EQ(shearAt(bare, solution, axle, x), shearAt(withLoad, solution, AxlesOnBeam{}, x));
    EXPECT_EQ(momentAt(bare, solution, axle, x), momentAt(withLoad, solution, AxlesOnBeam{}, x));
    EXPECT_EQ(deflectionAt(bare, flex, solution, axle, x),
              deflectionAt(withLoad, flex, solution, AxlesOnBeam{}, x));
    EXPECT_EQ(rotationAt(bare, flex, solution, axle, x),
              rotationAt(withLoad, flex, solution, AxlesOnBeam{}, x));
  }
}

}  // namespace
}  // namespace tev
