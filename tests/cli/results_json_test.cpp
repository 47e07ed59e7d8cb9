// SPDX-FileCopyrightText: 2026 TEV developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/results_json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/project_loading.h"
#include "core/results/result_tables.h"
#include "core/text/number_text.h"
#include "run_test_support.h"

namespace tev::cli {
namespace {

using namespace test_support;
using Json = nlohmann::json;
using Records = std::vector<std::vector<std::string>>;

// The export's records with their fields, texts without their quotes (which hold no quotes).
Records csvRecords(const std::string& bytes) {
  // Splits the bytes on \r\n. Each field is either quoted text up to the next quote or plain text
  // up to the next comma. For example, 1,"A",2 gives the fields 1, A and 2: the quote at offset 2
  // ends at offset 4, and the next field starts after the comma at offset 5.
  Records records;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", at);
    const std::string line = bytes.substr(at, end - at);
    std::vector<std::string> fields;
    // The loop runs while i is at most the line's size, so a trailing comma still yields a last,
    // empty field.
    for (std::size_t i = 0; i <= line.size();) {
      std::size_t stop = i;
      if (i < line.size() && line[i] == '"') {
        stop = line.find('"', i + 1);
        fields.push_back(line.substr(i + 1, stop - i - 1));
        ++stop;
      } else {
        stop = std::min(line.find(',', i), line.size());
        fields.push_back(line.substr(i, stop - i));
      }
      i = stop + 1;
    }
    // A blank line becomes an empty record rather than one empty field, so the blank separator
    // records keep their place in the indices.
    records.push_back(line.empty() ? std::vector<std::string>{} : fields);
    at = end + 2;
  }
  return records;
}

// Checks a JSON document against the export of the same run, field by field: every number of the
// export must be the JSON's value written to the export's digits (in kN or Kips where the export
// shows thousands).
class Agreement {
 public:
  // The object holds references, so the JSON and the records must outlive it. kilo says whether
  // the export shows forces in thousands.
  Agreement(const Json& json, const Records& csv, bool kilo) : j_(json), csv_(csv), kilo_(kilo) {}

  void check() {
    const Json& m = j_["model"];
    const Json& series = m["truckSeries"];
    // The record after "Number of Supports" holds the six counts in this order. The truck count is
    // 0 when the model has no truck series.
    const std::vector<std::string> counts = {
        std::to_string(m["supports"].size()),
        std::to_string(m["sections"].size()),
        std::to_string(m["hinges"].size()),
        std::to_string(m["pointLoads"].size()),
        std::to_string(m["distributedLoads"].size()),
        std::to_string(series.is_null() ? 0 : series["trucks"].size())};
    EXPECT_EQ(csv_[at("Number of Supports")], counts);
    checkSupports(m);
    checkSections(m);
    checkTable("Hinges", m["hinges"], {"distance"}, {});
    checkTable("Point Loads", m["pointLoads"], {"distance"}, {"magnitude"});
    checkTable("Distributed Loads", m["distributedLoads"], {"leftEnd", "rightEnd"}, {"magnitude"});
    if (!series.is_null()) {
      checkTrucks(series);
    }
    // The run's truckRun flag must match whether the document has bounds. If they disagree, the
    // check stops here instead of reading the wrong section.
    ASSERT_EQ(j_["run"]["truckRun"], j_.contains("bounds"));
    if (j_.contains("bounds")) {
      checkBounds();
    } else {
      checkFixedLoads();
    }
  }

 private:
  // The index of the record after the one whose first field is `title`, from `from` on.
  std::size_t at(const std::string& title, std::size_t from = 0) const {
    for (std::size_t i = from; i < csv_.size(); ++i) {
      if (!csv_[i].empty() && csv_[i][0] == title) {
        return i + 1;
      }
    }
    // If the title is missing, the failure is recorded and the last index is returned, so the
    // reads that follow stay inside the records.
    ADD_FAILURE() << "no record \"" << title << "\" in the export";
    return csv_.size() - 1;
  }
  // number writes a JSON float in plain digits; force first converts it through displayForce, so a
  // 12000 lbs force shows as 12 when kilo is set.
  std::string number(const Json& v) const { return plainNumberText(v.get<float>()); }
  std::string force(const Json& v) const {
    return plainNumberText(displayForce(v.get<float>(), kilo_));
  }

