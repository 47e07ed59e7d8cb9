#include <unistd.h>

#include <QGuiApplication>

#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/influence_command.h"
#include "cli/run_command.h"
#include "cli/standard_output.h"
#include "paint/headless_messages.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const tev::cli::ParsedCommand command = tev::cli::parseCommandLine(args);
  switch (command.kind) {
    case tev::cli::ParsedCommand::Kind::Help:
    case tev::cli::ParsedCommand::Kind::Version: {
      const bool help = command.kind == tev::cli::ParsedCommand::Kind::Help;
      return tev::cli::writeToOutput(
                 std::cout, help ? tev::cli::helpText() : tev::cli::versionText(), std::cerr)
                 ? tev::cli::kSuccess
                 : tev::cli::kExportUnwritable;
    }
    case tev::cli::ParsedCommand::Kind::Error:
      std::cerr << "tev-cli: " << command.error << "\nTry 'tev-cli --help'.\n";
      return tev::cli::kUsageError;
    case tev::cli::ParsedCommand::Kind::Influence:
      return tev::cli::influenceProject(command.influence, std::cout, std::cerr);
    case tev::cli::ParsedCommand::Kind::Run:
      break;
  }
  // The report's fonts and painting need Qt's GUI module, without any window.
  std::unique_ptr<QGuiApplication> gui;
  if (!command.run.report.empty()) {
    tev::gui::keepOnlyQtErrors();
    static int guiArgc = 3;
    static char program[] = "tev-cli", platform[] = "-platform", offscreen[] = "offscreen";
    static char* guiArgv[] = {program, platform, offscreen, nullptr};
    gui = std::make_unique<QGuiApplication>(guiArgc, guiArgv);
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return tev::cli::runProject(command.run, std::cout, std::cerr, isatty(STDERR_FILENO) != 0, local);
}
