#include "cli/cli_options.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/model/limits.h"
#include "core/text/number_parse.h"

namespace tev::cli {

namespace {

std::optional<float> finiteNumber(const std::string& text) {
  const auto value = parseNumberField(text);
  if (!value || !std::isfinite(static_cast<float>(*value))) {
    return std::nullopt;
  }
  return static_cast<float>(*value);
}

ParsedCommand error(std::string message) {
  ParsedCommand parsed;
  parsed.error = std::move(message);
  return parsed;
}

// An argument that is no option of the command: help, an unknown option, or the project file.
// Returns what ends the reading (help or an error), or nothing when it was the project.
std::optional<ParsedCommand> otherArgument(const std::string& arg, std::string& project) {
  if (arg == "--help" || arg == "-h") {
    ParsedCommand parsed;
    parsed.kind = ParsedCommand::Kind::Help;
    return parsed;
  }
  if (arg.size() > 1 && arg[0] == '-') {
    return error("unknown option \"" + arg + "\"");
  }
  if (!project.empty()) {
    return error("only one project file may be given");
  }
  project = arg;
  return std::nullopt;
}

// The folder of --diagrams: a name, never standard output, which cannot take several files.
std::optional<ParsedCommand> diagramFolder(const std::string& value, std::string& folder) {
  if (value.empty() || value == "-") {
    return error("--diagrams needs a folder name");
  }
  folder = value;
  return std::nullopt;
}

std::optional<int> wholeNumber(const std::string& text) {
  const auto value = finiteNumber(text);
  if (!value || *value != std::floor(*value) || *value < 1.0f || *value > 1000.0f) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<Quantity> quantityNamed(const std::string& name) {
  for (const Quantity q : kQuantities) {
    if (name == quantityKey(q)) {
      return q;
    }
  }
  return std::nullopt;
}

ParsedCommand parseInfluence(const std::vector<std::string>& args) {
  ParsedCommand parsed;
  parsed.kind = ParsedCommand::Kind::Influence;
  InfluenceOptions& line = parsed.influence;
  bool haveSupport = false, haveAt = false, haveQuantity = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--support" || arg == "--at" || arg == "--quantity" ||
                            arg == "--truck" || arg == "--csv" || arg == "--diagrams";
    if (takesValue && i + 1 >= args.size()) {
      return error(arg + " needs a value");
    }
    if (arg == "--support" || arg == "--truck") {
      const auto number = wholeNumber(args[++i]);
      if (!number) {
        return error(arg + " needs a number from 1, not \"" + args[i] + "\"");
      }
      (arg == "--support" ? line.support : line.truck) = *number;
      haveSupport = haveSupport || arg == "--support";
    } else if (arg == "--at") {
      const auto value = finiteNumber(args[++i]);
      if (!value) {
        return error("--at needs a number, not \"" + args[i] + "\"");
      }
      line.at = *value;
      haveAt = true;
    } else if (arg == "--quantity") {
      const auto quantity = quantityNamed(args[++i]);
      if (!quantity) {
        return error("--quantity is reaction, shear, moment, deflection or rotation, not \"" +
                     args[i] + "\"");
      }
      line.quantity = *quantity;
      haveQuantity = true;
    } else if (arg == "--csv") {
      line.csv = args[++i];
      if (line.csv.empty()) {
        return error("--csv needs a file name");
      }
    } else if (arg == "--diagrams") {
      if (const auto refused = diagramFolder(args[++i], line.diagrams)) {
        return *refused;
      }
    } else if (auto ends = otherArgument(arg, line.project)) {
      return *ends;
    }
  }
  if (line.project.empty()) {
    return error("no project file given");
  }
  if (!haveQuantity) {
    return error("--quantity is needed");
  }
  if (haveSupport == haveAt) {
    return error("either --support N or --at X is needed, not both");
  }
  if (haveSupport != (line.quantity == Quantity::Reaction)) {
    return error("--support goes with --quantity reaction, --at with the other quantities");
  }
  return parsed;
}

// Options of a run that cannot go together; nothing when they can.
const char* optionsClash(const RunOptions& run) {
  if ((run.csv == "-") + (run.json == "-") + (run.report == "-") > 1) {
    return "only one of --csv, --json and --report can write to standard output";
  }
  if (run.envelopes == EnvelopeChoice::Exact && run.engine == EngineChoice::Reference) {
    return "--engine reference steps the trucks; it does not go with --envelopes exact";
  }
  return nullptr;
}

// The preset a --live-load value names; nothing for another value.
std::optional<LiveLoadPreset> presetNamed(const std::string& name) {
  static constexpr std::pair<std::string_view, LiveLoadPreset> kPresets[] = {
      {"hl93", LiveLoadPreset::Hl93},
      {"cl625", LiveLoadPreset::Cl625},
      {"lm1", LiveLoadPreset::Lm1},
      {"none", LiveLoadPreset::None}};
  for (const auto& [key, preset] : kPresets) {
    if (name == key) {
      return preset;
    }
  }
  return std::nullopt;
}

}  // namespace

ParsedCommand parseCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) {
    return error("no command given");
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    ParsedCommand parsed;
    parsed.kind = ParsedCommand::Kind::Help;
    return parsed;
  }
  if (args[0] == "--version") {
    ParsedCommand parsed;
    parsed.kind = ParsedCommand::Kind::Version;
    return parsed;
  }
  if (args[0] == "influence") {
    return parseInfluence(args);
  }
  if (args[0] != "run") {
    return error("unknown command \"" + args[0] + "\"");
  }
  ParsedCommand parsed;
  parsed.kind = ParsedCommand::Kind::Run;
  RunOptions& run = parsed.run;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--increment" || arg == "--csv" || arg == "--report" ||
                            arg == "--watch" || arg == "--engine" || arg == "--json" ||
                            arg == "--envelopes" || arg == "--diagrams" || arg == "--live-load" ||
                            arg == "--impact" || arg == "--lane";
    if (takesValue && i + 1 >= args.size()) {
      return error(arg + " needs a value");
    }
    if (arg == "--increment" || arg == "--watch") {
      const auto value = finiteNumber(args[++i]);
      if (!value) {
        return error(arg + " needs a number, not \"" + args[i] + "\"");
      }
      (arg == "--increment" ? run.increment : run.watch) = *value;
    } else if (arg == "--impact" || arg == "--lane") {
      const auto value = finiteNumber(args[++i]);
      if (!value || *value < 0.0f) {
        return error(arg + " needs a number of 0 or more, not \"" + args[i] + "\"");
      }
      (arg == "--impact" ? run.impact : run.lane) = *value;
    } else if (arg == "--live-load") {
      const std::string& name = args[++i];
      run.liveLoad = presetNamed(name);
      if (!run.liveLoad) {
        return error("--live-load is hl93, cl625, lm1 or none, not \"" + name + "\"");
      }
    } else if (arg == "--csv") {
      run.csv = args[++i];
      if (run.csv->empty()) {
        return error("--csv needs a file name");
      }
    } else if (arg == "--report") {
      run.report = args[++i];
      if (run.report.empty()) {
        return error("--report needs a file name");
      }
    } else if (arg == "--json") {
      run.json = args[++i];
      if (run.json->empty()) {
        return error("--json needs a file name");
      }
    } else if (arg == "--diagrams") {
      if (const auto refused = diagramFolder(args[++i], run.diagrams)) {
        return *refused;
      }
    } else if (arg == "--engine") {
      const std::string& name = args[++i];
      if (name == "fast") {
        run.engine = EngineChoice::Fast;
      } else if (name == "reference") {
        run.engine = EngineChoice::Reference;
      } else {
        return error("--engine is reference or fast, not \"" + name + "\"");
      }
    } else if (arg == "--envelopes") {
      const std::string& name = args[++i];
      if (name == "stepped") {
        run.envelopes = EnvelopeChoice::Stepped;
      } else if (name == "exact") {
        run.envelopes = EnvelopeChoice::Exact;
      } else {
        return error("--envelopes is exact or stepped, not \"" + name + "\"");
      }
    } else if (arg == "--include-weight") {
      run.includeWeight = true;
    } else if (arg == "--check-step") {
      run.checkStep = true;
    } else if (auto ends = otherArgument(arg, run.project)) {
      return *ends;
    }
  }
  if (run.project.empty()) {
    return error("no project file given");
  }
  if (const char* clash = optionsClash(run)) {
    return error(clash);
  }
  return parsed;
}

