#include "core/influence/influence_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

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
std::vector<double> samplePositions(double lo, double hi) {
  std::vector<double> at;
  for (int i = 0; i < 4; ++i) {
    const double node =
        (lo + hi) / 2 + (hi - lo) / 2 * std::cos((2 * i + 1) * std::numbers::pi / 8);
    const double rounded = static_cast<float>(node);
    if (rounded > lo && rounded < hi && std::find(at.begin(), at.end(), rounded) == at.end()) {
      at.push_back(rounded);
    }
  }
  if (at.empty()) {
    at.push_back(hi);
  }
  return at;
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
    const std::vector<double> at = samplePositions(lo, basis.breaks_[k + 1]);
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
}

InfluenceLine InfluenceBasis::line(const Target& target) const {
  if (target.quantity == Quantity::Reaction &&
      !(target.support >= 1 && target.support <= model_.numSupports)) {
    throw std::invalid_argument("the beam has no support " + std::to_string(target.support));
  }
  InfluenceLine line;
  line.target_ = target;
  line.length_ = model_.beamLength();
  line.breaks_ = breaks_;
  if (atTarget(target, target.at) && target.at > 0.0f && target.at < line.length_) {
    line.breaks_.insert(
        std::upper_bound(line.breaks_.begin(), line.breaks_.end(), static_cast<double>(target.at)),
        target.at);
    line.breaks_.erase(std::unique(line.breaks_.begin(), line.breaks_.end()), line.breaks_.end());
  }
  // By superposition: the weight of each unknown in the target's value, and the unit force's
  // own share, which alone depends on where it stands relative to the target.
  const int n = system_.size;
  const AxlesOnBeam none;
  std::vector<double> unit(static_cast<std::size_t>(n) + 1, 0.0);
  std::vector<double> weight(static_cast<std::size_t>(n) + 1, 0.0);
  for (int m = 1; m <= n; ++m) {
    unit[m] = 1.0;
    weight[m] = valueOf(unloaded_, system_.flexStep, target, unit, none);
    unit[m] = 0.0;
  }
  for (std::size_t k = 0; k + 1 < line.breaks_.size(); ++k) {
    const double lo = line.breaks_[k];
    const std::vector<double> at = samplePositions(lo, line.breaks_[k + 1]);
    std::vector<double> own;
    for (double a : at) {
      own.push_back(valueOf(unloaded_, system_.flexStep, target, unit, unitForceAt(a)));
    }
    Cubic piece = interpolate(at, own, lo);
    const std::vector<Cubic>& unknowns = unknowns_[pieceAt(breaks_, lo)];
    for (int m = 1; m <= n; ++m) {
      if (weight[m] != 0.0) {
        piece += unknowns[m] * weight[m];
      }
    }
    line.pieces_.push_back(piece);
  }
  if (atTarget(target, target.at)) {
    RunResults solved;
    solveLoadCase(unloaded_, system_, unitForceAt(target.at), solved);
    line.onTarget_ =
        valueOf(unloaded_, system_.flexStep, target, solved.solution, unitForceAt(target.at));
  }
  return line;
}

double InfluenceBasis::fixedValue(const Target& target) const {
  return valueOf(model_, system_.flexStep, target, fixedSolution_, AxlesOnBeam{});
}

}  // namespace tev::influence
