// SPDX-FileCopyrightText: 2026 TEV developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/results_json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "core/model/limits.h"
#include "core/results/result_headings.h"
#include "core/results/result_tables.h"

namespace tev::cli {

namespace {

// Keys stay in the order written, so the document reads like the export.
using Json = nlohmann::ordered_json;

constexpr int kFormatVersion = 1;

// A single-precision value as the double of its shortest text: 0.1f is written 0.1, not
// 0.100000001490116, and still reads back to the same float.
double exact(float value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double widened = 0.0;
  std::from_chars(text, end, widened);
  return widened;
}

Json unitsOf(bool metric) {
  if (metric) {
    return {{"system", "metric"},        {"length", "m"},      {"force", "N"},
            {"forcePerLength", "N/m"},   {"moment", "N*m"},    {"modulusOfElasticity", "MPa"},
            {"momentOfInertia", "mm^4"}, {"deflection", "mm"}, {"rotation", "deg"}};
  }
  return {{"system", "US customary"},   {"length", "ft"},     {"force", "lbf"},
          {"forcePerLength", "lbf/ft"}, {"moment", "lbf*ft"}, {"modulusOfElasticity", "ksi"},
          {"momentOfInertia", "in^4"},  {"deflection", "in"}, {"rotation", "deg"}};
}

std::string twoDigits(int n) {
  return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

Json runOf(const RunResults& results, const JsonRunInfo& run) {
  const std::tm& t = run.time;
  return {{"date", std::to_string(t.tm_year + 1900) + "-" + twoDigits(t.tm_mon + 1) + "-" +
                       twoDigits(t.tm_mday)},
          {"time", twoDigits(t.tm_hour) + ":" + twoDigits(t.tm_min) + ":" + twoDigits(t.tm_sec)},
          {"increment", exact(run.increment)},
          {"engine", run.engine},
          {"truckRun", results.truckRun}};
}

Json trucksOf(const BeamModel& m) {
  Json trucks = Json::array();
  for (int t = 1; t <= m.numTrucks; ++t) {
    Json axles = Json::array();
    for (int a = 1; a <= m.truckNumAxles[t]; ++a) {
      axles.push_back({{"number", a},
                       {"distanceFromFrontAxle", exact(m.axleDist[t][a])},
                       {"load", exact(m.axleLoad[t][a])},
                       {"loadPerBeam", exact(m.axleLoad[t][a] * m.distributionFactor)}});
    }
    trucks.push_back({{"number", t}, {"name", m.truckName[t]}, {"axles", axles}});
  }
  return {{"name", m.truckSeriesName},
          {"distributionFactor", exact(m.distributionFactor)},
          {"trucks", trucks}};
}

// The live-load model as the project holds it; lane loads per length like the distributed loads.
Json liveLoadOf(const LiveLoadModel& live) {
  Json combinations = Json::array();
  int number = 0;
  for (const LiveLoadCombination& c : live.combinations) {
    combinations.push_back({{"number", ++number},
                            {"name", c.name},
                            {"trucks", c.trucks},
                            {"truckFactor", exact(c.truckFactor)},
                            {"allowanceApplies", c.allowance},
                            {"laneLoad", exact(c.laneLoad)},
                            {"factor", exact(c.factor)},
                            {"appliesTo", c.region == LiveLoadRegion::Everywhere
                                              ? "everywhere"
                                              : "negativeMomentAndInteriorReactions"}});
  }
  return {{"preset", live.preset},
          {"allowance", exact(live.allowance)},
          {"combinations", combinations}};
}

Json modelOf(const BeamModel& m) {
  Json supports = Json::array(), sections = Json::array(), hinges = Json::array(),
       pointLoads = Json::array(), distLoads = Json::array();
  for (int i = 1; i <= m.numSupports; ++i) {
    supports.push_back(
        {{"number", i}, {"description", m.supportDesc[i]}, {"distance", exact(m.supportDist[i])}});
  }
  for (int i = 1; i <= m.numSections; ++i) {
    sections.push_back({{"number", i},
                        {"description", m.sectionDesc[i]},
                        {"rightEnd", exact(m.sectionEnd[i])},
                        {"momentOfInertia", exact(m.sectionInertia[i])},
                        {"weight", exact(m.sectionWeight[i])}});
  }
  for (int i = 1; i <= m.numHinges; ++i) {
    hinges.push_back(
        {{"number", i}, {"description", m.hingeDesc[i]}, {"distance", exact(m.hingeDist[i])}});
  }
  for (int i = 1; i <= m.numPointLoads; ++i) {
    pointLoads.push_back({{"number", i},
                          {"description", m.pointLoadDesc[i]},
                          {"distance", exact(m.pointLoadDist[i])},
                          {"magnitude", exact(m.pointLoadMag[i])}});
  }
  for (int i = 1; i <= m.numDistLoads; ++i) {
    distLoads.push_back({{"number", i},
                         {"description", m.distLoadDesc[i]},
                         {"leftEnd", exact(m.distLoadLeft[i])},
                         {"rightEnd", exact(m.distLoadRight[i])},
                         {"magnitude", exact(m.distLoadMag[i])}});
  }
  Json model = {{"structureId", m.structureId},
                {"description", m.projectDescription},
                {"notes", m.projectNotes},
                {"modulusOfElasticity", exact(m.modulusE)},
                {"includeWeight", m.includeWeight},
                {"supports", supports},
                {"sections", sections},
                {"hinges", hinges},
                {"pointLoads", pointLoads},
                {"distributedLoads", distLoads},
                {"truckSeries", m.numTrucks > 0 ? trucksOf(m) : Json(nullptr)}};
  // Only a project with a live-load model has one: other documents stay as they were.
  if (!m.liveLoad.empty()) {
    model["liveLoad"] = liveLoadOf(m.liveLoad);
  }
  return model;
}

Json fixedLoadResultsOf(const BeamModel& m, const RunResults& r) {
  Json reactions = Json::array(), stations = Json::array();
  for (int i = 1; i <= m.numSupports; ++i) {
    reactions.push_back(
        {{"support", i}, {"distance", exact(m.supportDist[i])}, {"value", r.solution[i]}});
  }
  for (int i = 1; i <= r.numStations; ++i) {
    stations.push_back({{"distance", exact(r.stationDist[i])},
                        {"shear", exact(r.shear[i])},
                        {"moment", exact(r.moment[i])},
                        {"deflection", exact(r.deflection[i])},
                        {"rotation", exact(r.rotation[i])}});
  }
  return {{"reactions", reactions}, {"stations", stations}};
}

// The truck behind row i of a bound; null when the fixed loads alone give it.
Json governingTruck(const BeamModel& m, const Envelope& bound, int i) {
  const int truck = bound.truck[i];
  if (truck == 0) {
    return nullptr;
  }
  return {{"number", truck},
          {"name", m.truckName[truck]},
          {"frontAxle", exact(bound.pos[i])},
          {"direction", directionText(bound.dir[i])}};
}

// The live-load combination behind row i of a bound; null when the fixed loads alone give it.
Json governingCombination(const BeamModel& m, const Envelope& bound, int i) {
  const int combination = bound.combination[i];
  if (combination == 0) {
    return nullptr;
  }
  return {{"number", combination}, {"name", combinationName(m, combination)}};
}

Json boundOf(const BeamModel& m, const RunResults& r, Quantity q, Bound b) {
  const Envelope& bound = envelopeOf(r, q, b);
  Json rows = Json::array();
  const bool reaction = q == Quantity::Reaction;
  for (int i = 1; i <= (reaction ? m.numSupports : r.numStations); ++i) {
    Json row = reaction ? Json{{"support", i}, {"distance", exact(m.supportDist[i])}}
                        : Json{{"distance", exact(r.stationDist[i])}};
    row["value"] = exact(bound.value[i]);
    row["truck"] = governingTruck(m, bound, i);
    // Only a project with a live-load model names the combinations.
    if (!m.liveLoad.empty()) {
      row["combination"] = governingCombination(m, bound, i);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

Json boundsOf(const BeamModel& m, const RunResults& r) {
  Json bounds = Json::object();
  for (const Quantity q : kQuantities) {
    std::string key = quantityName(q);
    key[0] = static_cast<char>(key[0] - 'A' + 'a');
    bounds[key] = {{"lower", boundOf(m, r, q, Bound::Lower)},
                   {"upper", boundOf(m, r, q, Bound::Upper)}};
  }
  return bounds;
}

}  // namespace

std::string composeResultsJson(const BeamModel& model, const RunResults& results,
                               const JsonRunInfo& run) {
  Json document = {{"format", "TEV results"},
                   {"formatVersion", kFormatVersion},
                   {"program", {{"name", "TEV"}, {"version", kVersionText}}},
                   {"projectFile", run.projectPath},
                   {"run", runOf(results, run)},
                   {"units", unitsOf(model.unitSystem)},
                   {"model", modelOf(model)}};
  if (results.truckRun) {
    document["bounds"] = boundsOf(model, results);
  } else {
    document["fixedLoads"] = fixedLoadResultsOf(model, results);
  }
  // A text that is not UTF-8 (never expected from the readers) is written with replacement
  // characters rather than failing the whole document.
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace tev::cli
