#pragma once

#include <QQueue>
#include <QStringList>

#include "gui/common/prompter.h"

namespace tev::gui {

// A Prompter answered by script: questions and file dialogs take the queued answers in order
// (an empty queue answers No, Cancel or an empty path), and everything shown is recorded.
class ScriptedPrompter : public Prompter {
 public:
  QQueue<bool> yesNo;
  QQueue<SaveAnswer> saves;
  QQueue<QString> openPaths;
  QQueue<QString> savePaths;

  QStringList messages;    // every message, in order
  QStringList questions;   // every question (yes/no and save), in order
  QStringList filters;     // the filter of every file dialog, in order
  QStringList extensions;  // the default extension of every file dialog, in order
  QStringList proposals;   // the file or folder every file dialog started at, in order

  void message(const QString& text) override { messages << text; }
  bool askYesNo(const QString& text) override {
    questions << text;
    return !yesNo.isEmpty() && yesNo.dequeue();
  }
  SaveAnswer askToSave(const QString& text) override {
    questions << text;
    return saves.isEmpty() ? SaveAnswer::Cancel : saves.dequeue();
  }
  QString openFileName(const QString& filter, const QString& extension,
                       const QString& proposed) override {
    filters << filter;
    proposals << proposed;
    extensions << extension;
    return openPaths.isEmpty() ? QString() : openPaths.dequeue();
  }
  QString saveFileName(const QString& filter, const QString& extension,
                       const QString& proposed) override {
    filters << filter;
    proposals << proposed;
    extensions << extension;
    return savePaths.isEmpty() ? QString() : savePaths.dequeue();
  }
};

}  // namespace tev::gui
