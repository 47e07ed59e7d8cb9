/*
 * Checks modelLimitViolation case by case: each case changes a fresh copy of
 * test::everyListProject() and compares the returned optional message with the expected one, where
 * nullopt means every limit holds. The cases cover counts at and just past their ranges (0 to 20
 * supports, 0 to 100 sections and loads, 0 to 10 hinges, 0 to 40 trucks, 0 to 20 axles), numbers
 * that are NaN or infinite, and texts holding a double quote, CR or LF. Entries past their list's
 * count, numbers or texts, are shown to go unchecked.
 */
#include "core/model/model_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "files/sample_models.h"

namespace tev {
namespace {

struct LimitCase {
  const char* name;
  std::function<void(BeamModel&)> change;
  std::optional<std::string> violation;  // nothing: the model keeps its limits
};

TEST(ModelLimitViolation, NamesTheFirstBrokenLimit) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const LimitCase cases[] = {
      {"every list in use", [](BeamModel&) {}, std::nullopt},
      {"no supports and no sections are still within the lists",
       [](BeamModel& m) {
         // Zero is the low end of each count's range, so empty lists pass.
         m.numSupports = 0;
         m.numSections = 0;
       },
       std::nullopt},
      {"full lists",
       [](BeamModel& m) {
         m.numSupports = kMaxSupports;
         m.numSections = kMaxSections;
         m.numHinges = kMaxHinges;
         m.numPointLoads = kMaxPointLoads;
         m.numDistLoads = kMaxDistLoads;
         m.numTrucks = kMaxTrucks;
         // Trucks count from 1, so truck kMaxTrucks is the last of a full series and may hold
         // kMaxAxles axles.
         m.truckNumAxles[kMaxTrucks] = kMaxAxles;
       },
       std::nullopt},
      {"supports beyond the list", [](BeamModel& m) { m.numSupports = kMaxSupports + 1; },
       "numSupports = 21 lies outside 0 .. 20"},
      {"negative sections", [](BeamModel& m) { m.numSections = -1; },
       "numSections = -1 lies outside 0 .. 100"},
      {"hinges beyond the list", [](BeamModel& m) { m.numHinges = 11; },
       "numHinges = 11 lies outside 0 .. 10"},
      {"point loads at the 16-bit limit", [](BeamModel& m) { m.numPointLoads = 32767; },
       "numPointLoads = 32767 lies outside 0 .. 100"},
      {"distributed loads negative", [](BeamModel& m) { m.numDistLoads = -32768; },
       "numDistLoads = -32768 lies outside 0 .. 100"},
      {"trucks beyond the list", [](BeamModel& m) { m.numTrucks = 41; },
       "numTrucks = 41 lies outside 0 .. 40"},
      {"axles of a truck of the series", [](BeamModel& m) { m.truckNumAxles[2] = 21; },
       "truckNumAxles[2] = 21 lies outside 0 .. 20"},
      {"axles of a truck beyond the series are not read",
       [](BeamModel& m) { m.truckNumAxles[4] = -5; }, std::nullopt},
      {"a distance not a number", [](BeamModel& m) { m.supportDist[3] = kNaN; },
       "the distance to support 3 is not finite"},
      {"an axle load infinite", [](BeamModel& m) { m.axleLoad[3][5] = -kInf; },
       "the load of axle 5 of truck 3 is not finite"},
      {"the factor infinite", [](BeamModel& m) { m.distributionFactor = kInf; },
       "the distribution factor is not finite"},
      {"a number beyond its count is not read", [](BeamModel& m) { m.pointLoadMag[3] = kNaN; },
       std::nullopt},
      {"a double quote in a project text", [](BeamModel& m) { m.structureId = "6\" deck"; },
       "structureId holds a double quote or a line break"},
      {"a line feed in the notes", [](BeamModel& m) { m.projectNotes = "one\ntwo"; },
       "projectNotes holds a double quote or a line break"},
      {"a carriage return in a support", [](BeamModel& m) { m.supportDesc[2] = "A\rB"; },
       "supportDesc[2] holds a double quote or a line break"},
      {"a quote in a Tolva file name", [](BeamModel& m) { m.sectionTolvaFile[3] = "\"x\""; },
       "sectionTolvaFile[3] holds a double quote or a line break"},
      {"a line break in a truck name", [](BeamModel& m) { m.truckName[3] = "\r\n"; },
       "truckName[3] holds a double quote or a line break"},
      {"a line break beyond the count is not read", [](BeamModel& m) { m.distLoadDesc[3] = "\n"; },
       std::nullopt},
      {"other control and foreign characters are storable",
       [](BeamModel& m) {
         // The explicit length keeps the leading NUL in the string; only the double quote, CR and
         // LF are refused, so NUL, tab, DEL and non-ASCII text, typographic quotes included, pass.
         m.hingeDesc[1] = std::string("\0\t\x7f", 3) + "\u200F\u202E\U0001F309 “quoted”";
       },
       std::nullopt},
  };
  // A fresh copy per case means each case breaks at most the one limit it sets.
  for (const LimitCase& c : cases) {
    BeamModel m = test::everyListProject();
    c.change(m);
    // The optional is compared whole: nullopt on both sides passes, otherwise the message text
    // must match exactly.
    EXPECT_EQ(modelLimitViolation(m), c.violation) << c.name;
  }
}

}  // namespace
}  // namespace tev
