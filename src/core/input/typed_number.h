#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tev {

// The number in a typed text (its leading number; none reads 0) times `factor`, in single
// precision; empty when the product lies beyond single precision.
std::optional<float> typedNumber(std::string_view text, double factor = 1.0);

// The message shown when a typed number lies beyond single precision.
std::string numberTooLargeMessage(std::string_view text);

}  // namespace tev
