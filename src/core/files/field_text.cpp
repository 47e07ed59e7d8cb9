#include "files/field_text.h"

namespace tev {

std::string fieldText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '"') {
      c = '\'';
    } else if (c == '\r' || c == '\n') {
      c = ' ';
    }
  }
  return out;
}

}  // namespace tev
