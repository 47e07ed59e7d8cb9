#include "gui/ui/input/tolva_location_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/exchange/tolva_items.h"

namespace tev::gui {

TolvaLocationDialog::TolvaLocationDialog(Settings& settings, Prompter& prompter, QWidget* parent)
    : QDialog(parent), settings_(settings), prompter_(prompter), path_(new QLabel(this)) {
  const TolvaLocationTexts texts = tolvaLocationTexts();
  setObjectName(QStringLiteral("tolvaLocationDialog"));
  setWindowTitle(QString::fromStdString(texts.caption));

  auto* text = new QLabel(QString::fromStdString(texts.explanation), this);
  text->setObjectName(QStringLiteral("tolvaLocationText"));
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);

  path_->setObjectName(QStringLiteral("tolvaPath"));
  path_->setTextFormat(Qt::PlainText);
  path_->setText(QString::fromStdString(settings_.tolvaExePath));
  path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  path_->setFrameShape(QFrame::StyledPanel);
  path_->setWordWrap(true);
  path_->setMinimumHeight(path_->fontMetrics().height() * 2);

  auto* change = new QPushButton(QString::fromStdString(texts.changeButton), this);
  change->setObjectName(QStringLiteral("changeButton"));
  change->setDefault(true);
  auto* exit = new QPushButton(QString::fromStdString(texts.exitButton), this);
  exit->setObjectName(QStringLiteral("exitButton"));
  connect(change, &QPushButton::clicked, this, &TolvaLocationDialog::changeLocation);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(change);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(path_);
  layout->addLayout(buttons);
  setMinimumWidth(fontMetrics().averageCharWidth() * 100);
}

void TolvaLocationDialog::changeLocation() {
  const QString chosen = prompter_.openFile(kTolvaProgramFiles, path_->text());
  if (chosen.isEmpty()) {
    return;
  }
  settings_.tolvaExePath = chosen.toStdString();
  path_->setText(chosen);
}

void showTolvaLocationDialog(Settings& settings, Prompter& prompter, QWidget* parent) {
  TolvaLocationDialog dialog(settings, prompter, parent);
  prompter.showDialog(dialog);
}

}  // namespace tev::gui
