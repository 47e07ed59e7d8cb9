#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <cstring>
#include <iostream>

#include "gui/app/launch_options.h"
#include "gui/app/screenshot.h"
#include "gui/common/dialog_prompter.h"
#include "gui/ui/input/input_window.h"
#include "paint/headless_messages.h"

namespace {

// A screenshot needs no display: without one it is drawn on the offscreen platform, and Qt's
// notes about that platform are not the user's business.
void chooseOffscreenForScreenshots(int argc, char** argv) {
  bool screenshot = false;
  for (int i = 1; i < argc; ++i) {
    screenshot = screenshot || std::strcmp(argv[i], "--screenshot") == 0;
  }
  if (screenshot) {
    tev::gui::keepOnlyQtErrors();
  }
  if (screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The usage needs no display either.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << tev::gui::launchUsage();
      return 0;
    }
  }
  // The command line is read before the application object, which needs a display: --version
  // and a wrong option answer without one (and do not abort for the want of it).
  const tev::gui::LaunchOptions early =
      tev::gui::parseLaunchOptions(tev::gui::withoutQtOptions({argv + 1, argv + argc}));
  if (!early.error.empty()) {
    std::cerr << "tev: " << early.error << "\n\n" << tev::gui::launchUsage();
    return 2;
  }
  if (early.version) {
    std::cout << tev::gui::versionLine();
    return 0;
  }
  chooseOffscreenForScreenshots(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TEV"));
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/tev-%1.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(icon);

  std::vector<std::string> args;
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    args.push_back(arguments[i].toStdString());
  }
  const tev::gui::LaunchOptions options = tev::gui::parseLaunchOptions(args);
  if (!options.error.empty()) {
    std::cerr << "tev: " << options.error << "\n\n" << tev::gui::launchUsage();
    return 2;
  }
  if (!options.screenshot.empty()) {
    return tev::gui::takeScreenshot(options, std::cerr);
  }

  tev::BeamModel model;
  tev::Settings settings;
  tev::RunSettings run;
  tev::gui::DialogPrompter prompter;
  const tev::SettingsPlaces places = tev::settingsPlacesFor(
      QApplication::applicationDirPath().toStdString(),
      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString());
  tev::gui::InputWindow window(model, settings, run, prompter, places);
  prompter.setParent(&window);
  window.show();
  if (!options.project.empty()) {
    window.openProject(QString::fromStdString(options.project));
  }
  return QApplication::exec();
}
