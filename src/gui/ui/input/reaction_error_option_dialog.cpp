#include "gui/ui/input/reaction_error_option_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/input/input_window_texts.h"

namespace tev::gui {

ReactionErrorOptionDialog::ReactionErrorOptionDialog(Settings& settings, bool metric,
                                                     Prompter& prompter, QWidget* parent)
    : QDialog(parent), settings_(settings), prompter_(prompter) {
  setObjectName(QStringLiteral("frmReactionErrorOption"));
  const ReactionErrorOptionTexts texts = reactionErrorOptionTexts(settings, metric);
  setWindowTitle(QString::fromStdString(texts.caption));

  auto* explanation = new QLabel(QString::fromStdString(texts.explanation));
  explanation->setWordWrap(true);
  warning_ = new QCheckBox(QString::fromStdString(texts.checkBox));
  warning_->setObjectName(QStringLiteral("chkWarning"));
  warning_->setChecked(settings.showReactionWarning);
  connect(warning_, &QCheckBox::toggled, this,
          [this](bool on) { settings_.showReactionWarning = on; });
  watch_ = new QLineEdit(QString::fromStdString(texts.watchText));
  watch_->setObjectName(QStringLiteral("txtWatch"));
  auto* value = new QHBoxLayout;
  value->addWidget(watch_);
  value->addWidget(new QLabel(QString::fromStdString(texts.unitLabel)));

  auto* ok = new QPushButton(QStringLiteral("O.K."));
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(ok, &QPushButton::clicked, this, &ReactionErrorOptionDialog::onOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addWidget(warning_);
  layout->addLayout(value);
  layout->addLayout(buttons);
}

void ReactionErrorOptionDialog::onOk() {
  settings_.showReactionWarning = warning_->isChecked();
  if (const auto message = acceptWatchValue(watch_->text().toStdString(), settings_)) {
    prompter_.message(QString::fromStdString(*message));
    watch_->setFocus();
    watch_->selectAll();
    return;
  }
  accept();
}

}  // namespace tev::gui
