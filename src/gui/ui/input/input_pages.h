#pragma once

#include <QWidget>
#include <vector>

#include "gui/ui/input/input_context.h"
#include "gui/ui/input/input_page.h"

namespace tev::gui {

// The seven tabs of the Input Window in their order: Project Identification, Supports, Sections,
// Hinges, Point Loads, Distributed Loads, Truck Configuration. Each page's window title is its
// tab's caption.
std::vector<InputPage*> createInputPages(InputContext& context, QWidget* parent);

}  // namespace tev::gui
