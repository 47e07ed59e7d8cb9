#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QQueue>
#include <QStringList>
#include <functional>

#include "gui/common/prompter.h"

namespace tev::gui {

// A Prompter answered by script: questions and file dialogs take the queued answers in order
// (an empty queue answers No, Cancel or an empty path), and everything shown is recorded. The
// program's own dialogs show, and each queued act (or, once they are used up, `otherDialogs`)
// works on one as the user would; a dialog the act leaves open, or that finds no act, is then
// closed as by Escape.
class ScriptedPrompter : public Prompter {
 public:
  QQueue<bool> yesNo;
  QQueue<SaveAnswer> saves;
  QQueue<QString> openPaths;
  QQueue<QString> savePaths;
  QQueue<std::function<void(QDialog&)>> dialogActs;
  std::function<void(QDialog&)> otherDialogs;

  QStringList messages;    // every message, in order
  QStringList questions;   // every question (yes/no and save), in order
  QStringList filters;     // the filter of every file dialog, in order
  QStringList extensions;  // the default extension of every file dialog, in order
  QStringList proposals;   // the file or folder every file dialog started at, in order
  QStringList dialogs;     // the object name of every dialog shown, in order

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
  int showDialog(QDialog& dialog) override {
    dialogs << dialog.objectName();
    dialog.setResult(QDialog::Rejected);
    // Shown as exec() shows it: modal, and active before the act begins (as its own loop makes
    // it), so that its window hands the activation back when it closes.
    dialog.setModal(true);
    dialog.show();
    QCoreApplication::processEvents();
    if (!dialogActs.isEmpty()) {
      dialogActs.dequeue()(dialog);
    } else if (otherDialogs) {
      otherDialogs(dialog);
    }
    if (dialog.isVisible()) {
      dialog.reject();
    }
    return dialog.result();
  }
};

}  // namespace tev::gui
