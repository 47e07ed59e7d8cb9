#include "text/version_text.h"

#include "model/limits.h"

namespace tev {

std::string versionHeading() {
  return std::string("TEV  Version ") + kVersionText;
}

}  // namespace tev
