// The run inside the Results Window, animation on, against the engine alone on one thread, on the
// heaviest workload at its minimum increment, the fastest of three rounds each. Counters: engine_s,
// window_s and ratio (wall clock, window over engine; the window must stay within 1.2 of the
// engine), and the same for the processor time of all threads (engine_cpu_s, window_cpu_s,
// cpu_ratio: the whole cost of the animation). Runs on the offscreen platform unless another is
// set.
#include <benchmark/benchmark.h>
#include <QDialog>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "gui/ui/results/results_window.h"
#include "silent_prompter.h"
#include "workloads.h"

namespace tev::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Rounds of each run; the fastest counts, so that other work on the machine spoils no figure.
constexpr int kRounds = 3;

// Wall-clock and processor seconds (every thread of the process) of one run.
struct Cost {
  double wall = 1e300;
  double cpu = 1e300;
};

double processorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Runs `run` and keeps its cost in `best` where it is lower.
template <typename Run>
bool measure(Cost& best, Run run) {
  const auto wallStart = Clock::now();
  const double cpuStart = processorSeconds();
  const bool ok = run();
  best.wall = std::min(best.wall, std::chrono::duration<double>(Clock::now() - wallStart).count());
  best.cpu = std::min(best.cpu, processorSeconds() - cpuStart);
  return ok;
}

void BM_HeaviestInResultsWindow(benchmark::State& state) {
  const BeamModel model = heaviest();
  const float increment = minimumIncrement(model);
  for (auto _ : state) {
    Cost engine;
    Cost window;
    for (int round = 0; round < kRounds; ++round) {
      RunSettings runSettings{increment, increment};
      RunResults alone;
      const bool engineDone = measure(engine, [&] {
        return runAnalysis(model, runSettings, alone, {}, RunEngine::Fast, 1) ==
               RunStatus::Completed;
      });
      Settings settings;
      SilentPrompter prompter;
      gui::ResultsWindow form(model, settings, runSettings, prompter, QStringLiteral("heaviest"));
      const bool windowDone = measure(window, [&] { return form.runAnalysis(); });
      if (!engineDone || !windowDone || !(form.results() == alone)) {
        state.SkipWithError("the window's results differ from the engine's");
        return;
      }
    }
    state.SetIterationTime(window.wall);
    state.counters["engine_s"] = engine.wall;
    state.counters["window_s"] = window.wall;
    state.counters["ratio"] = window.wall / engine.wall;
    state.counters["engine_cpu_s"] = engine.cpu;
    state.counters["window_cpu_s"] = window.cpu;
    state.counters["cpu_ratio"] = window.cpu / engine.cpu;
  }
}

}  // namespace

BENCHMARK(BM_HeaviestInResultsWindow)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace tev::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
