// The exact envelopes pinned to the bit: every bound's value, position, direction and truck, the
// station values and the largest error estimates, on the benchmark workloads and the shipped
// examples. A faster search must give exactly these.
#include <gtest/gtest.h>

#include "core/influence/exact_envelopes.h"
#include "golden_runs.h"
#include "workloads.h"

namespace tev::influence {
namespace {

using golden::Case;
using golden::example;

class ExactGolden : public testing::TestWithParam<Case> {};

TEST_P(ExactGolden, GivesTheSameBitsAsBefore) {
  golden::checkCase(
      GetParam(), "tests/core/influence/golden/exact_runs.txt",
      [](const BeamModel& model, const RunSettings& settings, RunResults& results, int threads) {
        return runExactAnalysis(model, settings, results, {}, threads);
      });
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ExactGolden,
    testing::Values(Case{"a", bench::threeSpanGirder, 0.25f, 1},
                    Case{"a_default", bench::threeSpanGirder, -1.0f, 2},
                    Case{"b", bench::elevenSpans, 0.75f, 2},
                    Case{"b_default", bench::elevenSpans, -1.0f, 1},
                    Case{"c_default", bench::heaviest, -1.0f, 2, true},
                    Case{"d12", [] { return bench::elevenSpansWith(12, 12); }, 1.65f, 1},
                    Case{"d24", [] { return bench::elevenSpansWith(24, 24); }, 1.65f, 1},
                    Case{"d48", [] { return bench::elevenSpansWith(48, 48); }, 1.65f, 2},
                    Case{"d48_default", [] { return bench::elevenSpansWith(48, 48); }, -1.0f, 1},
                    Case{"hinged", [] { return example("hinged-beam-metric.dat"); }, -1.0f, 1},
                    Case{"hinged_min", [] { return example("hinged-beam-metric.dat"); }, 0.0f, 2},
                    Case{"simple", [] { return example("simple-span-metric.dat"); }, -1.0f, 1},
                    Case{"girder", [] { return example("three-span-girder-us.dat"); }, -1.0f, 1},
                    Case{"girder_min", [] { return example("three-span-girder-us.dat"); }, 0.0f, 2},
                    Case{"hl93", [] { return example("two-span-hl93-us.dat"); }, -1.0f, 2}),
    golden::caseName);

}  // namespace
}  // namespace tev::influence
