/*
 * Checks validateInput, which returns nothing for a model that passes and otherwise the message of
 * the first rule it breaks. Each table case starts from baseModel, applies one change, and
 * compares the whole message. Small helpers set hinges, distributed loads, a two-axle truck or
 * four equal spans. The tables cover non-finite numbers, support and section order, hinge
 * placement by span, load magnitudes and positions, live-load combinations, and which rule wins
 * when several fail.
 */
#include "core/input/validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tev {
namespace {

// Messages are compared character for character, trailing and doubled spaces included. Any change
// to a message's wording must be made here as well.
const std::string kTooFewSupports = "The minimum number of supports = 2. ";
const std::string kRule1 = "The distance to Support Number 1 must be zero or a positive number. ";
const std::string kRule2 =
    "All distances should be referenced to the left end of the beam, and the distance to each "
    "support must increase in ascending order.";
const std::string kRule3 = "The modulus of elasticity must be greater than zero. ";
const std::string kRule4 = "The distance to the end of section 1 must be greater than zero. ";
const std::string kRule5 =
    "The distance to each consecutive end-of-section must increase in ascending order.";
const std::string kRule6 = "All values for Moment of Inertia must be greater than zero. ";
const std::string kRule7 =
    "The distance to the last end-of-section must be greater or equal to the distance to the last "
    "support.";
const std::string kRule8 =
    "The distance to all the hinges must be greater than the distance to support number 1, and "
    "less than the distance to the last support.";
const std::string kRule9 =
    "All Point Load Magnitudes must have a  non-zero value. Please check your input data.";
const std::string kRule10 =
    "All truck Load Magnitudes must have a  non-zero value. Please check your input data.";
const std::string kRule11 =
    "All Distributed Load Magnitudes must have a  non-zero value. Please check your input data.";
const std::string kRule12 =
    "A distance to a point load is located off the beam. Please check your input data.";
const std::string kRule13a =
    "The distance to the left end of a distributed load is located off the beam. Please check "
    "your input data.";
const std::string kRule13b =
    "The distance to the left end of a given distributed load should be less than the distance "
    "to the right end. Please check your input data.";
const std::string kRule14 =
    "The distance to the right end of a distributed load is located off the beam. Please check "
    "your input data.";
const std::string kRule15 = "No  loads have been placed on the beam. Please check your input data.";
const std::string kRule16 =
    "The distribution factor in the Truck Loads tab must be greater than zero.";
const std::string kRule17 = "Only one hinge can be placed in an end span.";
const std::string kRule18 = "Only one hinge can be placed in each end span.";
const std::string kRule19 = "Hinges can not be placed in adjacent spans.";
const std::string kRule20 = "Only two hinges can be placed any span.";

// Three supports at 0, 10 and 20; two sections ending at 10 and 25 (an overhang of 5); one point
// load. Passes every rule.
BeamModel baseModel() {
  BeamModel m;
  m.unitSystem = true;
  m.modulusE = 200000.0f;
  m.numSupports = 3;
  m.supportDist[1] = 0.0f;
  m.supportDist[2] = 10.0f;
  m.supportDist[3] = 20.0f;
  m.numSections = 2;
  m.sectionEnd[1] = 10.0f;
  // The beam's end is the last section end, 25, five past the last support at 20. Point and
  // distributed loads may reach 25, while hinges must stay short of 20.
  m.sectionEnd[2] = 25.0f;
  m.sectionInertia[1] = 1.0e9f;
  m.sectionInertia[2] = 2.0e9f;
  m.numPointLoads = 1;
  m.pointLoadDist[1] = 5.0f;
  m.pointLoadMag[1] = 1000.0f;
  return m;
}

// Four spans: supports at 0, 10, 20, 30, 40 on one section ending at 40.
void fourSpans(BeamModel& m) {
  m.numSupports = 5;
  for (int i = 1; i <= 5; ++i) {
    m.supportDist[i] = 10.0f * static_cast<float>(i - 1);
  }
  m.numSections = 1;
  m.sectionEnd[1] = 40.0f;
}

// Sets numHinges to the list length and fills hingeDist from slot 1, because the model's arrays
// are used from index 1.
void hinges(BeamModel& m, std::vector<float> dists) {
  m.numHinges = static_cast<int16_t>(dists.size());
  for (std::size_t h = 0; h < dists.size(); ++h) {
    m.hingeDist[h + 1] = dists[h];
  }
}

// numDistLoads only grows, so setting load 2 after load 1 keeps both counted. The default
// magnitude of 500 passes the nonzero rule.
void distLoad(BeamModel& m, int i, float left, float right, float mag = 500.0f) {
  m.numDistLoads = static_cast<int16_t>(std::max<int>(m.numDistLoads, i));
  m.distLoadLeft[i] = left;
  m.distLoadRight[i] = right;
  m.distLoadMag[i] = mag;
}

// One truck with two axles, the second at distance 4. Only the second axle's load is given, so
// passing 0 trips rule 10 while 20000 keeps the truck valid.
void oneTruck(BeamModel& m, float axleLoad) {
  m.numTrucks = 1;
  m.truckNumAxles[1] = 2;
  m.axleDist[1][2] = 4.0f;
  m.axleLoad[1][1] = 30000.0f;
  m.axleLoad[1][2] = axleLoad;
}

struct Case {
  const char* name;
  std::function<void(BeamModel&)> change;
  std::optional<std::string> message;  // nothing: the model passes
};

TEST(ValidateInput, EachRuleAndItsEdges) {
  // Each rule is tried at its edges. Equal supports and equal section ends pass, so both need only
  // non-decreasing order. Only a zero point load is refused, so a negative one passes. A
  // non-finite section weight fails even with includeWeight off. A NaN in a point-load slot above
  // numPointLoads is never read.
  const std::vector<Case> cases = {
      {"base model", [](BeamModel&) {}, std::nullopt},
      {"one support", [](BeamModel& m) { m.numSupports = 1; }, kTooFewSupports},
      {"no support", [](BeamModel& m) { m.numSupports = 0; }, kTooFewSupports},
      {"support distance not a number", [](BeamModel& m) { m.supportDist[2] = std::nanf(""); },
       "The distance to support 2 is not a finite number. Please check your input data."},
      {"modulus infinite", [](BeamModel& m) { m.modulusE = INFINITY; },
       "The modulus of elasticity is not a finite number. Please check your input data."},
      {"section weight infinite, though not included",
       [](BeamModel& m) { m.sectionWeight[2] = -INFINITY; },
       "The weight of section 2 is not a finite number. Please check your input data."},
      {"axle load not a number",
       [](BeamModel& m) {
         // A valid truck is built first so that the NaN replaces a real axle load and trips the
         // finite check, not rule 10.
         oneTruck(m, 20000.0f);
         m.axleLoad[1][2] = std::nanf("");
       },
       "The load of axle 2 of truck 1 is not a finite number. Please check your input data."},
      {"a number beyond the counts is not read",
       [](BeamModel& m) { m.pointLoadMag[2] = std::nanf(""); }, std::nullopt},
      {"first support negative", [](BeamModel& m) { m.supportDist[1] = -0.5f; }, kRule1},
      {"first support at 0 passes", [](BeamModel& m) { m.supportDist[1] = 0.0f; }, std::nullopt},
      {"supports descending", [](BeamModel& m) { m.supportDist[3] = 9.0f; }, kRule2},
      {"equal supports pass", [](BeamModel& m) { m.supportDist[3] = 10.0f; }, std::nullopt},
      {"modulus zero", [](BeamModel& m) { m.modulusE = 0.0f; }, kRule3},
      {"modulus negative", [](BeamModel& m) { m.modulusE = -1.0f; }, kRule3},
      {"first section end at 0", [](BeamModel& m) { m.sectionEnd[1] = 0.0f; }, kRule4},
      {"section ends descending", [](BeamModel& m) { m.sectionEnd[2] = 9.0f; }, kRule5},
      {"equal section ends pass",
       [](BeamModel& m) {
         // Section 2 ends at 10 like section 1, and a third section with its own inertia carries
         // the beam to 25 so rule 7 still holds.
         m.numSections = 3;
         m.sectionEnd[2] = 10.0f;
         m.sectionEnd[3] = 25.0f;
         m.sectionInertia[3] = 1.0e9f;
       },
       std::nullopt},
      {"inertia zero", [](BeamModel& m) { m.sectionInertia[2] = 0.0f; }, kRule6},
      {"inertia negative", [](BeamModel& m) { m.sectionInertia[1] = -1.0f; }, kRule6},
      {"beam ends before last support", [](BeamModel& m) { m.sectionEnd[2] = 19.0f; }, kRule7},
      {"beam ends at last support", [](BeamModel& m) { m.sectionEnd[2] = 20.0f; }, std::nullopt},
      {"hinge at first support", [](BeamModel& m) { hinges(m, {0.0f}); }, kRule8},
      {"hinge at last support", [](BeamModel& m) { hinges(m, {20.0f}); }, kRule8},
      {"hinge on the overhang", [](BeamModel& m) { hinges(m, {22.0f}); }, kRule8},
      {"hinge inside passes", [](BeamModel& m) { hinges(m, {15.0f}); }, std::nullopt},
      {"point load zero", [](BeamModel& m) { m.pointLoadMag[1] = 0.0f; }, kRule9},
      {"negative point load passes", [](BeamModel& m) { m.pointLoadMag[1] = -5.0f; }, std::nullopt},
      {"axle load zero", [](BeamModel& m) { oneTruck(m, 0.0f); }, kRule10},
      {"distributed load zero", [](BeamModel& m) { distLoad(m, 1, 1.0f, 2.0f, 0.0f); }, kRule11},
      {"point load before the beam", [](BeamModel& m) { m.pointLoadDist[1] = -0.01f; }, kRule12},
      {"point load beyond the beam", [](BeamModel& m) { m.pointLoadDist[1] = 25.01f; }, kRule12},
      {"point load at 0 passes", [](BeamModel& m) { m.pointLoadDist[1] = 0.0f; }, std::nullopt},
      {"point load at beam end passes", [](BeamModel& m) { m.pointLoadDist[1] = 25.0f; },
       std::nullopt},
      {"point load on the overhang passes", [](BeamModel& m) { m.pointLoadDist[1] = 23.0f; },
       std::nullopt},
      {"distributed load left before the beam", [](BeamModel& m) { distLoad(m, 1, -1.0f, 2.0f); },
       kRule13a},
      {"distributed load left beyond the beam", [](BeamModel& m) { distLoad(m, 1, 26.0f, 27.0f); },
       kRule13a},
      {"distributed load ends equal", [](BeamModel& m) { distLoad(m, 1, 3.0f, 3.0f); }, kRule13b},
      {"distributed load ends reversed", [](BeamModel& m) { distLoad(m, 1, 4.0f, 3.0f); },
       kRule13b},
      {"distributed load right beyond the beam", [](BeamModel& m) { distLoad(m, 1, 3.0f, 25.5f); },
       kRule14},
      {"distributed load over the whole beam and overhang passes",
       [](BeamModel& m) { distLoad(m, 1, 0.0f, 25.0f); }, std::nullopt},
      {"no loads", [](BeamModel& m) { m.numPointLoads = 0; }, kRule15},
      {"no loads but the weight passes",
       [](BeamModel& m) {
         // With no point, truck or distributed load, includeWeight alone is enough to avoid rule
         // 15.
         m.numPointLoads = 0;
         m.includeWeight = true;
       },
       std::nullopt},
      {"trucks alone pass",
       [](BeamModel& m) {
         // A truck counts as a load, so with no point loads rule 15 is not raised.
         m.numPointLoads = 0;
         oneTruck(m, 20000.0f);
       },
       std::nullopt},
      {"factor zero with trucks",
       [](BeamModel& m) {
         // Rule 16 applies only when trucks exist and refuses only exactly zero. A negative factor
         // with trucks passes, and zero without trucks passes too.
         oneTruck(m, 20000.0f);
         m.distributionFactor = 0.0f;
       },
       kRule16},
      {"factor zero without trucks passes", [](BeamModel& m) { m.distributionFactor = 0.0f; },
       std::nullopt},
      {"negative factor with trucks passes",
       [](BeamModel& m) {
         oneTruck(m, 20000.0f);
         m.distributionFactor = -0.5f;
       },
       std::nullopt},
      {"two hinges in the first span",
       [](BeamModel& m) {
         // Supports at 0, 10, 20, 30 and 40 make span 1 from 0 to 10 and span 4 from 30 to 40. Two
         // hinges at 3 and 6 sit in span 1 and give rule 17.
         fourSpans(m);
         hinges(m, {3.0f, 6.0f});
       },
       kRule17},
      {"two hinges in the last span",
       [](BeamModel& m) {
         // Two hinges in the last end span give rule 18, not the first-span rule 17.
         fourSpans(m);
         hinges(m, {33.0f, 36.0f});
       },
       kRule18},
      {"two hinges in the only span are in the first span",
       [](BeamModel& m) {
         // With two supports the one span is both first and last, and the case expects the
         // first-span message, rule 17.
         m.numSupports = 2;
         m.supportDist[2] = 20.0f;
         hinges(m, {5.0f, 15.0f});
       },
       kRule17},
      {"one hinge in each end span passes",
       [](BeamModel& m) {
         // One hinge in each end span is allowed; spans 1 and 4 are not adjacent.
         fourSpans(m);
         hinges(m, {5.0f, 35.0f});
       },
       std::nullopt},
      {"hinges in spans 1 and 3 pass",
       [](BeamModel& m) {
         // Spans 1 and 3 have span 2 between them, so they are not adjacent and the pair passes.
         fourSpans(m);
         hinges(m, {5.0f, 25.0f});
       },
       std::nullopt},
      {"hinges in spans 2 and 3",
       [](BeamModel& m) {
         // Hinges at 15 and 25 lie in spans 2 and 3, which are adjacent; the next case lists them
         // the other way round with the same result.
         fourSpans(m);
         hinges(m, {15.0f, 25.0f});
       },
       kRule19},
      {"hinges in spans 3 and 2 (reverse order)",
       [](BeamModel& m) {
         fourSpans(m);
         hinges(m, {25.0f, 15.0f});
       },
       kRule19},
      {"hinge just past an interior support is in the next span",
       [](BeamModel& m) {
         // 10.5 is past the support at 10, so it falls in span 2, and with 25 in span 3 the pair
         // is adjacent.
         fourSpans(m);
         hinges(m, {10.5f, 25.0f});
       },
       kRule19},
      {"two hinges in one interior span pass",
       [](BeamModel& m) {
         // An interior span may hold two hinges; adding a third at 25 between them gives rule 20.
         fourSpans(m);
         hinges(m, {22.0f, 28.0f});
       },
       std::nullopt},
      {"three hinges in one interior span",
       [](BeamModel& m) {
         fourSpans(m);
         hinges(m, {22.0f, 25.0f, 28.0f});
       },
       kRule20},
  };
  // Each case gets a fresh baseModel so no change carries over, and SCOPED_TRACE names the case in
  // any failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeamModel model = baseModel();
    c.change(model);
    EXPECT_EQ(validateInput(model), c.message);
  }
}

