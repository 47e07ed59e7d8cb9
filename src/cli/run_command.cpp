#include "run_command.h"

#include <chrono>

#include "engine/analysis_run.h"
#include "engine/reaction_error.h"
#include "engine/stations.h"
#include "files/project_file.h"
#include "input/validation.h"
#include "output/results_export.h"
#include "output/run_stamp.h"

namespace tev::cli {

namespace {

// Redraws "done of planned" on one terminal line at most ten times a second.
class ProgressLine {
 public:
  explicit ProgressLine(std::ostream& err) : err_(err) {}
  ~ProgressLine() {
    if (shown_) {
      err_ << '\r' << std::string(60, ' ') << '\r' << std::flush;
    }
  }
  bool operator()(long done, long planned) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ >= std::chrono::milliseconds(100)) {
      last_ = now;
      shown_ = true;
      const long percent = planned > 0 ? done * 100 / planned : 0;
      err_ << "\rTruck positions: " << done << " of " << planned << " (" << percent << "%)"
           << std::flush;
    }
    return true;
  }

 private:
  std::ostream& err_;
  std::chrono::steady_clock::time_point last_{};
  bool shown_ = false;
};

}  // namespace

int runProject(const RunOptions& options, std::ostream& out, std::ostream& err, bool showProgress,
               const std::tm& now) {
  BeamModel model;
  initNewProject(model);
  const ProjectReadResult read = readProjectFile(options.project, model);
  if (!read.notice.empty()) {
    err << read.notice << '\n';
  }
  if (read.status != ProjectReadStatus::Loaded) {
    err << read.message << '\n';
    return kProjectUnreadable;
  }
  model.includeWeight = options.includeWeight;

  if (const auto failure = validateInput(model)) {
    err << *failure << '\n';
    return kValidationFailed;
  }

  const float increment = options.increment.value_or(defaultIncrement(model));
  RunSettings settings;
  settings.graphIncrement = increment;
  settings.truckIncrement = increment;

  RunResults results;
  ProgressLine progressLine(err);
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
    err << results.message << '\n';
    return kSingularSystem;
  }
  if (status == RunStatus::NotFinite) {
    err << results.message << '\n';
    return kValidationFailed;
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
  return kSuccess;
}

}  // namespace tev::cli
