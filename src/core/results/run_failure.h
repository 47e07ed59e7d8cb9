#pragma once

#include <exception>
#include <string>

namespace tev {

// What the user is told when a run ends in an exception. A refusal of the model speaks in its own
// words; anything else is the program's own fault and is reported as an internal error, never
// passed off as a refusal.
std::string runFailureMessage(const std::exception& failure);

}  // namespace tev
