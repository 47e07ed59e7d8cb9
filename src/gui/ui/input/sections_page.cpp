#include "gui/ui/input/sections_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/input/unit_conversion.h"
#include "gui/ui/input/bound_field.h"
#include "gui/ui/input/counted_table.h"
#include "gui/ui/input/hint_tracker.h"
#include "gui/ui/input/input_field.h"
#include "gui/ui/input/input_grid.h"

namespace tev::gui {

SectionsPage::SectionsPage(InputContext& context, QWidget* parent)
    : InputPage(parent),
      context_(context),
      table_(new CountedTable(context, InputTable::Sections, this)),
      modulusLabel_(new QLabel(this)),
      modulus_(new BoundField(context, ValueField::Modulus, this)),
      includeWeight_(new QCheckBox(QStringLiteral("Include Weight"), this)) {
  modulusLabel_->setObjectName(QStringLiteral("lblModulus"));
  modulusLabel_->setBuddy(modulus_);
  modulus_->setObjectName(QStringLiteral("txtModulus"));
  modulus_->setFixedWidth(digitFieldWidth(*modulus_, 10));
  includeWeight_->setObjectName(QStringLiteral("chkIncludeWeight"));

  // The count row reads: count, Include Weight, and the modulus at the right.
  QHBoxLayout* row = table_->countRow();
  row->insertSpacing(2, 24);
  row->insertWidget(3, includeWeight_);
  row->addWidget(modulusLabel_);
  row->addWidget(modulus_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  setTabOrder(table_->countField(), includeWeight_);
  setTabOrder(includeWeight_, modulus_);
  setTabOrder(modulus_, table_->grid());

  auto* hints = new HintTracker(context, this);
  hints->addBackground(table_);
  hints->add(table_->countField(), HintTarget::NumSections);
  hints->add(table_->countLabel(), HintTarget::Background);
  hints->add(modulus_, HintTarget::Modulus);
  hints->add(modulusLabel_, HintTarget::Background);
  hints->add(includeWeight_, HintTarget::IncludeWeight);

  connect(table_, &CountedTable::rowMenuAboutToShow, this, &SectionsPage::rowMenuAboutToShow);
  connect(modulus_, &InputField::downPressed, this, [this] {
    modulus_->store();
    table_->grid()->setFocus(Qt::OtherFocusReason);
  });
  connect(includeWeight_, &QCheckBox::toggled, this, &SectionsPage::includeWeight);
  refill();
}

void SectionsPage::refill() {
  table_->refill();
  modulusLabel_->setText(QString::fromStdString(modulusLabel(context_.model().unitSystem)));
  modulus_->showValue();
  const QSignalBlocker quiet(includeWeight_);
  includeWeight_->setChecked(context_.model().includeWeight);
}

void SectionsPage::commitPending() {
  table_->commitPending();
  if (modulus_->hasFocus()) {
    modulus_->store();
  }
}

int SectionsPage::currentRow() const {
  return table_->currentRow();
}

void SectionsPage::includeWeight(bool include) {
  table_->grid()->setWeightShown(include);
  if (context_.model().includeWeight != include) {
    context_.model().includeWeight = include;
    context_.notifyCommitted();
  }
}

}  // namespace tev::gui
