#pragma once

#include <optional>
#include <string>
#include <vector>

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

struct RunOptions {
  std::string project;
  std::optional<float> increment;
  bool includeWeight = false;
  // The export file; "-" is standard output, where the export goes when no file is given and no
  // report is asked for.
  std::optional<std::string> csv;
  std::string report;  // the printed report as a PDF file; empty for none
  std::optional<float> watch;
  EngineChoice engine = EngineChoice::Fast;
};

struct ParsedCommand {
  enum class Kind { Help, Run, Error } kind = Kind::Error;
  RunOptions run;
  std::string error;  // for Kind::Error
};

// Reads the arguments after the program name.
ParsedCommand parseCommandLine(const std::vector<std::string>& args);

// The text of tev-cli --help.
std::string helpText();

}  // namespace tev::cli
