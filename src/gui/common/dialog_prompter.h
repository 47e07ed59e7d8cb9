#pragma once

#include <QPointer>
#include <QWidget>

#include "gui/common/prompter.h"

namespace tev::gui {

// The Prompter of the running program: message boxes titled with the version tag and the
// platform's file dialogs, each modal over `parent`.
class DialogPrompter : public Prompter {
 public:
  explicit DialogPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  void message(const QString& text) override;
  bool askYesNo(const QString& text) override;
  SaveAnswer askToSave(const QString& text) override;
  QString openFileName(const QString& filter, const QString& extension,
                       const QString& proposed) override;
  QString saveFileName(const QString& filter, const QString& extension,
                       const QString& proposed) override;
  int showDialog(QDialog& dialog) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace tev::gui
