#include "gui/common/stream_prompter.h"

#include <QDialog>

namespace tev::gui {

void StreamPrompter::message(const QString& text) {
  out_ << text.toStdString() << '\n';
}

bool StreamPrompter::askYesNo(const QString& text) {
  out_ << text.toStdString() << " (answered No)\n";
  return false;
}

SaveAnswer StreamPrompter::askToSave(const QString& text) {
  out_ << text.toStdString() << " (answered Cancel)\n";
  return SaveAnswer::Cancel;
}

int StreamPrompter::showDialog(QDialog& dialog) {
  out_ << dialog.windowTitle().toStdString() << " (closed)\n";
  return QDialog::Rejected;
}

}  // namespace tev::gui
