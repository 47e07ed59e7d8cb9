#include "core/influence/influence_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

#include "core/engine/axle_kernel_table.h"
#include "core/engine/internal_forces.h"

namespace tev::influence {

namespace {

// The target's value for the unknowns `solution` with `axles` on `model`, as the run computes it.
double valueOf(const BeamModel& model, const std::vector<double>& flexStep, const Target& target,
               const std::vector<double>& solution, const AxlesOnBeam& axles) {
  switch (target.quantity) {
    case Quantity::Reaction:
      return solution[target.support];
    case Quantity::Shear:
      return shearValue(model, solution, axles, target.at);
    case Quantity::Moment:
      return momentValue(model, solution, axles, target.at);
    case Quantity::Deflection:
      return deflectionValue(model, flexStep, solution, axles, target.at);
    case Quantity::Rotation:
      return rotationValue(model, flexStep, solution, axles, target.at);
  }
  return 0.0;
}

AxlesOnBeam unitForceAt(double a) {
  AxlesOnBeam axles;
  axles.count = 1;
  axles.pos[1] = static_cast<float>(a);
  axles.load[1] = 1.0f;
  return axles;
}

// Up to four positions inside (lo, hi) where a piece is sampled: Chebyshev points, as the single
// precision positions of the run. A piece too narrow for any is sampled at its right end, where
// every line takes the value of the piece on its left.
struct Samples {
  std::array<double, 4> at{};
  std::size_t count = 0;

  std::span<const double> positions() const { return {at.data(), count}; }
};

Samples samplePositions(double lo, double hi) {
  // cos((2 i + 1) pi / 8) for i = 0 .. 3
  static constexpr std::array<double, 4> kNodes = {0.92387953251128674, 0.38268343236508978,
                                                   -0.38268343236508978, -0.92387953251128674};
  Samples samples;
  for (const double node : kNodes) {
    const double rounded = static_cast<float>((lo + hi) / 2 + (hi - lo) / 2 * node);
    const auto end = samples.at.begin() + static_cast<std::ptrdiff_t>(samples.count);
    if (rounded > lo && rounded < hi && std::find(samples.at.begin(), end, rounded) == end) {
      samples.at[samples.count++] = rounded;
    }
  }
  if (samples.count == 0) {
    samples.at[samples.count++] = hi;
  }
  return samples;
}

// Index of the piece whose start is the last break at or left of a.
std::size_t pieceAt(const std::vector<double>& breaks, double a) {
  const auto after = std::upper_bound(breaks.begin(), breaks.end(), a);
  return static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - breaks.begin() - 1, 0));
}

