#pragma once

#include <string>

namespace tev {

// Number text for the screen, reports and messages: one leading blank when not negative, a minus
// sign otherwise; the shortest form with at most 7 significant digits (float) or 15 (double); a
// zero before the point of values below 1; exponent form such as 1.5E-06 or 1.234568E+07 for very
// small or very large magnitudes.
std::string numberText(float value);
std::string numberText(double value);

// numberText of the smallest number of at most 7 significant digits that is not below `value`:
// the last digit rounded up where numberText would round down. Read back, the text is never
// below `value`, so a minimum shown this way is always a legal value (the minimum increment).
std::string roundedUpNumberText(float value);

// The same without the leading blank (export fields, plain number fields).
std::string plainNumberText(float value);
std::string plainNumberText(double value);

// Data-file form: no leading blank, the shortest text that reads back to the same float.
std::string fileNumberText(float value);

}  // namespace tev
