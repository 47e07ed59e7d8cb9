#pragma once

#include <ostream>

#include "gui/common/prompter.h"

namespace tev::gui {

// The Prompter of a run without anyone at the screen: messages and questions go to a stream,
// questions are answered No (Cancel before a save), file dialogs are cancelled and the program's
// own dialogs closed as by Escape.
class StreamPrompter : public Prompter {
 public:
  explicit StreamPrompter(std::ostream& out) : out_(out) {}

  void message(const QString& text) override;
  bool askYesNo(const QString& text) override;
  SaveAnswer askToSave(const QString& text) override;
  QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
  int showDialog(QDialog& dialog) override;

 private:
  std::ostream& out_;
};

}  // namespace tev::gui
