#pragma once

#include <functional>
#include <string>

namespace tev {

// Asks the user a Yes/No question; true for Yes. Core steps that need an answer take one of these,
// so that the window asks through its message boxes and tests answer by script.
using AskYesNo = std::function<bool(const std::string& question)>;

}  // namespace tev
