#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/drawing/diagram_labels.h"

namespace tev::cli {

// Saves every diagram to `folder` (made, with its parents, when missing) as NAME.svg and
// NAME.png, each through a temporary file so that a failure leaves an older file whole. Tells
// `err` what fails and stops there; returns whether all were written. Needs a QGuiApplication.
bool saveDiagrams(const std::vector<drawing::NamedDiagram>& diagrams, const std::string& folder,
                  std::ostream& err);

}  // namespace tev::cli
