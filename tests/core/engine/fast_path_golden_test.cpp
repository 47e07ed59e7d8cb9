// The fast path's truck runs pinned to the bit: every bound's value, position, direction and
// truck, the station values of the last position and the largest error estimates, on the
// benchmark workloads and the shipped examples. A faster engine must give exactly these.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/files/project_file.h"
#include "workloads.h"

namespace tev {
namespace {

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

// One line per list of the results: "<case> <list> <count> <hash>".
std::vector<std::string> fingerprintLines(const std::string& name, const RunResults& r) {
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

const std::string kGoldenFile =
    std::string(TEV_SOURCE_DIR) + "/tests/core/engine/golden/fast_runs.txt";

std::vector<std::string> goldenLines(const std::string& name) {
  std::ifstream in(kGoldenFile);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(name + " ", 0) == 0) {
      lines.push_back(line);
    }
  }
  return lines;
}

BeamModel example(const char* file) {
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

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class FastPathGolden : public testing::TestWithParam<Case> {};

// The heaviest workload takes minutes under the address sanitizer; the optimised build runs it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST_P(FastPathGolden, GivesTheSameBitsAsBefore) {
  const Case& c = GetParam();
  if (kSanitized && c.heavy) {
    GTEST_SKIP() << "the heaviest workload runs in the optimised build";
  }
  const BeamModel model = c.model();
  RunSettings settings;
  settings.graphIncrement = c.increment > 0    ? c.increment
                            : c.increment == 0 ? minimumIncrement(model)
                                               : defaultIncrement(model);
  settings.truckIncrement = settings.graphIncrement;
  RunResults results;
  ASSERT_EQ(runAnalysis(model, settings, results, {}, RunEngine::Fast, c.threads),
            RunStatus::Completed);
  const std::vector<std::string> actual = fingerprintLines(c.name, results);
  std::string all;
  for (const std::string& line : actual) {
    all += line + "\n";
  }
  EXPECT_EQ(actual, goldenLines(c.name)) << "now:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FastPathGolden,
    testing::Values(Case{"a", bench::threeSpanGirder, 0.25f, 1},
                    Case{"a_threads", bench::threeSpanGirder, 0.25f, 2},
                    Case{"b", bench::elevenSpans, 0.75f, 1},
                    Case{"b_threads", bench::elevenSpans, 0.75f, 2},
                    Case{"c_threads", bench::heaviest, 0.0f, 2, true},
                    Case{"d12", [] { return bench::elevenSpansWith(12, 12); }, 1.65f, 1},
                    Case{"d24", [] { return bench::elevenSpansWith(24, 24); }, 1.65f, 1},
                    Case{"d48", [] { return bench::elevenSpansWith(48, 48); }, 1.65f, 2},
                    Case{"hinged", [] { return example("hinged-beam-metric.dat"); }, -1.0f, 1},
                    Case{"hinged_min", [] { return example("hinged-beam-metric.dat"); }, 0.0f, 2},
                    Case{"simple", [] { return example("simple-span-metric.dat"); }, -1.0f, 1},
                    Case{"girder", [] { return example("three-span-girder-us.dat"); }, -1.0f, 1},
                    Case{"girder_min", [] { return example("three-span-girder-us.dat"); }, 0.0f,
                         2}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tev
