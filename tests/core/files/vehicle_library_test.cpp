// The shipped vehicle library against the published figures of the codes it cites.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/truck_file.h"

namespace tev {
namespace {

namespace fs = std::filesystem;

const fs::path kLibrary = fs::path(TEV_SOURCE_DIR) / "vehicles";

// One vehicle as published: its gross load and axle loads in kip (US Customary) or kN (metric),
// and the spacings between neighbouring axles, front to rear, in ft. or m.
struct Published {
  double gross;
  std::vector<double> axleLoads;
  std::vector<double> spacings;
};

struct ShippedFile {
  std::string path;  // under vehicles/; .trk holds one vehicle, .srs a series
  bool metric;
  std::vector<Published> vehicles;
};

// Design truck of the LRFD specifications and of the older HS trucks: front axle, drive axle 14 ft
// (4.3 m) behind it, rear axle `rear` behind the drive axle.
Published threeAxle(double gross, double front, double rearAxles, double first, double rear) {
  return {gross, {front, rearAxles, rearAxles}, {first, rear}};
}

std::vector<Published> lrfdTrucksUs() {
  std::vector<Published> trucks;
  for (double rear : {14, 16, 18, 20, 22, 24, 26, 28, 30}) {
    trucks.push_back(threeAxle(72, 8, 32, 14, rear));
  }
  return trucks;
}

std::vector<Published> lrfdTrucksSi() {
  std::vector<Published> trucks;
  for (double rear : {4.3, 4.9, 5.5, 6.1, 6.7, 7.3, 7.9, 8.5, 9.0}) {
    trucks.push_back(threeAxle(325, 35, 145, 4.3, rear));
  }
  return trucks;
}

std::vector<Published> hsTrucks(double gross, double front, double rearAxles) {
  std::vector<Published> trucks;
  for (double rear : {14, 16, 18, 20, 22, 24, 26, 28, 30}) {
    trucks.push_back(threeAxle(gross, front, rearAxles, 14, rear));
  }
  return trucks;
}

// Two design trucks one behind the other, `headway` from the rear axle of the first to the front
// axle of the second.
std::vector<Published> twoTrucks(double gross, double front, double rearAxles, double first,
                                 const std::vector<double>& headways) {
  std::vector<Published> pairs;
  for (double headway : headways) {
    pairs.push_back({2 * gross,
                     {front, rearAxles, rearAxles, front, rearAxles, rearAxles},
                     {first, first, headway, first, first}});
  }
  return pairs;
}

template <typename T>
std::vector<T> joined(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Published kLrfdTandemUs{50, {25, 25}, {4}};
const Published kLrfdTandemSi{220, {110, 110}, {1.2}};
const Published kAlternateMilitary{48, {24, 24}, {4}};

std::vector<ShippedFile> shippedFiles() {
  return {
      {"aashto-lrfd-us/design-truck.trk", false, {threeAxle(72, 8, 32, 14, 14)}},
      {"aashto-lrfd-us/design-tandem.trk", false, {kLrfdTandemUs}},
      {"aashto-lrfd-us/design-truck-rear-14-to-30-ft.srs", false, lrfdTrucksUs()},
      {"aashto-lrfd-us/design-truck-and-tandem.srs", false,
       joined(lrfdTrucksUs(), {kLrfdTandemUs})},
      {"aashto-lrfd-us/two-design-trucks-headway-50-to-150-ft.srs", false,
       twoTrucks(72, 8, 32, 14, {50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150})},
      {"aashto-lrfd-si/design-truck.trk", true, {threeAxle(325, 35, 145, 4.3, 4.3)}},
      {"aashto-lrfd-si/design-tandem.trk", true, {kLrfdTandemSi}},
      {"aashto-lrfd-si/design-truck-rear-4.3-to-9.0-m.srs", true, lrfdTrucksSi()},
      {"aashto-lrfd-si/design-truck-and-tandem.srs", true, joined(lrfdTrucksSi(), {kLrfdTandemSi})},
      {"aashto-lrfd-si/two-design-trucks-headway-15-to-45-m.srs", true,
       twoTrucks(325, 35, 145, 4.3, {15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45})},
      {"aashto-standard-us/h15-44.trk", false, {{30, {6, 24}, {14}}}},
      {"aashto-standard-us/h20-44.trk", false, {{40, {8, 32}, {14}}}},
      {"aashto-standard-us/hs15-44.trk", false, {threeAxle(54, 6, 24, 14, 14)}},
      {"aashto-standard-us/hs20-44.trk", false, {threeAxle(72, 8, 32, 14, 14)}},
      {"aashto-standard-us/hs15-44-rear-14-to-30-ft.srs", false, hsTrucks(54, 6, 24)},
      {"aashto-standard-us/hs20-44-rear-14-to-30-ft.srs", false, hsTrucks(72, 8, 32)},
      {"aashto-standard-us/alternate-military.trk", false, {kAlternateMilitary}},
      {"aashto-standard-us/hs20-44-and-alternate-military.srs", false,
       joined(hsTrucks(72, 8, 32), {kAlternateMilitary})},
      {"csa-s6/cl-625.trk", true, {{625, {50, 125, 125, 175, 150}, {3.6, 1.2, 6.6, 6.6}}}},
      {"en-1991-2/lm1-tandem-lane-1.trk", true, {{600, {300, 300}, {1.2}}}},
      {"en-1991-2/lm1-tandem-lane-2.trk", true, {{400, {200, 200}, {1.2}}}},
      {"en-1991-2/lm1-tandem-lane-3.trk", true, {{200, {100, 100}, {1.2}}}},
      {"en-1991-2/lm2-single-axle.trk", true, {{400, {400}, {}}}},
  };
}

bool isSeries(const std::string& path) {
  return fs::path(path).extension() == ".srs";
}

class VehicleLibrary : public ::testing::TestWithParam<ShippedFile> {};

TEST_P(VehicleLibrary, ReadsBackWithThePublishedLoadsAndSpacings) {
  const ShippedFile& shipped = GetParam();
  const std::string path = (kLibrary / shipped.path).string();

  // Read into a project of the file's own units: no question, no conversion.
  BeamModel model;
  model.unitSystem = shipped.metric;
  model.numTrucks = 1;
  const AskYesNo noQuestion = [](const std::string& question) {
    ADD_FAILURE() << "asked: " << question;
    return false;
  };
  const TruckReadResult read = isSeries(shipped.path) ? readTruckSeriesFile(path, model, noQuestion)
                                                      : readTruckFile(path, model, 1, noQuestion);
  ASSERT_EQ(read.status, TruckReadStatus::Loaded) << read.message;
  ASSERT_EQ(model.numTrucks, static_cast<int>(shipped.vehicles.size()));

  // Files hold lbs. or N per vehicle axle, distances in ft. or m from the front axle.
  std::set<std::string> names;
  for (int t = 1; t <= model.numTrucks; ++t) {
    SCOPED_TRACE("truck " + std::to_string(t) + ", " + model.truckName[t]);
    const Published& published = shipped.vehicles[t - 1];
    EXPECT_DOUBLE_EQ(std::accumulate(published.axleLoads.begin(), published.axleLoads.end(), 0.0),
                     published.gross);
    ASSERT_EQ(model.truckNumAxles[t], static_cast<int>(published.axleLoads.size()));
    EXPECT_EQ(model.axleDist[t][1], 0.0f);
    double total = 0.0;
    for (int a = 1; a <= model.truckNumAxles[t]; ++a) {
      EXPECT_EQ(model.axleLoad[t][a], static_cast<float>(published.axleLoads[a - 1] * 1000.0));
      total += model.axleLoad[t][a];
      if (a > 1) {
        EXPECT_NEAR(model.axleDist[t][a] - model.axleDist[t][a - 1], published.spacings[a - 2],
                    1e-5 * model.axleDist[t][a])
            << "spacing behind axle " << a - 1;
      }
    }
    EXPECT_EQ(total, published.gross * 1000.0);
    EXPECT_FALSE(model.truckName[t].empty());
    names.insert(model.truckName[t]);
  }
  // The envelopes name the governing truck, so the trucks of a series must be told apart.
  EXPECT_EQ(names.size(), shipped.vehicles.size());
  if (isSeries(shipped.path)) {
    EXPECT_FALSE(model.truckSeriesName.empty());
  }

  // The bytes are the program's own: what its writers give for what was read.
  std::string error;
  const auto bytes = readWholeFile(path, 1 << 24, error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(*bytes,
            isSeries(shipped.path) ? truckSeriesFileBytes(model) : truckFileBytes(model, 1));
}

INSTANTIATE_TEST_SUITE_P(Shipped, VehicleLibrary, ::testing::ValuesIn(shippedFiles()),
                         [](const ::testing::TestParamInfo<ShippedFile>& param) {
                           std::string name = param.param.path;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

TEST(VehicleLibraryFiles, EveryShippedFileIsCheckedAgainstItsPublishedFigures) {
  std::set<std::string> listed;
  for (const ShippedFile& shipped : shippedFiles()) {
    listed.insert(shipped.path);
  }
  std::set<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kLibrary)) {
    if (entry.is_regular_file()) {
      found.insert(entry.path().lexically_relative(kLibrary).generic_string());
    }
  }
  EXPECT_EQ(found, listed);
}

}  // namespace
}  // namespace tev
