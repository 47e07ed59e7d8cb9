/*
 * Builds the Run command's increment dialog from texts the core derives from the model and the run
 * settings, then checks the typed increment when Continue is pressed. The constructor lays out the
 * beam's figures as a form, then the question, the field, the minimum and the exact-envelopes
 * check box, above a Continue/Cancel row. onContinue passes the field's text and the run settings
 * to acceptIncrement. A returned message keeps the dialog open; otherwise the check box's state
 * also goes into the run settings and the dialog accepts.
 */
#include "gui/ui/input/increment_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/input/input_window_texts.h"

namespace tev::gui {

IncrementDialog::IncrementDialog(const BeamModel& model, RunSettings& run, Prompter& prompter,
                                 QWidget* parent)
    : QDialog(parent), model_(model), run_(run), prompter_(prompter) {
  setObjectName(QStringLiteral("frmIncrement"));
  // The texts are computed once here, so the figures and the minimum do not follow changes made
  // while the dialog is open.
  const IncrementDialogTexts texts = incrementDialogTexts(model, run);
  setWindowTitle(QString::fromStdString(texts.caption));

  auto* figures = new QFormLayout;
  for (const auto& [label, value] : texts.figures) {
    figures->addRow(QString::fromStdString(label), new QLabel(QString::fromStdString(value)));
  }
  auto* question = new QLabel(QString::fromStdString(texts.question));
  question->setWordWrap(true);
  field_ = new QLineEdit(QString::fromStdString(texts.initialText));
  field_->setObjectName(QStringLiteral("txtIncrement"));
  auto* minimum = new QLabel(QString::fromStdString(texts.minimum));
  exact_ = new QCheckBox(QStringLiteral("Exact envelopes"));
  exact_->setObjectName(QStringLiteral("chkExactEnvelopes"));
  exact_->setToolTip(QStringLiteral(
      "The true largest and smallest values over every truck position, not only the steps'"));
  // Starts from the run settings' current value, so the previous run's choice carries over.
  exact_->setChecked(run.exactEnvelopes);

  auto* continueButton = new QPushButton(QStringLiteral("Continue"));
  continueButton->setObjectName(QStringLiteral("cmdContinue"));
  continueButton->setDefault(true);
  auto* cancelButton = new QPushButton(QStringLiteral("Cancel"));
  cancelButton->setObjectName(QStringLiteral("cmdCancel"));
  connect(continueButton, &QPushButton::clicked, this, &IncrementDialog::onContinue);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(continueButton);
  buttons->addWidget(cancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(figures);
  layout->addSpacing(8);
  layout->addWidget(question);
  layout->addWidget(field_);
  layout->addWidget(minimum);
  layout->addWidget(exact_);
  layout->addLayout(buttons);
  field_->setFocus();
  field_->selectAll();
}

void IncrementDialog::onContinue() {
  // A message means the increment was refused: the field is emptied and refocused for another try,
  // and exactEnvelopes keeps its old value.
  if (const auto message = acceptIncrement(model_, field_->text().toStdString(), run_)) {
    prompter_.message(QString::fromStdString(*message));
    field_->clear();
    field_->setFocus();
    return;
  }
  // Written only after the increment is accepted, so Cancel or a refused increment leaves the
  // setting as it was.
  run_.exactEnvelopes = exact_->isChecked();
  accept();
}

}  // namespace tev::gui
