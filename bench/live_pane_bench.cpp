// The Input Window's live results pane on the offscreen platform: from an edit committed in the
// Sections table (the first section's inertia doubled, then halved again) to the pane redrawn with
// the newest diagrams, against one plain run of the engine on one thread at the same increment;
// the fastest of five edits each, on the eleven-span workload (b) and the heaviest (c).
// Counters: latency_ms, run_ms and excess_ms (latency minus run).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>

#include "core/drawing/live_results.h"
#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/files/project_file.h"
#include "core/input/input_tables.h"
#include "core/text/number_text.h"
#include "gui/ui/input/input_field.h"
#include "gui/ui/input/input_grid.h"
#include "gui/ui/input/input_window.h"
#include "gui/ui/input/live_results_pane.h"
#include "silent_prompter.h"
#include "workloads.h"

namespace tev::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEdits = 5;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Types `inertia` into the first section's inertia cell and commits it, as Enter does.
void commitInertia(gui::InputGrid& grid, float inertia) {
  grid.setCurrentItemCell(1, static_cast<int>(SectionColumn::Inertia));
  grid.beginEdit(13);
  grid.editBox()->setText(QString::fromStdString(plainNumberText(inertia)));
  grid.commitEdit();
}

void measureLivePane(benchmark::State& state, const BeamModel& workload, float increment) {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("workload.dat")).toStdString();
  if (writeProjectFile(path, workload)) {
    state.SkipWithError("the workload could not be written");
    return;
  }
  BeamModel model;
  Settings settings;
  RunSettings run{increment, increment};
  SilentPrompter prompter;
  const std::string places = dir.path().toStdString();
  gui::InputWindow window(model, settings, run, prompter, SettingsPlaces{places, places});
  if (!window.openProject(QString::fromStdString(path))) {
    state.SkipWithError("the workload could not be opened");
    return;
  }
  window.show();
  gui::LiveResultsPane& pane = *window.liveResults();
  pane.toggleViewAction()->trigger();
  pane.waitForNewest();
  auto& grid = *window.findChild<gui::InputGrid*>(QStringLiteral("fgrdSection"));
  const float inertia = model.sectionInertia[1];

  for (auto _ : state) {
    double latency = 1e300;
    double plainRun = 1e300;
    for (int edit = 0; edit < kEdits; ++edit) {
      const auto start = Clock::now();
      commitInertia(grid, edit % 2 == 0 ? 2.0f * inertia : inertia);
      pane.waitForNewest();
      pane.grab();  // the pane painted with the new diagrams
      latency = std::min(latency, millisecondsSince(start));
      if (pane.shown() == nullptr || !pane.shown()->message.empty()) {
        state.SkipWithError("the pane shows no diagrams");
        return;
      }

      const float at = drawing::liveIncrement(model, run);
      RunResults results;
      const auto runStart = Clock::now();
      const RunStatus status =
          runAnalysis(model, RunSettings{at, at}, results, {}, RunEngine::Fast, 1);
      plainRun = std::min(plainRun, millisecondsSince(runStart));
      if (status != RunStatus::Completed || !(results == pane.shown()->results)) {
        state.SkipWithError("the pane's results differ from the engine's");
        return;
      }
    }
    state.SetIterationTime(latency / 1000.0);
    state.counters["latency_ms"] = latency;
    state.counters["run_ms"] = plainRun;
    state.counters["excess_ms"] = latency - plainRun;
  }
}

void BM_LivePaneElevenSpans(benchmark::State& state) {
  measureLivePane(state, elevenSpans(), 0.75f);
}

void BM_LivePaneHeaviest(benchmark::State& state) {
  const BeamModel model = heaviest();
  measureLivePane(state, model, minimumIncrement(model));
}

}  // namespace

BENCHMARK(BM_LivePaneElevenSpans)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LivePaneHeaviest)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace tev::bench
