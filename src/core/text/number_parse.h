#pragma once

#include <optional>
#include <string_view>

namespace tev {

// The leading number of a text, as the input fields read it: blanks are skipped wherever they
// stand ("1 200" reads 1200), then an optional sign, digits, an optional point with digits and an
// optional exponent introduced by E, e, D or d. The rest is ignored; no number gives 0.
double parseLeadingNumber(std::string_view text);

// A data-file field read as a number: the whole field, blanks around it aside, must be numeric
// text (with or without a zero before the point, with or without an exponent). Empty otherwise.
std::optional<double> parseNumberField(std::string_view field);

// A data-file field read as an integer: optional sign and decimal digits only.
std::optional<long long> parseIntegerField(std::string_view field);

// The float nearest to `value`; nothing when `value` is not finite or rounds beyond single
// precision.
std::optional<float> toSingle(double value);

}  // namespace tev
