#pragma once

#include <QPushButton>

namespace tev::gui {

// A push button of an Input Window page, named for tests; Enter in a field never presses it.
inline QPushButton* pageButton(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace tev::gui
