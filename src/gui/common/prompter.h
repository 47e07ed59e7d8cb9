#pragma once

#include <QString>

#include "core/files/file_names.h"

class QDialog;

namespace tev::gui {

// The answer to the question asked before the project in the window is replaced or closed.
enum class SaveAnswer { Save, DontSave, Cancel };

// Every message, question, file dialog and modal dialog of the program goes through one of these,
// so that tests answer them by script. Messages and questions carry the program's version tag as
// title.
class Prompter {
 public:
  virtual ~Prompter() = default;

  // A message with a single OK button.
  virtual void message(const QString& text) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool askYesNo(const QString& text) = 0;
  // Save, Don't Save or Cancel.
  virtual SaveAnswer askToSave(const QString& text) = 0;

  // File dialogs. `filter` is in the "Name (*.x)|*.x|All Files (*.*)|*.*" form, `extension` is
  // added to a name typed without one, `proposed` is the file or folder the dialog starts at.
  // An empty path means the user cancelled.
  virtual QString openFileName(const QString& filter, const QString& extension,
                               const QString& proposed) = 0;
  virtual QString saveFileName(const QString& filter, const QString& extension,
                               const QString& proposed) = 0;
  // Shows one of the program's own modal dialogs until it closes and returns how it closed,
  // QDialog::Accepted or QDialog::Rejected; the caller then applies what the dialog holds.
  virtual int showDialog(QDialog& dialog) = 0;

  // The same for one kind of file.
  QString openFile(const FileKind& kind, const QString& proposed) {
    return openFileName(QString::fromLatin1(kind.filter), QString::fromLatin1(kind.extension),
                        proposed);
  }
  QString saveFile(const FileKind& kind, const QString& proposed) {
    return saveFileName(QString::fromLatin1(kind.filter), QString::fromLatin1(kind.extension),
                        proposed);
  }
};

}  // namespace tev::gui
