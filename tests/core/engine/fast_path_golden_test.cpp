// The fast path's truck runs pinned to the bit: every bound's value, position, direction and
// truck, the station values of the last position and the largest error estimates, on the
// benchmark workloads and the shipped examples. A faster engine must give exactly these.
#include <gtest/gtest.h>

#include "core/engine/analysis_run.h"
#include "golden_runs.h"
#include "workloads.h"

namespace tev {
namespace {

using golden::Case;
using golden::example;

class FastPathGolden : public testing::TestWithParam<Case> {};

TEST_P(FastPathGolden, GivesTheSameBitsAsBefore) {
  const Case& c = GetParam();
  if (golden::kSanitized && c.heavy) {
    GTEST_SKIP() << "the heaviest workload runs in the optimised build";
  }
  const BeamModel model = c.model();
  RunResults results;
  ASSERT_EQ(
      runAnalysis(model, golden::settingsOf(c, model), results, {}, RunEngine::Fast, c.threads),
      RunStatus::Completed);
  golden::expectGolden("tests/core/engine/golden/fast_runs.txt", c.name, results);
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
    golden::caseName);

}  // namespace
}  // namespace tev
