// A live-load model against the plain truck run of the same series, on the three-span girder with
// the HL-93 preset (27 trucks; the three combinations hold them all once), stepped (argument 0)
// and exact (1). The ratio of a Hl93 line's time to the Plain line's of the same argument is the
// cost of the combinations' truck envelopes and of the lane loads' influence lines. One thread.
#include <benchmark/benchmark.h>

#include "core/engine/stations.h"
#include "core/influence/exact_envelopes.h"
#include "core/influence/live_load_run.h"
#include "core/model/live_load_presets.h"
#include "workloads.h"

namespace tev::bench {

namespace {

BeamModel hl93Girder(bool withModel) {
  BeamModel model = threeSpanGirder();
  applyLiveLoadPreset(model, LiveLoadPreset::Hl93);
  if (!withModel) {
    model.liveLoad = {};
  }
  return model;
}

void run(benchmark::State& state, bool withModel) {
  const BeamModel model = hl93Girder(withModel);
  const bool exact = state.range(0) == 1;
  RunSettings settings;
  settings.graphIncrement = settings.truckIncrement = defaultIncrement(model);
  for (auto _ : state) {
    RunResults results;
    const RunStatus status = exact ? influence::runExactAnalysis(model, settings, results)
                                   : influence::runSteppedAnalysis(model, settings, results);
    if (status != RunStatus::Completed) {
      state.SkipWithError("the run did not complete");
    }
    benchmark::DoNotOptimize(results);
  }
}

void BM_LiveLoad_Plain(benchmark::State& state) {
  run(state, false);
}

void BM_LiveLoad_Hl93(benchmark::State& state) {
  run(state, true);
}

}  // namespace

BENCHMARK(BM_LiveLoad_Plain)->ArgName("exact")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveLoad_Hl93)->ArgName("exact")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace tev::bench
