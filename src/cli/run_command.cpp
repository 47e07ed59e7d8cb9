#include "run_command.h"

#include "engine/analysis_run.h"
#include "engine/reaction_error.h"
#include "engine/stations.h"
#include "influence_command.h"
#include "output/results_export.h"
#include "output/run_stamp.h"
#include "progress_line.h"
#include "project_loading.h"

namespace tev::cli {

int runProject(const RunOptions& options, std::ostream& out, std::ostream& err, bool showProgress,
               const std::tm& now) {
  BeamModel model;
  if (const auto failed = loadValidProject(options.project, options.includeWeight, err, model)) {
    return *failed;
  }

  const float increment = options.increment.value_or(defaultIncrement(model));
  RunSettings settings;
  settings.graphIncrement = increment;
  settings.truckIncrement = increment;

  RunResults results;
  ProgressLine progressLine(err, "Truck positions");
  RunProgress progress;
  if (showProgress && model.numTrucks > 0) {
    progress = [&progressLine](long done, long planned) { return progressLine(done, planned); };
  }
  const RunEngine engine =
      options.engine == EngineChoice::Reference ? RunEngine::Reference : RunEngine::Fast;
  RunStatus status = RunStatus::Completed;
  try {
    status = runAnalysis(model, settings, results, progress, engine, 0);
  } catch (const RunRefused& refused) {
    err << refused.what() << '\n';
    return refused.reason() == RunRefusal::Reason::IncrementTooSmall ? kUsageError
                                                                     : kValidationFailed;
  }
  if (status == RunStatus::Singular) {
    err << kSingularSystemMessage << '\n';
    return kSingularSystem;
  }

  const ExportHead head{options.project, runDateText(now), runTimeText(now)};
  if (options.csv == "-") {
    out << composeResultsExport(model, results, head) << std::flush;
  } else if (const auto failure = writeResultsExport(options.csv, model, results, head)) {
    err << *failure << '\n';
    return kExportUnwritable;
  }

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
