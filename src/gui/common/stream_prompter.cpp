#include "gui/common/stream_prompter.h"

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

}  // namespace tev::gui
