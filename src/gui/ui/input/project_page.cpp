#include "gui/ui/input/project_page.h"

#include <QGridLayout>
#include <QLabel>

#include "gui/ui/input/bound_field.h"
#include "gui/ui/input/hint_tracker.h"

namespace tev::gui {

ProjectPage::ProjectPage(InputContext& context, QWidget* parent)
    : InputPage(parent),
      structureId_(new BoundField(context, ValueField::StructureId, this)),
      description_(new BoundField(context, ValueField::Description, this)),
      notes_(new BoundField(context, ValueField::Notes, this)) {
  structureId_->setObjectName(QStringLiteral("txtStructureId"));
  description_->setObjectName(QStringLiteral("txtDescription"));
  notes_->setObjectName(QStringLiteral("txtNotes"));

  auto* hints = new HintTracker(context, this);
  auto* layout = new QGridLayout(this);
  int row = 0;
  for (auto [field, caption, target] :
       {std::tuple{structureId_, "Structure Identification", HintTarget::StructureId},
        std::tuple{description_, "Description", HintTarget::Description},
        std::tuple{notes_, "Notes", HintTarget::Notes}}) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setBuddy(field);
    layout->addWidget(label, row++, 0);
    layout->addWidget(field, row++, 0);
    layout->setRowMinimumHeight(row++, 8);
    hints->add(field, target);
    hints->add(label, HintTarget::Background);
  }
  layout->setRowStretch(row, 1);

  // Up and Down walk the three fields like the lines of a form.
  connect(structureId_, &InputField::downPressed, description_,
          [this] { description_->setFocus(Qt::TabFocusReason); });
  connect(description_, &InputField::upPressed, structureId_,
          [this] { structureId_->setFocus(Qt::BacktabFocusReason); });
  connect(description_, &InputField::downPressed, notes_,
          [this] { notes_->setFocus(Qt::TabFocusReason); });
  connect(notes_, &InputField::upPressed, description_,
          [this] { description_->setFocus(Qt::BacktabFocusReason); });
}

void ProjectPage::refill() {
  for (BoundField* field : {structureId_, description_, notes_}) {
    field->showValue();
  }
}

void ProjectPage::commitPending() {
  for (BoundField* field : {structureId_, description_, notes_}) {
    if (field->hasFocus()) {
      field->store();
    }
  }
}

}  // namespace tev::gui