// Ends, supports, hinges and section ends on the beam, ascending and distinct.
std::vector<double> beamBreaks(const BeamModel& model) {
  const double length = model.beamLength();
  std::vector<double> at = {0.0, length};
  const auto inside = [&](double x) {
    if (x > 0.0 && x < length) {
      at.push_back(x);
    }
  };
  for (int j = 1; j <= model.numSupports; ++j) {
    inside(model.supportDist[j]);
  }
  for (int h = 1; h <= model.numHinges; ++h) {
    inside(model.hingeDist[h]);
  }
  for (int k = 1; k < model.numSections; ++k) {
    inside(model.sectionEnd[k]);
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

bool atTarget(const Target& target, double a) {
  return target.quantity != Quantity::Reaction && a == static_cast<double>(target.at);
}

}  // namespace

double InfluenceLine::valueAt(double a) const {
  if (!(a >= 0.0 && a < static_cast<double>(length_)) || pieces_.empty()) {
    return 0.0;
  }
  // A force standing on the target counts as lying to its left, even at the beam's left end.
  if (atTarget(target_, a)) {
    return onTarget_;
  }
  return pieces_[std::min(pieceAt(breaks_, a), pieces_.size() - 1)].at(a);
}

std::vector<LinePoint> InfluenceLine::points(const std::vector<float>& grid) const {
  std::vector<LinePoint> out;
  const auto add = [&](double at, double value) {
    const auto position = static_cast<float>(at);
    if (!out.empty() && out.back().position == position &&
        static_cast<float>(out.back().value) == static_cast<float>(value)) {
      return;
    }
    out.push_back({position, value});
  };
  auto next = grid.begin();
  for (std::size_t k = 0; k < pieces_.size(); ++k) {
    const double lo = breaks_[k];
    const double hi = breaks_[k + 1];
    add(lo, pieces_[k].at(lo));
    next = std::upper_bound(next, grid.end(), static_cast<float>(lo),
                            [](float x, float g) { return static_cast<double>(x) < g; });
    for (; next != grid.end() && static_cast<double>(*next) < hi; ++next) {
      if (static_cast<double>(*next) > lo) {
        add(*next, pieces_[k].at(*next));
      }
    }
    add(hi, pieces_[k].at(hi));
  }
  return out;
}

std::optional<InfluenceBasis> InfluenceBasis::of(const BeamModel& model) {
  InfluenceBasis basis(model);
  if (!factorSystem(basis.unloaded_, basis.system_)) {
    return std::nullopt;
  }
  RunResults solved;
  solveLoadCase(model, basis.system_, AxlesOnBeam{}, solved);
  basis.fixedSolution_ = solved.solution;
  const int n = basis.system_.size;
  for (std::size_t k = 0; k + 1 < basis.breaks_.size(); ++k) {
    const double lo = basis.breaks_[k];
    const Samples samples = samplePositions(lo, basis.breaks_[k + 1]);
    const std::span<const double> at = samples.positions();
    std::vector<std::vector<double>> values(static_cast<std::size_t>(n) + 1);
    for (double a : at) {
      solveLoadCase(basis.unloaded_, basis.system_, unitForceAt(a), solved);
      for (int m = 1; m <= n; ++m) {
        values[m].push_back(solved.solution[m]);
      }
    }
    std::vector<Cubic> unknowns(static_cast<std::size_t>(n) + 1);
    for (int m = 1; m <= n; ++m) {
      unknowns[m] = interpolate(at, values[m], lo);
    }
    basis.unknowns_.push_back(std::move(unknowns));
  }
  return basis;
}

InfluenceBasis::InfluenceBasis(const BeamModel& model)
    : model_(model), unloaded_(model), breaks_(beamBreaks(model)) {
  unloaded_.numPointLoads = 0;
  unloaded_.numDistLoads = 0;
  unloaded_.includeWeight = false;
  unloaded_.numTrucks = 0;
  unsupported_ = unloaded_;
  unsupported_.numSupports = 0;
}

InfluenceLine InfluenceBasis::line(const Target& target) const {
  std::vector<InfluenceLine> out;
  lines({&target, 1}, out);
  return std::move(out[0]);
}

void InfluenceBasis::lines(std::span<const Target> targets, std::vector<InfluenceLine>& out) const {
  // A target's station is a break of its line, where the beam has none there.
  const auto ownBreak = [&](const Target& target) -> std::optional<double> {
    const bool inside = atTarget(target, target.at) && target.at > 0.0f &&
                        target.at < model_.beamLength() &&
                        !std::binary_search(breaks_.begin(), breaks_.end(), target.at);
    return inside ? std::optional<double>(target.at) : std::nullopt;
  };
  for (const Target& target : targets) {
    if (target.quantity == Quantity::Reaction &&
        !(target.support >= 1 && target.support <= model_.numSupports)) {
      throw std::invalid_argument("the beam has no support " + std::to_string(target.support));
    }
    if (ownBreak(target) != ownBreak(targets[0])) {
      throw std::invalid_argument("lines built together must share their breaks");
    }
  }
  out.resize(targets.size());
  if (targets.empty()) {
    return;
  }
  const Target& first = targets[0];
  std::vector<double>& breaks = out[0].breaks_;
  breaks = breaks_;
  if (const std::optional<double> at = ownBreak(first)) {
    breaks.insert(std::upper_bound(breaks.begin(), breaks.end(), *at), *at);
  }
  // By superposition: the weight of each unknown in the target's value, and the unit force's
  // own share, which alone depends on where it stands relative to the target. Deflection and
  // rotation take the force's kernel from a table of the target's distance, in constant time
  // whatever the number of sections.
  const int n = system_.size;
  const int ns = model_.numSupports;
  const auto bends = [](const Target& t) {
    return t.quantity == Quantity::Deflection || t.quantity == Quantity::Rotation;
  };
  const bool bending = std::any_of(targets.begin(), targets.end(), bends);
  const AxleKernelTable kernels(bending ? unloaded_ : unsupported_, system_.flexStep,
                                {bending ? static_cast<double>(first.at) : 0.0});
  // The unknowns of the beam without supports: A, B, then the hinge kinks.
  std::vector<double> unknown(static_cast<std::size_t>(n - ns) + 1, 0.0);
  const double deflection = deflectionScale(unloaded_);
  const double rotation = rotationScale(unloaded_);
  const auto own = [&](const Target& target, double a) {
    if (target.quantity == Quantity::Reaction) {
      return 0.0;  // a reaction is an unknown alone
    }
    if (!bends(target)) {
      return valueOf(unsupported_, system_.flexStep, target, unknown, unitForceAt(a));
    }
    const int segment = kernels.segment(a);
    return target.quantity == Quantity::Deflection ? -deflection * kernels.g(0, a, segment)
                                                   : -rotation * kernels.gSlope(0, a, segment);
  };
  std::vector<std::vector<double>> weights(targets.size(),
                                           std::vector<double>(static_cast<std::size_t>(n) + 1));
  for (std::size_t t = 0; t < targets.size(); ++t) {
    const Target& target = targets[t];
    std::vector<double>& weight = weights[t];
    if (target.quantity == Quantity::Reaction) {
      weight[target.support] = 1.0;
      continue;
    }
    // A reaction counts as an upward force where the unit force pushes down.
    for (int j = 1; j <= ns; ++j) {
      weight[j] = -own(target, model_.supportDist[j]);
    }
    for (int m = ns + 1; m <= n; ++m) {
      unknown[m - ns] = 1.0;
      weight[m] = valueOf(unsupported_, system_.flexStep, target, unknown, AxlesOnBeam{});
      unknown[m - ns] = 0.0;
    }
  }
  for (std::size_t t = 0; t < targets.size(); ++t) {
    InfluenceLine& line = out[t];
    line.target_ = targets[t];
    line.length_ = model_.beamLength();
    if (t > 0) {
      line.breaks_ = breaks;
    }
    line.pieces_.clear();
    line.onTarget_ = 0.0;
  }
  for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
    const double lo = breaks[k];
    const Samples samples = samplePositions(lo, breaks[k + 1]);
    const std::span<const double> at = samples.positions();
    // The unknowns of one piece of the beam share their origin: summed there, then moved once.
    const std::vector<Cubic>& unknowns = unknowns_[pieceAt(breaks_, lo)];
    for (std::size_t t = 0; t < targets.size(); ++t) {
      std::array<double, 4> values{};
      for (std::size_t i = 0; i < at.size(); ++i) {
        values[i] = own(targets[t], at[i]);
      }
      Cubic piece = interpolate(at, std::span<const double>(values.data(), at.size()), lo);
      Cubic weighted{unknowns[1].origin, {}};
      for (int m = 1; m <= n; ++m) {
        for (std::size_t p = 0; p < 4; ++p) {
          weighted.c[p] += weights[t][m] * unknowns[m].c[p];
        }
      }
      piece += weighted;
      out[t].pieces_.push_back(piece);
    }
  }
  for (std::size_t t = 0; t < targets.size(); ++t) {
    const Target& target = targets[t];
    if (!atTarget(target, target.at)) {
      continue;
    }
    // The force on the target itself, by the same superposition.
    const double a = target.at;
    const std::vector<Cubic>& unknowns =
        unknowns_[std::min(pieceAt(breaks_, a), unknowns_.size() - 1)];
    double on = own(target, a);
    for (int m = 1; m <= n; ++m) {
      if (weights[t][m] != 0.0) {
        on += weights[t][m] * unknowns[m].at(a);
      }
    }
    out[t].onTarget_ = on;
  }
}

double InfluenceBasis::fixedValue(const Target& target) const {
  return valueOf(model_, system_.flexStep, target, fixedSolution_, AxlesOnBeam{});
}

}  // namespace tev::influence
