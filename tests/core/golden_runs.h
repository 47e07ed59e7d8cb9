#pragma once

// Runs pinned to the bit: FNV-1a fingerprints of every list of a run's results, compared with
// the lines of a golden file ("<case> <list> <count> <hash>").
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/analysis_run.h"
#include "core/engine/run_results.h"
#include "core/engine/stations.h"
#include "core/files/project_file.h"
#include "core/model/beam_model.h"

namespace tev::golden {

// FNV-1a over the bytes of every element, and the element count.
template <typename T>
std::string fingerprint(const std::vector<T>& values) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const T& v : values) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) {
      hash = (hash ^ b) * 1099511628211ull;
    }
  }
  std::ostringstream out;
  out << values.size() << " " << std::hex << hash;
  return out.str();
}

// One line per list of the results.
inline std::vector<std::string> fingerprintLines(const std::string& name, const RunResults& r) {
  std::vector<std::string> lines;
  const auto add = [&](const std::string& list, const std::string& print) {
    lines.push_back(name + " " + list + " " + print);
  };
  add("stations", fingerprint(r.stationDist));
  add("shear", fingerprint(r.shear));
  add("moment", fingerprint(r.moment));
  add("deflection", fingerprint(r.deflection));
  add("rotation", fingerprint(r.rotation));
  add("maxReactionError", fingerprint(r.maxReactionError));
  const std::pair<const char*, const Envelope*> bounds[] = {
      {"reactionUpper", &r.reactionUpper},     {"reactionLower", &r.reactionLower},
      {"shearUpper", &r.shearUpper},           {"shearLower", &r.shearLower},
      {"momentUpper", &r.momentUpper},         {"momentLower", &r.momentLower},
      {"deflectionUpper", &r.deflectionUpper}, {"deflectionLower", &r.deflectionLower},
      {"rotationUpper", &r.rotationUpper},     {"rotationLower", &r.rotationLower}};
  for (const auto& [bound, e] : bounds) {
    add(std::string(bound) + ".value", fingerprint(e->value));
    add(std::string(bound) + ".pos", fingerprint(e->pos));
    add(std::string(bound) + ".dir", fingerprint(e->dir));
    add(std::string(bound) + ".truck", fingerprint(e->truck));
  }
  return lines;
}

// The lines of case `name` in the golden file at `path` (from the source tree).
inline std::vector<std::string> goldenLines(const std::string& path, const std::string& name) {
  std::ifstream in(std::string(TEV_SOURCE_DIR) + "/" + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(name + " ", 0) == 0) {
      lines.push_back(line);
    }
  }
  return lines;
}

// The run's fingerprints equal the golden lines of its case; on a difference the message holds
// the lines as they are now, ready to take their place in the file.
inline void expectGolden(const std::string& path, const std::string& name,
                         const RunResults& results) {
  const std::vector<std::string> actual = fingerprintLines(name, results);
  std::string all;
  for (const std::string& line : actual) {
    all += line + "\n";
  }
  EXPECT_EQ(actual, goldenLines(path, name)) << "now:\n" << all;
}

inline BeamModel example(const char* file) {
  BeamModel model;
  const auto read = readProjectFile(std::string(TEV_SOURCE_DIR) + "/examples/" + file, model);
  EXPECT_EQ(read.status, ProjectReadStatus::Loaded) << file;
  return model;
}

struct Case {
  const char* name;
  std::function<BeamModel()> model;
  // 0: the model's minimum increment; below 0: its default increment.
  float increment;
  int threads;
  bool heavy = false;  // minutes under the address sanitizer
};

inline void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

inline std::string caseName(const testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

// A run of the case's model at the case's increment, graph and trucks alike.
inline RunSettings settingsOf(const Case& c, const BeamModel& model) {
  RunSettings settings;
  settings.graphIncrement = c.increment > 0    ? c.increment
                            : c.increment == 0 ? minimumIncrement(model)
                                               : defaultIncrement(model);
  settings.truckIncrement = settings.graphIncrement;
  return settings;
}

// The heaviest workloads take minutes under the address sanitizer; the optimised build runs them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Runs the case with `run` (model, settings, results, threads: the run's status) and compares it
// with its lines in the golden file at `path`.
template <typename Run>
void checkCase(const Case& c, const std::string& path, Run run) {
  if (kSanitized && c.heavy) {
    GTEST_SKIP() << "the heaviest workload runs in the optimised build";
  }
  const BeamModel model = c.model();
  RunResults results;
  ASSERT_EQ(run(model, settingsOf(c, model), results, c.threads), RunStatus::Completed);
  expectGolden(path, c.name, results);
}

}  // namespace tev::golden
