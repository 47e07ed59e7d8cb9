/*
 * Builds the Diagram Options dialog from texts that diagramOptionTexts derives from the model and
 * the current increment, then holds that increment until OK brings a value that passes
 * readGraphIncrement. Only accepted values are stored, so graphIncrement() still returns the
 * starting value when the dialog is cancelled or closed.
 */
#include "gui/ui/results/diagram_options_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/results/results_window_texts.h"

namespace tev::gui {

DiagramOptionsDialog::DiagramOptionsDialog(const BeamModel& model, float graphIncrement,
                                           Prompter& prompter, QWidget* parent)
    : QDialog(parent),
      model_(model),
      prompter_(prompter),
      increment_(graphIncrement),
      entry_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("diagramoptionform"));
  setWindowTitle(tr("Diagram Options"));
  const DiagramOptionTexts texts = diagramOptionTexts(model, graphIncrement);
  auto* current = new QLabel(QString::fromStdString(texts.current), this);
  current->setObjectName(QStringLiteral("lblCurrent"));
  auto* minimum = new QLabel(QString::fromStdString(texts.minimumLabel), this);
  minimum->setObjectName(QStringLiteral("lblMinimum"));
  entry_->setObjectName(QStringLiteral("txtIncrement"));
  auto* form = new QFormLayout;
  form->addRow(QString::fromStdString(texts.currentLabel), current);
  form->addRow(QString::fromStdString(texts.newLabel), entry_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // OK goes to the overriding accept so the entry is checked before the dialog closes, while
  // Cancel closes at once through QDialog::reject.
  connect(buttons, &QDialogButtonBox::accepted, this, &DiagramOptionsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(minimum);
  layout->addWidget(buttons);
}

void DiagramOptionsDialog::accept() {
  const IncrementChoice choice = readGraphIncrement(model_, entry_->text().toStdString());
  // A refused entry shows the reason, empties the field and puts focus back in it. QDialog::accept
  // is never reached, so the dialog stays open and increment_ keeps its last accepted value.
  if (!choice.increment) {
    prompter_.message(QString::fromStdString(choice.message));
    entry_->clear();
    entry_->setFocus();
    return;
  }
  increment_ = *choice.increment;
  QDialog::accept();
}

}  // namespace tev::gui