std::string quantityKey(Quantity q) {
  std::string key = quantityName(q);
  key[0] = static_cast<char>(key[0] - 'A' + 'a');
  return key;
}

std::string helpText() {
  return R"(Usage: tev-cli run PROJECT [--increment X] [--include-weight] [--csv FILE]
                    [--report FILE.pdf] [--json FILE] [--diagrams DIR]
                    [--watch VALUE] [--engine reference|fast]
                    [--envelopes stepped|exact] [--check-step]
                    [--live-load hl93|cl625|lm1|none] [--impact F] [--lane W]
       tev-cli influence PROJECT (--support N | --at X)
                    --quantity reaction|shear|moment|deflection|rotation
                    [--truck T] [--csv FILE] [--diagrams DIR]
       tev-cli --help
       tev-cli --version

Analyses the beam of a TEV project file (every version the program reads) and writes
the results export file: the whole input and the results as comma-separated lines;
with --report also the printed report as a PDF file.

  PROJECT           the project file (.dat); with "-", the project is read from
                    standard input
  --increment X     distance between result points, which is also the step by which
                    trucks are moved; in the project's units (m or ft.). Default: the
                    larger of the average span length / 20 and the smallest legal
                    increment.
  --include-weight  include the self-weight of the sections in the analysis
  --csv FILE        write the export to FILE (replaced whole, never left half-written);
                    with "-", or without it and without --report or --json, to
                    standard output
  --report FILE     write the printed report, with its diagrams, to FILE as a PDF
                    (replaced whole, never left half-written); with "-", to standard
                    output
  --json FILE       write the model, the results and, after a truck run, every bound
                    with its truck, front-axle position and direction to FILE as JSON
                    (to standard output with "-"), in the units the document names:
                    N or lbs. for forces, never thousands; its schema is
                    tev-results.schema.json in the program's data folder
  --diagrams DIR    save the beam, shear, moment and deflection diagrams to the
                    folder DIR (made when missing) as beam.svg, beam.png, shear.svg,
                    ... with the largest and smallest value, its station and unit
                    labelled, and a scale of distances above the beam
  --watch VALUE     warn on standard error when the largest estimated reaction error of
                    the run exceeds VALUE
  --engine NAME     "fast" (default) or "reference", the literal engine, for cross-checks
                    of stepped envelopes
  --envelopes KIND  "stepped" (default): the truck envelopes over the trucks moved by the
                    increment; "exact": the true largest and smallest values over every
                    truck position, in the same export
  --check-step      tell on standard error, per quantity, the largest amount by which a
                    bound of the run falls short of what a truck reaches at a position
                    between the steps (the export is not changed)
  --live-load NAME  fill the truck series and the live-load model from a code, in the
                    project's units (the distribution factor stays): "hl93" (LRFD
                    HL-93: design truck, tandem, two trucks for negative moment, lane
                    load, 33 % allowance), "cl625" (CSA S6 CL-625 truck with 25 %, or
                    80 % of it with 9 kN/m), "lm1" (EN 1991-2 LM1, lane 1: tandem with
                    27 kN/m) or "none" (no live-load model: the trucks alone, as
                    specified)
  --impact F        replace the live-load combinations by one of every truck of the
                    series with the dynamic load allowance F on the axles (0.33 for a
                    third) and the lane load of --lane
  --lane W          the lane load of that combination, in the project's force per
                    length unit (kN/m or N/m, Kips/ft. or lbs./ft., as the project shows
                    forces), placed only where it makes each bound worse

influence writes the influence line of the reaction at support N, or of the shear,
moment, deflection or rotation at X (project units), for a downward force of 1 in
the project's force unit: a line "position,value" and then one line for each
result point and for both sides of every support, hinge, section end and X. With
--truck, a blank line follows and then the largest and smallest value truck T
reaches facing Left and facing Right, with the front-axle position. With
--diagrams, the line's diagram is saved to the folder DIR as influence-line.svg and
influence-line.png.

Messages go to standard error. On a terminal a long truck run shows its progress there.

Exit status:
  0  success (also when --watch printed its warning)
  1  the project failed validation, or a result is too large to be held as a
     number; the message is printed
  2  usage error, including an empty file name, more than one output to standard
     output, an increment below the smallest legal increment and a support,
     distance or truck that the project does not have
  3  the project file (or standard input) cannot be read or is not a TEV
     project file
  4  the beam's equations cannot be solved (singular system)
  5  the export file, the report, the JSON results, a diagram or the influence
     line cannot be written, to a file or to standard output (a full disk, a
     closed output), or the folder of the diagrams cannot be made
)";
}

std::string versionText() {
  return std::string("tev-cli ") + kVersionText + "\n";
}

}  // namespace tev::cli
