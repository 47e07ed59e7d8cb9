#include "core/output/run_stamp.h"

namespace tev {

namespace {

std::string formatted(const std::tm& when, const char* format) {
  char buf[32];
  const std::size_t n = std::strftime(buf, sizeof buf, format, &when);
  return std::string(buf, n);
}

}  // namespace

std::string runDateText(const std::tm& when) {
  return formatted(when, "%m-%d-%Y");
}
std::string runTimeText(const std::tm& when) {
  return formatted(when, "%H:%M:%S");
}

}  // namespace tev
