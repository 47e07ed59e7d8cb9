#include "core/results/run_failure.h"

#include "core/engine/run_refusal.h"

namespace tev {

std::string runFailureMessage(const std::exception& failure) {
  if (dynamic_cast<const RunRefused*>(&failure) != nullptr) {
    return failure.what();
  }
  return std::string("Internal error: the run stopped (") + failure.what() +
         "). No results are shown; the project is unchanged.";
}

}  // namespace tev
