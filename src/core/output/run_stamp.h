#pragma once

#include <ctime>
#include <string>

namespace tev {

// The date and time of a run as the export and the report write them.
std::string runDateText(const std::tm& when);  // mm-dd-yyyy
std::string runTimeText(const std::tm& when);  // hh:mm:ss, 24-hour clock

}  // namespace tev
