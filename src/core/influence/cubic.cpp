#include "core/influence/cubic.h"

#include <cmath>

namespace tev::influence {

double Cubic::at(double a) const {
  const double t = a - origin;
  return ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
}

Cubic Cubic::about(double newOrigin) const {
  const double d = newOrigin - origin;
  Cubic shifted;
  shifted.origin = newOrigin;
  shifted.c[0] = ((c[3] * d + c[2]) * d + c[1]) * d + c[0];
  shifted.c[1] = (3 * c[3] * d + 2 * c[2]) * d + c[1];
  shifted.c[2] = 3 * c[3] * d + c[2];
  shifted.c[3] = c[3];
  return shifted;
}

Cubic& Cubic::operator+=(const Cubic& other) {
  const Cubic same = other.origin == origin ? other : other.about(origin);
  for (int k = 0; k < 4; ++k) {
    c[k] += same.c[k];
  }
  return *this;
}

Cubic Cubic::operator*(double factor) const {
  Cubic scaled = *this;
  for (double& k : scaled.c) {
    k *= factor;
  }
  return scaled;
}

Cubic interpolate(std::span<const double> nodes, std::span<const double> values, double origin) {
  // Newton's divided differences, then the Newton form multiplied out about the origin.
  const std::size_t n = nodes.size();
  std::array<double, 4> d{};
  for (std::size_t i = 0; i < n; ++i) {
    d[i] = values[i];
  }
  for (std::size_t level = 1; level < n; ++level) {
    for (std::size_t i = n - 1; i >= level; --i) {
      d[i] = (d[i] - d[i - 1]) / (nodes[i] - nodes[i - level]);
    }
  }
  Cubic p;
  p.origin = origin;
  for (std::size_t k = n; k-- > 0;) {
    // p = p x (t - u) + d[k], u = nodes[k] - origin
    const double u = nodes[k] - origin;
    for (int j = 3; j > 0; --j) {
      p.c[j] = p.c[j - 1] - u * p.c[j];
    }
    p.c[0] = -u * p.c[0] + d[k];
  }
  return p;
}

int stationaryPoints(const Cubic& cubic, double length, std::array<double, 2>& out) {
  // Slope: c1 + 2 c2 t + 3 c3 t^2.
  const double a = 3 * cubic.c[3];
  const double b = 2 * cubic.c[2];
  const double c = cubic.c[1];
  int count = 0;
  const auto keep = [&](double t) {
    if (t > 0.0 && t < length && std::isfinite(t)) {
      out[count++] = t;
    }
  };
  if (a == 0.0) {
    if (b != 0.0) {
      keep(-c / b);
    }
  } else {
    const double disc = b * b - 4 * a * c;
    if (disc >= 0.0) {
      // The root of larger magnitude first, the other from their product: no cancellation.
      const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
      if (q != 0.0) {
        keep(q / a);
        keep(c / q);
      } else {
        keep(0.0);
      }
    }
  }
  if (count == 2 && out[0] > out[1]) {
    std::swap(out[0], out[1]);
  }
  return count;
}

}  // namespace tev::influence
