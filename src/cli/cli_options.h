#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/live_load_presets.h"
#include "core/results/result_headings.h"

namespace tev::cli {

// Exit statuses of tev-cli.
enum ExitStatus : int {
  kSuccess = 0,
  kValidationFailed = 1,
  kUsageError = 2,
  kProjectUnreadable = 3,
  kSingularSystem = 4,
  kExportUnwritable = 5,
};

enum class EngineChoice { Fast, Reference };

// The truck envelopes of a run: stepped by the increment as specified, or exact over every
// continuous truck position.
enum class EnvelopeChoice { Stepped, Exact };

struct RunOptions {
  std::string project;
  std::optional<float> increment;
  bool includeWeight = false;
  // The export file; "-" is standard output, where the export goes when no file is given and no
  // report is asked for.
  std::optional<std::string> csv;
  std::string report;  // the printed report as a PDF file, "-" for standard output; empty for none
  // The results as a JSON document; "-" is standard output.
  std::optional<std::string> json;
  // The folder the diagrams are saved to, as SVG and PNG files; empty for none.
  std::string diagrams;
  std::optional<float> watch;
  EngineChoice engine = EngineChoice::Fast;
  EnvelopeChoice envelopes = EnvelopeChoice::Stepped;
  bool checkStep = false;  // report how far the sweep step lets the envelopes fall short
  // A code's live-load model in place of the project's (--live-load).
  std::optional<LiveLoadPreset> liveLoad;
  // One combination of every truck with this allowance on the axles and this lane load (in the
  // project's force per length unit as shown), in place of the model's combinations.
  std::optional<float> impact;
  std::optional<float> lane;
};

// tev-cli influence: the line of a reaction (at a support) or of a quantity at a distance.
struct InfluenceOptions {
  std::string project;
  Quantity quantity = Quantity::Moment;
  int support = 0;        // with Quantity::Reaction
  float at = 0.0f;        // with the other quantities
  int truck = 0;          // 0: no truck
  std::string csv = "-";  // "-" is standard output
  std::string diagrams;   // the folder the line's diagram is saved to; empty for none
};

struct ParsedCommand {
  enum class Kind { Help, Version, Run, Influence, Error } kind = Kind::Error;
  RunOptions run;
  InfluenceOptions influence;
  std::string error;  // for Kind::Error
};

// Reads the arguments after the program name.
ParsedCommand parseCommandLine(const std::vector<std::string>& args);

// The name of a quantity in the options and the JSON results: "reaction", "shear" ...
std::string quantityKey(Quantity q);

// The text of tev-cli --help.
std::string helpText();

// The line tev-cli --version prints: the program's name and version.
std::string versionText();

}  // namespace tev::cli