  void checkSupports(const Json& m) {
    // One more record lies between the title and the first support row, so the rows start one past
    // the index that at returns.
    const std::size_t first = at("Supports") + 1;
    for (std::size_t i = 0; i < m["supports"].size(); ++i) {
      const Json& s = m["supports"][i];
      // Support rows are written with numberText, not plainNumberText as the other tables use, so
      // the support number and distance are compared in that form.
      EXPECT_EQ(csv_[first + i],
                (std::vector<std::string>{numberText(s["number"].get<double>()), s["description"],
                                          numberText(s["distance"].get<float>())}));
    }
  }

  void checkSections(const Json& m) {
    // The modulus sits in the second record after the title, and the section rows start three
    // records after it.
    const std::size_t modulus = at("Sections") + 1;
    EXPECT_EQ(csv_[modulus][0], number(m["modulusOfElasticity"]));
    for (std::size_t i = 0; i < m["sections"].size(); ++i) {
      const Json& s = m["sections"][i];
      std::vector<std::string> row = {std::to_string(i + 1), s["description"],
                                      number(s["rightEnd"]), number(s["momentOfInertia"])};
      // The weight column is there only when the model includes section weight.
      if (m["includeWeight"]) {
        row.push_back(force(s["weight"]));
      }
      EXPECT_EQ(csv_[modulus + 3 + i], row);
    }
  }

  void checkTable(const std::string& title, const Json& items, std::vector<const char*> lengths,
                  std::vector<const char*> forces) {
    // An empty list is not looked up, so the export may leave that table out altogether.
    if (items.empty()) {
      return;
    }
    const std::size_t first = at(title) + 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Rows are numbered from 1. The length columns come first, then the force columns, each in
      // the order of its key list.
      std::vector<std::string> row = {std::to_string(i + 1), items[i]["description"]};
      for (const char* key : lengths) {
        row.push_back(number(items[i][key]));
      }
      for (const char* key : forces) {
        row.push_back(force(items[i][key]));
      }
      EXPECT_EQ(csv_[first + i], row) << title;
    }
  }

  void checkTrucks(const Json& series) {
    // The head record gives the series name, the number of trucks and the distribution factor.
    const std::size_t head = at("Truck Series Name");
    EXPECT_EQ(csv_[head],
              (std::vector<std::string>{series["name"], std::to_string(series["trucks"].size()),
                                        number(series["distributionFactor"])}));
    // Each truck's search starts at the previous truck's header, so the nth "Truck Number" found
    // belongs to the nth truck.
    std::size_t from = head;
    for (const Json& truck : series["trucks"]) {
      from = at("Truck Number", from);
      EXPECT_EQ(csv_[from],
                (std::vector<std::string>{std::to_string(truck["number"].get<int>()), truck["name"],
                                          std::to_string(truck["axles"].size())}));
      for (std::size_t a = 0; a < truck["axles"].size(); ++a) {
        const Json& axle = truck["axles"][a];
        // A truck's axle rows start two records after its header record.
        EXPECT_EQ(
            csv_[from + 2 + a],
            (std::vector<std::string>{std::to_string(a + 1), number(axle["distanceFromFrontAxle"]),
                                      force(axle["load"]), force(axle["loadPerBeam"])}));
      }
    }
  }

