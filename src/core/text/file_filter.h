#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tev {

// The entries of a file-dialog filter written as "Name (*.x)|*.x|All Files (*.*)|*.*": one entry
// per name and pattern pair, the name as written, followed by its pattern in parentheses when the
// name does not already end with it. A trailing "|" adds nothing.
std::vector<std::string> dialogFilterNames(std::string_view filter);

}  // namespace tev
