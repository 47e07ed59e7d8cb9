#pragma once

#include "core/input/value_fields.h"
#include "gui/ui/input/input_context.h"
#include "gui/ui/input/input_field.h"

namespace tev::gui {

// A single-value field tied to its model value: it stores its text on Enter and when it loses the
// focus, and Escape shows the stored value again.
class BoundField : public InputField {
  Q_OBJECT

 public:
  BoundField(InputContext& context, ValueField field, QWidget* parent);

  // Shows the model's value.
  void showValue();
  // Stores the text in the model; a refused number is reported and the stored value shown.
  void store();

 private:
  InputContext& context_;
  ValueField field_;
};

}  // namespace tev::gui
