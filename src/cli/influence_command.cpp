#include "cli/influence_command.h"

#include "cli/progress_line.h"
#include "cli/project_loading.h"
#include "cli/standard_output.h"
#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/files/file_io.h"
#include "core/influence/finite_line.h"
#include "core/influence/line_export.h"
#include "core/influence/step_check_text.h"
#include "core/text/number_text.h"

namespace tev::cli {

namespace {

// What the project does not have that the options name; nothing when all is there.
std::optional<std::string> missingFromProject(const InfluenceOptions& options,
                                              const BeamModel& model) {
  if (options.quantity == Quantity::Reaction && options.support > model.numSupports) {
    return "the project has " + std::to_string(model.numSupports) + " supports, not " +
           std::to_string(options.support);
  }
  const float length = model.beamLength();
  if (options.quantity != Quantity::Reaction && !(options.at >= 0.0f && options.at <= length)) {
    return "--at must lie on the beam, from 0 to " + plainNumberText(length);
  }
  if (options.truck > model.numTrucks) {
    return "the project has " + std::to_string(model.numTrucks) + " trucks, not " +
           std::to_string(options.truck);
  }
  return std::nullopt;
}

}  // namespace

int influenceProject(const InfluenceOptions& options, std::ostream& out, std::ostream& err) {
  BeamModel model;
  if (const auto failed = loadValidProject(options.project, false, err, model)) {
    return *failed;
  }
  if (const auto missing = missingFromProject(options, model)) {
    err << "tev-cli: " << *missing << '\n';
    return kUsageError;
  }
  const auto basis = influence::InfluenceBasis::of(model);
  if (!basis) {
    err << kSingularSystemMessage << '\n';
    return kSingularSystem;
  }
  const influence::InfluenceLine line =
      basis->line({options.quantity, options.support, options.at});
  // The points of a run at the default increment, and both sides of every break.
  RunResults stations;
  buildStations(model, defaultIncrement(model), stations);
  const std::vector<float> grid(stations.stationDist.begin() + 1, stations.stationDist.end());
  if (const auto tooLarge = influence::lineTooLargeMessage(model, line, grid, options.truck)) {
    err << *tooLarge << '\n';
    return kValidationFailed;
  }
  const std::string text = influence::composeInfluenceLine(model, line, grid, options.truck);
  if (options.csv == "-") {
    if (!writeToOutput(out, text, err)) {
      return kExportUnwritable;
    }
  } else if (const auto failure = writeFileAtomically(options.csv, text)) {
    err << *failure << '\n';
    return kExportUnwritable;
  }
  return kSuccess;
}

void tellStepCheck(const BeamModel& model, const RunResults& results, std::ostream& err,
                   bool showProgress) {
  if (!results.truckRun) {
    err << "Sweep-step check: the project has no trucks.\n";
    return;
  }
  const auto basis = influence::InfluenceBasis::of(model);
  if (!basis) {
    return;  // the run itself would have found the system singular
  }
  std::array<influence::WorstRow, 5> worst;
  {
    ProgressLine progress(err, "Rows checked");
    std::function<bool(long, long)> rowDone;
    if (showProgress) {
      rowDone = [&progress](long done, long rows) { return progress(done, rows); };
    }
    worst = influence::checkRun(*basis, results, rowDone, 0);
  }
  for (std::size_t k = 0; k < kQuantities.size(); ++k) {
    err << influence::stepCheckSummary(model, results, kQuantities[k], worst[k]) << '\n';
  }
}

}  // namespace tev::cli
