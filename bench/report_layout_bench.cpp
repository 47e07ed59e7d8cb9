// The report of a project whose description is `N` characters long (words of three to eleven
// pseudo-random letters, no line feed), laid out on pages with the real fonts as the print
// preview, the PDF file and tev-cli lay it out. Counters in seconds: `layout_s` (the pages),
// `export_s` (the results export of the same project, for scale) and their ratio; `pages`.
#include <benchmark/benchmark.h>

#include <QString>

#include <chrono>
#include <cstdint>
#include <string>

#include "core/drawing/result_diagrams.h"
#include "core/drawing/run_diagrams.h"
#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/output/report.h"
#include "core/output/report_layout.h"
#include "core/output/results_export.h"
#include "paint/report_text_measurer.h"
#include "workloads.h"

namespace tev::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Words of pseudo-random letters, nearly all different, so that none is measured only once for
// many.
std::string description(std::size_t length) {
  std::string text;
  std::uint32_t seed = 1;
  const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
  while (text.size() < length) {
    for (std::uint32_t letters = 3 + next() % 9; letters > 0; --letters) {
      text += static_cast<char>('a' + next() % 26);
    }
    text += ' ';
  }
  text.resize(length);
  return text;
}

void BM_F_ReportLayout(benchmark::State& state) {
  BeamModel model = threeSpanGirder();
  model.numTrucks = 0;
  model.projectDescription = description(static_cast<std::size_t>(state.range(0)));
  RunSettings settings;
  settings.graphIncrement = settings.truckIncrement = defaultIncrement(model);
  RunResults results;
  runAnalysis(model, settings, results);
  const ExportHead head{"bench.dat", "01-02-2027", "03:04:05"};
  const report::ReportDocument document =
      composeReport(model, results, head,
                    drawing::drawRunDiagrams(model, results, drawing::kResultDiagramWidth,
                                             drawing::kResultDiagramHeight));
  const gui::ReportTextMeasurer measurer(QString::fromStdString(document.fontName));
  for (auto _ : state) {
    const auto start = Clock::now();
    const std::vector<report::Page> pages =
        report::layoutReport(document, report::pageSetupFor(document.paper), measurer);
    const auto laidOut = Clock::now();
    benchmark::DoNotOptimize(composeResultsExport(model, results, head));
    const auto exported = Clock::now();
    const double layoutS = std::chrono::duration<double>(laidOut - start).count();
    const double exportS = std::chrono::duration<double>(exported - laidOut).count();
    state.SetIterationTime(layoutS);
    state.counters["layout_s"] = layoutS;
    state.counters["export_s"] = exportS;
    state.counters["layout_over_export"] = layoutS / exportS;
    state.counters["pages"] = static_cast<double>(pages.size());
  }
}

}  // namespace

BENCHMARK(BM_F_ReportLayout)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace tev::bench
