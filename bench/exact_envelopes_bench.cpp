// Exact envelopes against the stepped run, measured side by side in the same run, one thread
// each, on workloads A-D at the workload's own increment and at the default increment (a
// twentieth of the average span). Each run is timed by the processor time of its thread (the
// machine may be shared), the least of three. Counters: stepped_s and exact_s (seconds per whole
// run, the solve of the fixed loads and the station list included), ratio (exact over stepped:
// below 1 is faster), rows (supports and stations) and positions (truck positions of the stepped
// run).
//
// Where the exact run's time goes (perf, one thread, default increment):
// - C: the crossings themselves. A hundred sections give 122 breaks, so a truck of 20 axles
//   crosses 2440 times per direction where the stepped run stands at about 1450 positions, and
//   every station scans its own crossings. Each group starts from where the trucks reached the
//   extremes of the station before it, yet the bounds of blocks of crossings still rule out only
//   about half of them: forty trucks of nearly the same spacing each come close to the extremes
//   over much of the beam. The scan of the rest is over half the time, the intervals between
//   crossings (spread and Bernstein bounds, stationary points) about a fifth, the block bounds a
//   sixth, the merging of each station's own crossings 7 %.
// - D: the scan (block bounds included) over a third, building a station's four lines (together,
//   with one kernel table) a quarter, the fixed loads and the diagram scales (the same work as the
//   stepped run's) a quarter.
// - A: nothing large; every row pays its own way: its four lines a third, the scan of two
//   directions over fifteen crossings a third (intervals of tens of metres, whose stationary
//   points the Bernstein bound mostly spares), the positions tried from the row before a tenth.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>

#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/influence/exact_envelopes.h"
#include "workloads.h"

namespace tev::bench {

namespace {

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

template <typename Run>
double secondsOf(Run run) {
  double least = 0.0;
  for (int rep = 0; rep < 3; ++rep) {
    const double start = threadSeconds();
    run();
    const double seconds = threadSeconds() - start;
    least = rep == 0 ? seconds : std::min(least, seconds);
  }
  return least;
}

void sideBySide(benchmark::State& state, const BeamModel& model, float increment) {
  RunSettings settings;
  settings.graphIncrement = increment;
  settings.truckIncrement = increment;
  for (auto _ : state) {
    RunResults stepped, exact;
    const double steppedSeconds = secondsOf([&] { runAnalysis(model, settings, stepped); });
    const double exactSeconds =
        secondsOf([&] { influence::runExactAnalysis(model, settings, exact); });
    if (stepped.numStations != exact.numStations) {
      state.SkipWithError("the two runs have different stations");
    }
    state.SetIterationTime(exactSeconds);
    state.counters["stepped_s"] = steppedSeconds;
    state.counters["exact_s"] = exactSeconds;
    state.counters["ratio"] = exactSeconds / steppedSeconds;
    state.counters["rows"] = model.numSupports + exact.numStations;
    state.counters["positions"] = static_cast<double>(plannedTruckPositions(model, increment));
  }
}

// Argument 0: the workload's own increment; 1: the default increment.
float incrementOf(const benchmark::State& state, const BeamModel& model, float own) {
  return state.range(0) == 0 ? own : defaultIncrement(model);
}

void BM_Exact_A_ThreeSpanGirder(benchmark::State& state) {
  const BeamModel model = threeSpanGirder();
  sideBySide(state, model, incrementOf(state, model, 0.25f));
}

void BM_Exact_B_ElevenSpans(benchmark::State& state) {
  const BeamModel model = elevenSpans();
  sideBySide(state, model, incrementOf(state, model, 0.75f));
}

void BM_Exact_C_Heaviest(benchmark::State& state) {
  const BeamModel model = heaviest();
  sideBySide(state, model, incrementOf(state, model, minimumIncrement(model)));
}

void BM_Exact_D_SectionsAndLoads(benchmark::State& state) {
  const BeamModel model = elevenSpansWith(48, 48);
  sideBySide(state, model, incrementOf(state, model, 1.65f));
}

// Each at the workload's own increment (0) and at the default increment (1), one run each.
void sideBySideRuns(benchmark::internal::Benchmark* b) {
  b->ArgName("default_increment")
      ->Arg(0)
      ->Arg(1)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Exact_A_ThreeSpanGirder)->Apply(sideBySideRuns);
BENCHMARK(BM_Exact_B_ElevenSpans)->Apply(sideBySideRuns);
BENCHMARK(BM_Exact_C_Heaviest)->Apply(sideBySideRuns);
BENCHMARK(BM_Exact_D_SectionsAndLoads)->Apply(sideBySideRuns);

}  // namespace tev::bench
