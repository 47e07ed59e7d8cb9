#include "core/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace tev {

namespace {

// Decimal digits without trailing zeros and the power of ten of the first digit.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Splits scientific text "d.ddde+XX" (no sign) into digits and exponent.
Decimal splitScientific(std::string_view text) {
  Decimal d;
  const std::size_t e = text.find_first_of("eE");
  for (char c : text.substr(0, e)) {
    if (c != '.') {
      d.digits += c;
    }
  }
  d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  while (d.digits.size() > 1 && d.digits.back() == '0') {
    d.digits.pop_back();
  }
  return d;
}

// Plain form for exponents from -5 up to below `plainLimit`, exponent form outside.
std::string layout(const Decimal& d, int plainLimit) {
  std::string out;
  if (d.exponent >= -5 && d.exponent < plainLimit) {
    if (d.exponent >= 0) {
      const std::size_t intLen = static_cast<std::size_t>(d.exponent) + 1;
      if (d.digits.size() <= intLen) {
        out = d.digits + std::string(intLen - d.digits.size(), '0');
      } else {
        out.assign(d.digits, 0, intLen);
        out.append(".");
        out.append(d.digits, intLen);
      }
    } else {
      out.assign("0.");
      out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
      out.append(d.digits);
    }
    return out;
  }
  out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) {
    out += '.';
    out.append(d.digits, 1);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return out + exp;
}

std::string nonFinite(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  return value < 0 ? "-Infinity" : "Infinity";
}

std::string generalText(double value, int significant) {
  if (!std::isfinite(value)) {
    return nonFinite(value);
  }
  if (value == 0.0) {
    return "0";
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
  const std::string body = layout(splitScientific(buf), significant);
  return value < 0 ? std::string("-").append(body) : body;
}

std::string withLeadingBlank(std::string text) {
  return text.front() == '-' ? text : std::string(" ").append(text);
}

}  // namespace

std::string plainNumberText(float value) {
  return generalText(value, 7);
}
std::string plainNumberText(double value) {
  return generalText(value, 15);
}
std::string numberText(float value) {
  return withLeadingBlank(plainNumberText(value));
}
std::string numberText(double value) {
  return withLeadingBlank(plainNumberText(value));
}

std::string roundedUpNumberText(float value) {
  if (!std::isfinite(value) || value == 0.0f) {
    return numberText(value);
  }
  // Seven significant digits as numberText rounds them; when the text would read back as a
  // smaller float, the seventh digit one up: that decimal is above the value, and the float
  // nearest to it is then not below the value either.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
  double shown = std::strtod(buf, nullptr);
  // (Beyond single precision, past FLT_MAX, the text reads as too large, never as smaller.)
  const bool readsBelow = std::fabs(shown) <= std::numeric_limits<float>::max()
                              ? static_cast<float>(shown) < value
                              : shown < static_cast<double>(value);
  if (readsBelow) {
    const Decimal d = splitScientific(buf);
    shown += std::pow(10.0, d.exponent - 6);
  }
  // Laid out from the decimal itself: a float between would not keep the seventh digit.
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(shown));
  const std::string body = layout(splitScientific(buf), 7);
  return withLeadingBlank(shown < 0 ? std::string("-").append(body) : body);
}

std::string fileNumberText(float value) {
  if (!std::isfinite(value)) {
    return nonFinite(value);
  }
  if (value == 0.0f) {
    return "0";
  }
  char buf[64];
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  (void)ec;
  const std::string body = layout(splitScientific(std::string_view(buf, end - buf)), 7);
  return value < 0 ? std::string("-").append(body) : body;
}

}  // namespace tev