// A live-load model holds an allowance from 0 to 1 and no negative factor or lane load, whatever a
// file brought.
TEST(ValidateInput, LiveLoadModelRules) {
  // Adds the valid truck, an allowance of 0.33 and one combination named Truck + lane over truck 1
  // with a lane load of 640. The cases below break one part of it.
  const auto withCombination = [](BeamModel& m) {
    oneTruck(m, 20000.0f);
    m.liveLoad.allowance = 0.33f;
    m.liveLoad.combinations.push_back({"Truck + lane", {1}, 1.0f, true, 640.0f, 1.0f});
  };
  const std::vector<Case> cases = {
      {"a sound model", withCombination, std::nullopt},
      {"a lane load alone",
       [&](BeamModel& m) {
         // A combination with no trucks but a lane load is accepted.
         withCombination(m);
         m.liveLoad.combinations[0].trucks.clear();
       },
       std::nullopt},
      {"an allowance given in percent",
       [&](BeamModel& m) {
         // An allowance of 33, as if given in percent, lies outside 0 to 1 and is refused.
         withCombination(m);
         m.liveLoad.allowance = 33.0f;
       },
       "The dynamic load allowance must be a fraction from 0 to 1."},
      {"a negative lane load",
       [&](BeamModel& m) {
         withCombination(m);
         m.liveLoad.combinations[0].laneLoad = -1.0f;
       },
       "Combination 1 (Truck + lane) needs factors and a lane load of zero or more."},
      {"a factor that is not a number",
       [&](BeamModel& m) {
         // A NaN factor fails the same check as a negative lane load. The message gives the
         // combination's number from 1 and its name.
         withCombination(m);
         m.liveLoad.combinations[0].factor = std::nanf("");
       },
       "Combination 1 (Truck + lane) needs factors and a lane load of zero or more."},
      {"no combination: the allowance is not read",
       [](BeamModel& m) { m.liveLoad.allowance = 33.0f; }, std::nullopt},
  };
  // In the last case the out-of-range allowance of 33 is ignored, because the model has no
  // combination.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeamModel model = baseModel();
    c.change(model);
    EXPECT_EQ(validateInput(model), c.message);
  }
}

