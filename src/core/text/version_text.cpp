#include "core/text/version_text.h"

#include "core/model/limits.h"

namespace tev {

std::string versionHeading() {
  return std::string("TEV  Version ") + kVersionText;
}

}  // namespace tev
