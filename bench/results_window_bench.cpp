// The run inside the Results Window, animation on, against the engine alone on one thread, on the
// heaviest workload at its minimum increment. Counters: engine_s, window_s and ratio (window over
// engine); the window must stay within 1.2 of the engine. Runs on the offscreen platform unless
// another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>

#include "app/prompter.h"
#include "engine/analysis_run.h"
#include "engine/stations.h"
#include "ui/results/post_run_form.h"
#include "workloads.h"

namespace tev::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Answers nothing: the run shows no message when it completes.
class SilentPrompter : public gui::Prompter {
 public:
  void message(const QString&) override {}
  bool askYesNo(const QString&) override { return false; }
  gui::SaveAnswer askToSave(const QString&) override { return gui::SaveAnswer::Cancel; }
  QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

double seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

void BM_HeaviestInResultsWindow(benchmark::State& state) {
  const BeamModel model = heaviest();
  const float increment = minimumIncrement(model);
  for (auto _ : state) {
    RunSettings runSettings{increment, increment};
    RunResults alone;
    auto start = Clock::now();
    const RunStatus status = runAnalysis(model, runSettings, alone, {}, RunEngine::Fast, 1);
    const double engine = seconds(start);

    Settings settings;
    SilentPrompter prompter;
    gui::PostRunForm window(model, settings, runSettings, prompter, QStringLiteral("heaviest"));
    start = Clock::now();
    const bool completed = window.runAnalysis();
    const double inWindow = seconds(start);
    if (status != RunStatus::Completed || !completed || !(window.results() == alone)) {
      state.SkipWithError("the window's results differ from the engine's");
      return;
    }
    state.SetIterationTime(inWindow);
    state.counters["engine_s"] = engine;
    state.counters["window_s"] = inWindow;
    state.counters["ratio"] = inWindow / engine;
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
