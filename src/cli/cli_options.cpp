#include "cli_options.h"

#include <cmath>

#include "text/number_parse.h"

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
  if (args[0] != "run") {
    return error("unknown command \"" + args[0] + "\"");
  }
  ParsedCommand parsed;
  parsed.kind = ParsedCommand::Kind::Run;
  RunOptions& run = parsed.run;
  bool haveProject = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue =
        arg == "--increment" || arg == "--csv" || arg == "--watch" || arg == "--engine";
    if (takesValue && i + 1 >= args.size()) {
      return error(arg + " needs a value");
    }
    if (arg == "--increment" || arg == "--watch") {
      const auto value = finiteNumber(args[++i]);
      if (!value) {
        return error(arg + " needs a number, not \"" + args[i] + "\"");
      }
      (arg == "--increment" ? run.increment : run.watch) = *value;
    } else if (arg == "--csv") {
      run.csv = args[++i];
    } else if (arg == "--engine") {
      const std::string& name = args[++i];
      if (name == "fast") {
        run.engine = EngineChoice::Fast;
      } else if (name == "reference") {
        run.engine = EngineChoice::Reference;
      } else {
        return error("--engine is reference or fast, not \"" + name + "\"");
      }
    } else if (arg == "--include-weight") {
      run.includeWeight = true;
    } else if (arg == "--help" || arg == "-h") {
      parsed.kind = ParsedCommand::Kind::Help;
      return parsed;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return error("unknown option \"" + arg + "\"");
    } else if (haveProject) {
      return error("only one project file may be given");
    } else {
      run.project = arg;
      haveProject = true;
    }
  }
  if (!haveProject) {
    return error("no project file given");
  }
  return parsed;
}

std::string helpText() {
  return R"(Usage: tev-cli run PROJECT [--increment X] [--include-weight] [--csv FILE]
                    [--watch VALUE] [--engine reference|fast]
       tev-cli --help

Analyses the beam of a TEV project file (every version the program reads) and writes
the results export file: the whole input and the results as comma-separated lines.

  PROJECT           the project file (.dat)
  --increment X     distance between result points, which is also the step by which
                    trucks are moved; in the project's units (m or ft.). Default: the
                    larger of the average span length / 20 and the smallest legal
                    increment.
  --include-weight  include the self-weight of the sections in the analysis
  --csv FILE        write the export to FILE (replaced whole, never left half-written);
                    without it, or with "-", to standard output
  --watch VALUE     warn on standard error when the largest estimated reaction error of
                    the run exceeds VALUE
  --engine NAME     "fast" (default) or "reference", the literal engine, for cross-checks

Messages go to standard error. On a terminal a long truck run shows its progress there.

Exit status:
  0  success (also when --watch printed its warning)
  1  the project failed validation, or a result is too large to be held as a
     number; the message is printed
  2  usage error, including an increment below the smallest legal increment
  3  the project file cannot be read or is not a TEV project file
  4  the beam's equations cannot be solved (singular system)
  5  the export file cannot be written
)";
}

}  // namespace tev::cli
