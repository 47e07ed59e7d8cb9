#include "gui/ui/input/bound_field.h"

namespace tev::gui {

BoundField::BoundField(InputContext& context, ValueField field, QWidget* parent)
    : InputField(valueFieldFilter(field), parent), context_(context), field_(field) {
  connect(this, &InputField::enterPressed, this, &BoundField::store);
  connect(this, &InputField::focusLeft, this, &BoundField::store);
  connect(this, &InputField::escapePressed, this, &BoundField::showValue);
  showValue();
}

void BoundField::showValue() {
  setText(QString::fromStdString(valueFieldText(context_.model(), field_, context_.activeTruck())));
}

void BoundField::store() {
  const FieldStore store =
      storeValueField(context_.model(), field_, context_.activeTruck(), text().toStdString());
  if (!store.message.empty()) {
    showValue();
    context_.prompter().message(QString::fromStdString(store.message));
  }
  if (store.changed) {
    context_.notifyCommitted();
  }
}

}  // namespace tev::gui
