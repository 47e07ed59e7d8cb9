#include "gui/common/dialog_prompter.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "core/model/limits.h"
#include "core/text/file_filter.h"

namespace tev::gui {

namespace {

QString title() {
  return QString::fromLatin1(kVersionTag);
}

QStringList nameFilters(const QString& filter) {
  QStringList names;
  for (const std::string& name : dialogFilterNames(filter.toStdString())) {
    names << QString::fromStdString(name);
  }
  return names;
}

QString askForFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& filter,
                   const QString& extension, const QString& proposed) {
  QFileDialog dialog(parent, title(), proposed);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilters(nameFilters(filter));
  dialog.setDefaultSuffix(extension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return {};
  }
  return dialog.selectedFiles().constFirst();
}

}  // namespace

void DialogPrompter::message(const QString& text) {
  QMessageBox::information(parent_, title(), text);
}

bool DialogPrompter::askYesNo(const QString& text) {
  return QMessageBox::question(parent_, title(), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

SaveAnswer DialogPrompter::askToSave(const QString& text) {
  QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::NoButton, parent_);
  QPushButton* save = box.addButton(QStringLiteral("&Save"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("Do&n't Save"), QMessageBox::DestructiveRole);
  box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.exec();
  if (box.clickedButton() == save) {
    return SaveAnswer::Save;
  }
  return box.clickedButton() == discard ? SaveAnswer::DontSave : SaveAnswer::Cancel;
}

QString DialogPrompter::openFileName(const QString& filter, const QString& extension,
                                     const QString& proposed) {
  return askForFile(parent_, QFileDialog::AcceptOpen, filter, extension, proposed);
}

QString DialogPrompter::saveFileName(const QString& filter, const QString& extension,
                                     const QString& proposed) {
  return askForFile(parent_, QFileDialog::AcceptSave, filter, extension, proposed);
}

int DialogPrompter::showDialog(QDialog& dialog) {
  return dialog.exec();
}

}  // namespace tev::gui