  void checkFixedLoads() {
    const Json& fixed = j_["fixedLoads"];
    const std::size_t first = at("Reactions") + 1;
    for (std::size_t i = 0; i < fixed["reactions"].size(); ++i) {
      const Json& r = fixed["reactions"][i];
      EXPECT_EQ(csv_[first + i],
                (std::vector<std::string>{
                    std::to_string(r["support"].get<int>()), number(r["distance"]),
                    plainNumberText(displayForce(r["value"].get<double>(), kilo_))}));
    }
    // The station rows start two records after the last reaction.
    const std::size_t stations = first + fixed["reactions"].size() + 2;
    // The station table must be the last part of the export; extra or missing records fail before
    // any row is read.
    ASSERT_EQ(csv_.size(), stations + fixed["stations"].size());  // the export ends there
    for (std::size_t i = 0; i < fixed["stations"].size(); ++i) {
      const Json& s = fixed["stations"][i];
      EXPECT_EQ(
          csv_[stations + i],
          (std::vector<std::string>{number(s["distance"]), force(s["shear"]), force(s["moment"]),
                                    number(s["deflection"]), number(s["rotation"])}));
    }
  }

  // The bound tables of the export are in N or lbs. whatever the project shows.
  void checkBounds() {
    // kBoundTableOrder gives each bound table its title, quantity and bound, and sets the order in
    // which the tables are checked.
    for (const BoundTableEntry& table : kBoundTableOrder) {
      const Json& rows = j_["bounds"][quantityKey(table.quantity)]
                           [table.bound == Bound::Upper ? "upper" : "lower"];
      const std::size_t first = at(table.title) + 1;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        const Json& truck = row["truck"];
        // The first column is the support number in tables whose rows carry a support, and the
        // distance otherwise. A row with no truck shows truck 0 followed by kNoTruckField twice.
        std::vector<std::string> expected = {
            row.contains("support") ? std::to_string(row["support"].get<int>())
                                    : number(row["distance"]),
            number(row["value"]),
            truck.is_null() ? "0" : std::to_string(truck["number"].get<int>())};
        if (truck.is_null()) {
          expected.insert(expected.end(), {kNoTruckField, kNoTruckField});
        } else {
          expected.insert(expected.end(), {number(truck["frontAxle"]), truck["direction"]});
          // Trucks are numbered from 1, so a row's truck name must be that of the series entry at
          // number minus 1.
          EXPECT_EQ(truck["name"],
                    j_["model"]["truckSeries"]["trucks"][truck["number"].get<int>() - 1]["name"]);
        }
        // A live-load model's export names the governing combination in a column of its own.
        if (row.contains("combination")) {
          const Json& combination = row["combination"];
          expected.push_back(combination.is_null() ? std::string(kNoTruckName)
                                                   : combination["name"].get<std::string>());
        }
        EXPECT_EQ(csv_[first + i], expected) << table.title << " row " << i + 1;
      }
    }
  }

  const Json& j_;
  const Records& csv_;
  const bool kilo_;
};

using ResultsJson = ScratchFolder;

// Every example and every golden project (both unit systems, thousands and base force units,
// with and without trucks and section weight), with its golden arguments.
std::vector<std::vector<std::string>> projectsToRun() {
  // Examples run with only their project. Each golden project's args.txt is split on whitespace
  // and appended after --increment, so its first word is the increment.
  std::vector<std::vector<std::string>> runs;
  for (const auto& entry : fs::directory_iterator(kSource / "examples")) {
    if (entry.path().extension() == ".dat") {
      runs.push_back({entry.path().string()});
    }
  }
  for (const auto& entry : fs::directory_iterator(kSource / "tests" / "cli" / "golden")) {
    std::istringstream args(readBytes(entry.path() / "args.txt"));
    std::vector<std::string> run = {(entry.path() / "project.dat").string(), "--increment"};
    std::string arg;
    while (args >> arg) {
      run.push_back(arg);
    }
    runs.push_back(run);
  }
  return runs;
}

