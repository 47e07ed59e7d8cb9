#pragma once

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui/ui/input/input_window.h"
#include "scripted_prompter.h"

namespace tev::gui::test {

// An Input Window with its own settings folder and a scripted Prompter.
class InputWindowFixture {
 public:
  InputWindowFixture() { restart(); }

  // Closes the window (as the user would, writing the settings) and opens a new one that reads
  // them, over a fresh model.
  void restart() {
    if (form) {
      form->close();
    }
    model = BeamModel{};
    settings = Settings{};
    run = RunSettings{};
    const std::string dir = settingsDir.path().toStdString();
    form = std::make_unique<InputWindow>(model, settings, run, prompter, SettingsPlaces{dir, dir});
  }

  // Triggers the menu action `name` of the window.
  void trigger(const char* name) {
    auto* action = form->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action != nullptr, name);
    action->trigger();
  }

  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = filesDir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
      file.write(bytes);
    }
    return path;
  }

  QTemporaryDir settingsDir;
  QTemporaryDir filesDir;
  ScriptedPrompter prompter;
  BeamModel model;
  Settings settings;
  RunSettings run;
  std::unique_ptr<InputWindow> form;
};

}  // namespace tev::gui::test
