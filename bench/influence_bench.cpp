// Influence-line benchmarks on the heaviest workload, as the Results Window's view uses them for
// one selected row: the basis of the beam (once per run), one line with its 500 drawn points, one
// truck's continuous search, and the sweep-step check of the row over all 40 trucks. Counters in
// milliseconds; a frame of the screen is about 33 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/influence/step_check.h"
#include "workloads.h"

namespace tev::bench {

namespace {

using Clock = std::chrono::steady_clock;

template <typename F>
double millisecondsOf(F f, int repeats) {
  const auto start = Clock::now();
  for (int i = 0; i < repeats; ++i) {
    f();
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / repeats;
}

void BM_E_InfluenceLine(benchmark::State& state) {
  const BeamModel model = heaviest();
  RunResults stations;
  buildStations(model, minimumIncrement(model), stations);
  const std::vector<float> grid(stations.stationDist.begin() + 1, stations.stationDist.end());
  // A station in the middle of the beam, between supports and hinges.
  const influence::Target target{Quantity::Moment, 0, grid[grid.size() / 2]};
  for (auto _ : state) {
    std::optional<influence::InfluenceBasis> basis;
    const double basisMs = millisecondsOf([&] { basis = influence::InfluenceBasis::of(model); }, 3);
    std::size_t points = 0;
    const double lineMs = millisecondsOf(
        [&] {
          const influence::InfluenceLine line = basis->line(target);
          points = line.points(grid).size();
          benchmark::DoNotOptimize(points);
        },
        20);
    const influence::InfluenceLine line = basis->line(target);
    const double truckMs = millisecondsOf(
        [&] { benchmark::DoNotOptimize(influence::truckReaches(line, model, 1)); }, 20);
    const double seriesMs =
        millisecondsOf([&] { benchmark::DoNotOptimize(influence::seriesReaches(line, model)); }, 3);
    state.SetIterationTime(lineMs / 1000);
    state.counters["basis_ms"] = basisMs;
    state.counters["line_ms"] = lineMs;
    state.counters["line_points"] = static_cast<double>(points);
    state.counters["truck_search_ms"] = truckMs;
    state.counters["row_all_trucks_ms"] = seriesMs;
  }
}

}  // namespace

BENCHMARK(BM_E_InfluenceLine)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace tev::bench