TEST(ValidateInput, FirstFailingRuleWins) {
  // Each case breaks two or more rules and expects the message of the rule checked first.
  const std::vector<Case> cases = {
      {"too few supports before every rule",
       [](BeamModel& m) {
         // The support count is checked before the first support's distance, so rule 1 is never
         // reached.
         m.numSupports = 1;
         m.supportDist[1] = -1.0f;
       },
       kTooFewSupports},
      {"rule 1 before rule 3",
       [](BeamModel& m) {
         m.supportDist[1] = -1.0f;
         m.modulusE = 0.0f;
       },
       kRule1},
      {"magnitudes before positions",
       [](BeamModel& m) {
         // Magnitude rules come before position rules: the point load at 99, off the beam, is not
         // reported while the zero distributed magnitude is.
         m.pointLoadDist[1] = 99.0f;
         distLoad(m, 1, 1.0f, 2.0f, 0.0f);
       },
       kRule11},
      {"point loads before trucks before distributed loads",
       [](BeamModel& m) {
         m.pointLoadMag[1] = 0.0f;
         oneTruck(m, 0.0f);
         distLoad(m, 1, 1.0f, 2.0f, 0.0f);
       },
       kRule9},
      {"truck axles before distributed loads",
       [](BeamModel& m) {
         oneTruck(m, 0.0f);
         distLoad(m, 1, 1.0f, 2.0f, 0.0f);
       },
       kRule10},
      {"13b of load 1 before 13a of load 2",
       [](BeamModel& m) {
         // A left end off the beam (13a) and ends out of order (13b) are checked for each load in
         // turn. So load 1's equal ends are reported before load 2's negative left end.
         distLoad(m, 1, 3.0f, 3.0f);
         distLoad(m, 2, -1.0f, 2.0f);
       },
       kRule13b},
      {"13a of load 2 before 14 of load 1",
       [](BeamModel& m) {
         // Rule 14 on right ends comes after 13a and 13b for every load. Load 2's left end at -1
         // is reported ahead of load 1's right end at 30.
         distLoad(m, 1, 3.0f, 30.0f);
         distLoad(m, 2, -1.0f, 2.0f);
       },
       kRule13a},
      {"12 before 13a",
       [](BeamModel& m) {
         // Point-load positions (12) are checked before distributed-load positions (13a).
         m.pointLoadDist[1] = -1.0f;
         distLoad(m, 1, -1.0f, 2.0f);
       },
       kRule12},
      {"hinge outside the supports before the span rules",
       [](BeamModel& m) {
         // The hinge at 45, past the last support, gives rule 8 before the two hinges in span 1
         // can give rule 17.
         fourSpans(m);
         hinges(m, {3.0f, 6.0f, 45.0f});
       },
       kRule8},
      {"17 before 19",
       [](BeamModel& m) {
         // Hinges at 3 and 6 in span 1 and 15 in span 2 break both rules 17 and 19; 17 is
         // reported.
         fourSpans(m);
         hinges(m, {3.0f, 6.0f, 15.0f});
       },
       kRule17},
      {"19 before 20",
       [](BeamModel& m) {
         // Three hinges in span 3 plus one at 35 in span 4 break rules 19 and 20; adjacency, rule
         // 19, is reported.
         fourSpans(m);
         hinges(m, {22.0f, 25.0f, 28.0f, 35.0f});
       },
       kRule19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeamModel model = baseModel();
    c.change(model);
    EXPECT_EQ(validateInput(model), c.message);
  }
}

}  // namespace
}  // namespace tev
