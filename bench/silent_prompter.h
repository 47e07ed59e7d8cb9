#pragma once

#include <QDialog>

#include "gui/common/prompter.h"

namespace tev::bench {

// Answers nothing: the benchmarked windows show no message when all goes well.
class SilentPrompter : public gui::Prompter {
 public:
  void message(const QString&) override {}
  bool askYesNo(const QString&) override { return false; }
  gui::SaveAnswer askToSave(const QString&) override { return gui::SaveAnswer::Cancel; }
  QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
  int showDialog(QDialog&) override { return QDialog::Rejected; }
};

}  // namespace tev::bench
