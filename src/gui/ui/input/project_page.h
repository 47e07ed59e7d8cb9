#pragma once

#include "gui/ui/input/input_context.h"
#include "gui/ui/input/input_page.h"

namespace tev::gui {

class BoundField;

// The Project Identification tab: structure identification, description and notes.
class ProjectPage : public InputPage {
  Q_OBJECT

 public:
  ProjectPage(InputContext& context, QWidget* parent);

  void refill() override;
  void commitPending() override;

 private:
  BoundField* structureId_;
  BoundField* description_;
  BoundField* notes_;
};

}  // namespace tev::gui
