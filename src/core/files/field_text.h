#pragma once

#include <string>
#include <string_view>

namespace tev {

// A text as a field of a file can hold it: a double quote becomes ' and each line-break character
// a blank. The writer and the reader both pass texts through it, so that the model never holds
// what a file cannot, and a text read is the text that a save writes.
std::string fieldText(std::string_view text);

}  // namespace tev