TEST_F(ResultsJson, AgreesWithTheExportToItsDigits) {
  const auto runs = projectsToRun();
  // A floor on the count keeps an empty or unreadable examples folder from passing with nothing
  // checked.
  ASSERT_GE(runs.size(), 7u);
  for (const auto& project : runs) {
    SCOPED_TRACE(project[0]);
    std::vector<std::string> args = {"run"};
    args.insert(args.end(), project.begin(), project.end());
    // Both outputs go to files, so standard output must stay empty.
    args.insert(args.end(),
                {"--csv", (dir_ / "out.csv").string(), "--json", (dir_ / "out.json").string()});
    const Outcome o = run(args);
    ASSERT_EQ(o.status, kSuccess) << o.err;
    EXPECT_TRUE(o.out.empty());
    const Json json = Json::parse(readBytes(dir_ / "out.json"));
    BeamModel model;
    std::ostringstream ignored;
    // The project is loaded again only to learn its force unit, unit system and live-load model;
    // loading messages go to a stream that is never read, and any returned value means the load
    // failed.
    ASSERT_FALSE(loadValidProject(project[0], false, ignored, model).has_value());
    Agreement(json, csvRecords(readBytes(dir_ / "out.csv")), model.forceUnit).check();
    // A true unitSystem means metric, with forces in N; otherwise forces are in lbf.
    EXPECT_EQ(json["units"]["force"], model.unitSystem ? "N" : "lbf");
    // The live-load model only where the project has one, each combination as it holds it.
    ASSERT_EQ(json["model"].contains("liveLoad"), !model.liveLoad.empty());
    // Combinations are matched by index, so the JSON must list them in the order the model holds
    // them.
    for (std::size_t c = 0; c < model.liveLoad.combinations.size(); ++c) {
      const LiveLoadCombination& held = model.liveLoad.combinations[c];
      const Json& shown = json["model"]["liveLoad"]["combinations"][c];
      EXPECT_EQ(shown["name"], held.name);
      EXPECT_EQ(shown["trucks"].get<std::vector<int>>(), held.trucks);
      EXPECT_EQ(shown["laneLoad"].get<float>(), held.laneLoad);
      EXPECT_EQ(shown["appliesTo"] == "everywhere", held.region == LiveLoadRegion::Everywhere);
    }
  }
}

// The document names its run and units; a float is written as its shortest text.
TEST_F(ResultsJson, NamesTheRunAndTheUnits) {
  const Outcome o = run({"run", (kSource / "examples" / "simple-span-metric.dat").string(),
                         "--increment", "0.1", "--json", "-", "--engine", "reference"});
  ASSERT_EQ(o.status, kSuccess) << o.err;
  // With --json "-", standard output must parse as one JSON document, which fails if export text
  // were added to it.
  const Json json = Json::parse(o.out);  // the JSON alone: no export joins it on standard output
  EXPECT_EQ(json["format"], "TEV results");
  // The run's date and time must equal these fixed values, and the engine must be named as it was
  // chosen.
  EXPECT_EQ(json["run"], Json::parse(R"({"date": "2027-01-02", "time": "03:04:05",
      "increment": 0.1, "engine": "reference", "truckRun": false})"));
  EXPECT_EQ(json["units"], Json::parse(R"({"system": "metric", "length": "m", "force": "N",
      "forcePerLength": "N/m", "moment": "N*m", "modulusOfElasticity": "MPa",
      "momentOfInertia": "mm^4", "deflection": "mm", "rotation": "deg"})"));
  // The raw text is checked because parsing hides the form: the float nearest 0.1, written as a
  // double, would read 0.100000001490116 instead of the shortest text 0.1.
  EXPECT_NE(o.out.find("\"increment\": 0.1,"), std::string::npos);
}

TEST_F(ResultsJson, AnUnwritableFileFailsAndLeavesNothing) {
  // Neither folder above the file exists.
  const fs::path target = dir_ / "no" / "such" / "out.json";
  const Outcome o = run({"run", (kSource / "examples" / "simple-span-metric.dat").string(),
                         "--json", target.string()});
  EXPECT_EQ(o.status, kExportUnwritable);
  EXPECT_NE(o.err.find("out.json"), std::string::npos) << o.err;
  EXPECT_TRUE(o.out.empty());
  // A failed write must not leave behind folders it created on the way.
  EXPECT_FALSE(fs::exists(dir_ / "no"));
}

}  // namespace
}  // namespace tev::cli
