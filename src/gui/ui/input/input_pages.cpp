#include "gui/ui/input/input_pages.h"

#include "gui/ui/input/project_page.h"
#include "gui/ui/input/sections_page.h"
#include "gui/ui/input/table_page.h"
#include "gui/ui/input/truck_page.h"

namespace tev::gui {

std::vector<InputPage*> createInputPages(InputContext& context, QWidget* parent) {
  std::vector<InputPage*> pages{
      new ProjectPage(context, parent),
      new TablePage(context, InputTable::Supports, parent),
      new SectionsPage(context, parent),
      new TablePage(context, InputTable::Hinges, parent),
      new TablePage(context, InputTable::PointLoads, parent),
      new TablePage(context, InputTable::DistLoads, parent),
      new TruckPage(context, parent),
  };
  const char* const names[] = {"pageProject",    "pageSupports",  "pageSections",  "pageHinges",
                               "pagePointLoads", "pageDistLoads", "pageTruckLoads"};
  const char* const captions[] = {
      "Project Identification", "Supports",           "Sections", "Hinges", "Point Loads",
      "Distributed Loads",      "Truck Configuration"};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i]->setObjectName(QString::fromLatin1(names[i]));
    pages[i]->setWindowTitle(QString::fromLatin1(captions[i]));
  }
  return pages;
}

}  // namespace tev::gui
