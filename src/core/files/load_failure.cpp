#include "core/files/load_failure.h"

#include "core/model/limits.h"

namespace tev::detail {

std::string loadFailureMessage(std::string_view fileKind, std::string_view reason) {
  return "An error occurred while trying to load the " + std::string(fileKind) + ". " +
         std::string(reason) +
         " The current project was not changed. If you continue to get this error, please "
         "contact the program developer at " +
         kSupportEmail + ".";
}

}  // namespace tev::detail
