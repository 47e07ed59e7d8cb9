#pragma once

#include <string>
#include <string_view>

namespace tev {

// A text as a text field of the model may hold it: a double quote becomes ' and a carriage return
// or line feed a blank, since the files write texts between double quotes, one record a line.
std::string fieldSafeText(std::string_view text);

}  // namespace tev
