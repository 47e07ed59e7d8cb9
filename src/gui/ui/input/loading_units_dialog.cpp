#include "gui/ui/input/loading_units_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/input/input_window_texts.h"

namespace tev::gui {

LoadingUnitsDialog::LoadingUnitsDialog(bool metric, bool kilo, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmLoadingUnits"));
  const LoadingUnitsTexts texts = loadingUnitsTexts(metric);
  setWindowTitle(QString::fromStdString(texts.caption));
  kilo_ = new QRadioButton(QString::fromStdString(texts.kiloOption));
  kilo_->setObjectName(QStringLiteral("optKilo"));
  auto* base = new QRadioButton(QString::fromStdString(texts.baseOption));
  base->setObjectName(QStringLiteral("optBase"));
  (kilo ? kilo_ : base)->setChecked(true);

  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromStdString(texts.prompt)));
  layout->addWidget(kilo_);
  layout->addWidget(base);
  layout->addLayout(buttons);
}

bool LoadingUnitsDialog::kiloChosen() const {
  return kilo_->isChecked();
}

}  // namespace tev::gui
