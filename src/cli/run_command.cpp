/*
 * Runs one project from the command line. It loads and validates the project with the live-load
 * options applied, then runs the stepped or exact analysis. It then writes, in this order, the CSV
 * export, the JSON results, the PDF report, the diagram files, the reaction-error warning and the
 * step check. Each failure returns its own exit status at once, so no later output is written
 * after an earlier one fails. Any of the CSV, JSON or PDF goes to `out` when its option is "-".
 */
#include "cli/run_command.h"

#include "cli/diagram_files.h"
#include "cli/influence_command.h"
#include "cli/live_load_options.h"
#include "cli/progress_line.h"
#include "cli/project_loading.h"
#include "cli/results_json.h"
#include "cli/standard_output.h"
#include "core/drawing/diagram_labels.h"
#include "core/drawing/result_diagrams.h"
#include "core/drawing/run_diagrams.h"
#include "core/engine/analysis_run.h"
#include "core/engine/reaction_error.h"
#include "core/engine/stations.h"
#include "core/files/file_io.h"
#include "core/influence/exact_envelopes.h"
#include "core/influence/live_load_run.h"
#include "core/output/report.h"
#include "core/output/results_export.h"
#include "core/output/run_stamp.h"
#include "paint/report_painter.h"

namespace tev::cli {

int runProject(const RunOptions& options, std::ostream& out, std::ostream& err, bool showProgress,
               const std::tm& now) {
  BeamModel model;
  // The loader calls this on the model it reads so that the live-load options are in it before
  // validation. A returned value is the exit status to stop with.
  const auto liveLoad = [&options](BeamModel& loaded) { applyLiveLoadOptions(options, loaded); };
  if (const auto failed =
          loadValidProject(options.project, options.includeWeight, err, model, liveLoad)) {
    return *failed;
  }

  // Without an increment option the model's default is used, and the one value both spaces the
  // result points and steps the trucks.
  const float increment = options.increment.value_or(defaultIncrement(model));
  RunSettings settings;
  settings.graphIncrement = increment;
  settings.truckIncrement = increment;

  RunResults results;
  const bool exact = options.envelopes == EnvelopeChoice::Exact;
  ProgressLine progressLine(err, exact ? "Rows searched" : "Truck positions");
  RunProgress progress;
  // Progress stays empty unless it was asked for and the model has trucks, so a fixed-load run
  // never shows a progress line.
  if (showProgress && model.numTrucks > 0) {
    progress = [&progressLine](long done, long planned) { return progressLine(done, planned); };
  }
  const RunEngine engine =
      options.engine == EngineChoice::Reference ? RunEngine::Reference : RunEngine::Fast;
  RunStatus status = RunStatus::Completed;
  try {
    status = exact ? influence::runExactAnalysis(model, settings, results, progress, 0)
                   : influence::runSteppedAnalysis(model, settings, results, progress, engine, 0);
  } catch (const RunRefused& refused) {
    err << refused.what() << '\n';
    return refused.reason() == RunRefusal::Reason::IncrementTooSmall ? kUsageError
                                                                     : kValidationFailed;
  }
  if (status == RunStatus::Singular) {
    err << results.message << '\n';
    return kSingularSystem;
  }
  // Results that are not finite are a validation failure, not a singular system, though both print
  // the run's message.
  if (status == RunStatus::NotFinite) {
    err << results.message << '\n';
    return kValidationFailed;
  }

  const ExportHead head{options.project, runDateText(now), runTimeText(now)};
  // Without a CSV option, the export goes to standard output only when neither a report nor JSON
  // was asked for. Otherwise no CSV is written; an empty value also writes none.
  const std::string csv = options.csv.value_or(options.report.empty() && !options.json ? "-" : "");
  if (csv == "-") {
    if (!writeToOutput(out, composeResultsExport(model, results, head), err)) {
      return kExportUnwritable;
    }
  } else if (!csv.empty()) {
    if (const auto failure = writeResultsExport(csv, model, results, head)) {
      err << *failure << '\n';
      return kExportUnwritable;
    }
  }
  if (options.json) {
    const std::string engineName = options.engine == EngineChoice::Reference ? "reference" : "fast";
    const std::string json =
        composeResultsJson(model, results, {options.project, now, increment, engineName});
    if (*options.json == "-") {
      if (!writeToOutput(out, json, err)) {
        return kExportUnwritable;
      }
    } else if (const auto failure = writeFileAtomically(*options.json, json)) {
      err << *failure << '\n';
      return kExportUnwritable;
    }
  }
  if (!options.report.empty()) {
    const report::ReportDocument document =
        composeReport(model, results, head,
                      drawing::drawRunDiagrams(model, results, drawing::kResultDiagramWidth,
                                               drawing::kResultDiagramHeight));
    if (options.report == "-") {
      // A report for standard output is drawn into bytes in memory first, so a drawing failure
      // writes nothing to `out`.
      const std::optional<std::string> pdf = gui::reportPdfBytes(document);
      if (!pdf) {
        err << "Could not write the report to standard output: it could not be drawn.\n";
        return kExportUnwritable;
      }
      if (!writeToOutput(out, *pdf, err)) {
        return kExportUnwritable;
      }
    } else if (const auto failure = gui::writeReportPdf(document, options.report)) {
      err << *failure << '\n';
      return kExportUnwritable;
    }
  }

  // saveDiagrams gets `err` and tells its own failure there, so only the exit status is returned
  // here.
  if (!options.diagrams.empty() &&
      !saveDiagrams(drawing::labelledRunDiagrams(model, results), options.diagrams, err)) {
    return kExportUnwritable;
  }

  // The watch threshold turns the reaction warning on just for this check. A warning is told but
  // the run still ends with success.
  if (options.watch) {
    Settings watch;
    watch.showReactionWarning = true;
    watch.reactionErrorWatch = *options.watch;
    if (const auto warning = reactionErrorWarning(results, watch)) {
      err << *warning << '\n';
    }
  }
  if (options.checkStep) {
    tellStepCheck(model, results, err, showProgress);
  }
  return kSuccess;
}

}  // namespace tev::cli
