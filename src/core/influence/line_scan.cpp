#include "core/influence/line_scan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/influence/cubic.h"
#include "core/model/limits.h"
#include "core/text/number_parse.h"

namespace tev::influence {

namespace {

bool earlier(const Crossing& x, const Crossing& y) {
  return x.frontAxlePos < y.frontAxlePos;
}

// Differences below this share of the values beside a crossing are rounding, not a jump.
constexpr double kSameValue = 1e-9;

// More than the rounding of a cubic's value over an interval, as a share of its terms.
constexpr double kRounding = 1e-12;

}  // namespace

TruckFacing truckFacing(const BeamModel& model, int truck, Direction direction) {
  TruckFacing facing;
  facing.truck = truck;
  facing.direction = direction;
  const double sign = direction == Direction::Left ? 1.0 : -1.0;
  for (int a = 1; a <= model.truckNumAxles[truck]; ++a) {
    facing.offset.push_back(sign * model.axleDist[truck][a]);
    // The load the run places: the product in single precision.
    const float load = model.distributionFactor * model.axleLoad[truck][a];
    facing.load.push_back(load);
  }
  return facing;
}

std::vector<Crossing> crossingsOver(const TruckFacing& facing, std::span<const double> breaks) {
  std::vector<Crossing> out;
  out.reserve(facing.offset.size() * breaks.size());
  for (std::size_t a = 0; a < facing.offset.size(); ++a) {
    for (std::size_t k = 0; k < breaks.size(); ++k) {
      out.push_back({breaks[k] - facing.offset[a], static_cast<int>(a), static_cast<int>(k)});
    }
  }
  std::stable_sort(out.begin(), out.end(), earlier);
  return out;
}

std::span<const Crossing> crossingsWith(const TruckFacing& facing, std::span<const Crossing> base,
                                        std::span<const double> baseBreaks,
                                        std::span<const double> breaks,
                                        std::vector<Crossing>& out) {
  if (breaks.size() == baseBreaks.size()) {
    return base;
  }
  if (breaks.size() != baseBreaks.size() + 1) {
    throw std::invalid_argument("a line may have one break more than the beam");
  }
  std::size_t extra = 0;
  while (extra < baseBreaks.size() && baseBreaks[extra] == breaks[extra]) {
    ++extra;
  }
  const int at = static_cast<int>(extra);
  std::array<Crossing, kMaxAxles> added{};
  const auto addedEnd = added.begin() + static_cast<std::ptrdiff_t>(facing.offset.size());
  for (std::size_t a = 0; a < facing.offset.size(); ++a) {
    added[a] = {breaks[extra] - facing.offset[a], static_cast<int>(a), at};
  }
  std::sort(added.begin(), addedEnd, earlier);
  // Every station and every truck pass through here: a plain merge into room made beforehand.
  out.resize(base.size() + facing.offset.size());
  Crossing* into = out.data();
  auto next = added.begin();
  for (const Crossing& c : base) {
    for (; next != addedEnd && earlier(*next, c); ++next) {
      *into++ = *next;
    }
    *into = c;
    into->at += into->at >= at ? 1 : 0;
    ++into;
  }
  std::copy(next, addedEnd, into);
  return out;
}

void LineGroupScan::reset(std::span<const InfluenceLine* const> lines) {
  if (lines.empty() || lines.size() > kLanes) {
    throw std::invalid_argument("a scan takes one to four lines");
  }
  lines_.assign(lines.begin(), lines.end());
  best_ = {};
  high_ = {};
  low_ = {};
  scale_ = {};
  extremesMade_ = false;
  breaks_ = lines[0]->breaks();
  count_ = static_cast<int>(lines[0]->pieces().size());
  jump_.assign(breaks_.size(), Coefficients{});
  onBreak_.assign(breaks_.size(), Lanes{});
  pieces_.assign(static_cast<std::size_t>(count_), Coefficients{});
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    const InfluenceLine& line = *lines_[l];
    if (line.breaks() != breaks_) {
      throw std::invalid_argument("the lines of a scan must share their breaks");
    }
    const std::vector<Cubic>& pieces = line.pieces();
    for (std::size_t k = 0; k < breaks_.size(); ++k) {
      const double b = breaks_[k];
      Cubic jump{b, {}};
      if (k < pieces.size()) {
        jump += pieces[k];
      }
      if (k > 0 && k - 1 < pieces.size()) {
        jump += pieces[k - 1] * -1.0;
      }
      for (std::size_t p = 0; p < 4; ++p) {
        jump_[k][p][l] = jump.c[p];
      }
      const double right = k < pieces.size() ? pieces[k].at(b) : 0.0;
      const double on = line.valueAt(b);
      onBreak_[k][l] = on - right;
      scale_[l] = std::max({scale_[l], std::fabs(right), std::fabs(on)});
      if (k < pieces.size()) {
        const Cubic piece = pieces[k].about(b);
        for (std::size_t p = 0; p < 4; ++p) {
          pieces_[k][p][l] = piece.c[p];
        }
      }
    }
  }
  // Where a line's value steps at a break (shear at its station, a reaction or an overhang at
  // the beam's end), beyond the rounding of a line continuous there.
  steps_.assign(breaks_.size(), 0);
  for (std::size_t k = 0; k < breaks_.size(); ++k) {
    for (std::size_t l = 0; l < lines_.size(); ++l) {
      const double step = std::max(std::fabs(jump_[k][0][l]), std::fabs(onBreak_[k][l]));
      if (step > kSameValue * scale_[l]) {
        steps_[k] = 1;
      }
    }
  }
}

void LineGroupScan::pieceExtremes() {
  extremesMade_ = true;
  const auto size = static_cast<std::size_t>(count_) + 2;
  std::size_t levels = 1;
  while (std::size_t{2} << (levels - 1) <= size) {
    ++levels;
  }
  pieceMost_.resize(levels);
  pieceLeast_.resize(levels);
  pieceMost_[0].assign(size, Lanes{});
  pieceLeast_[0].assign(size, Lanes{});
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(count_); ++k) {
      const double b = breaks_[k];
      const Cubic piece{b,
                        {pieces_[k][0][l], pieces_[k][1][l], pieces_[k][2][l], pieces_[k][3][l]}};
      const double length = breaks_[k + 1] - b;
      const double on = piece.c[0] + onBreak_[k][l];
      double most = std::max({on, piece.c[0], piece.at(b + length)});
      double least = std::min({on, piece.c[0], piece.at(b + length)});
      std::array<double, 2> inside{};
      const int count = stationaryPoints(piece, length, inside);
      for (int i = 0; i < count; ++i) {
        const double v = piece.at(b + inside[static_cast<std::size_t>(i)]);
        most = std::max(most, v);
        least = std::min(least, v);
      }
      pieceMost_[0][k + 1][l] = most;
      pieceLeast_[0][k + 1][l] = least;
    }
  }
  for (std::size_t level = 1, width = 1; level < levels; ++level, width *= 2) {
    const std::vector<Lanes>& most = pieceMost_[level - 1];
    const std::vector<Lanes>& least = pieceLeast_[level - 1];
    std::vector<Lanes>& wideMost = pieceMost_[level];
    std::vector<Lanes>& wideLeast = pieceLeast_[level];
    wideMost.resize(size - 2 * width + 1);
    wideLeast.resize(size - 2 * width + 1);
    for (std::size_t k = 0; k < wideMost.size(); ++k) {
      for (std::size_t l = 0; l < kLanes; ++l) {
        wideMost[k][l] = std::max(most[k][l], most[k + width][l]);
        wideLeast[k][l] = std::min(least[k][l], least[k + width][l]);
      }
    }
  }
}

bool LineGroupScan::beyondReach(const TruckFacing& facing, std::span<const Crossing> block) {
  if (!extremesMade_) {
    pieceExtremes();
  }
  passed_.assign(facing.offset.size(), 0);
  for (const Crossing& c : block) {
    ++passed_[static_cast<std::size_t>(c.axle)];
  }
  Lanes most{}, least{};
  for (std::size_t a = 0; a < facing.offset.size(); ++a) {
    const double w = facing.load[a];
    // Pieces first to last, through two runs of 2^level pieces that cover them.
    const auto first = static_cast<std::size_t>(piece_[a] + 1);
    const std::size_t count = static_cast<std::size_t>(passed_[a]) + 1;
    const auto level = static_cast<std::size_t>(std::bit_width(count) - 1);
    const std::size_t second = first + count - (std::size_t{1} << level);
    const Lanes& highA = pieceMost_[level][first];
    const Lanes& highB = pieceMost_[level][second];
    const Lanes& lowA = pieceLeast_[level][first];
    const Lanes& lowB = pieceLeast_[level][second];
    for (std::size_t l = 0; l < kLanes; ++l) {
      const double high = std::max(highA[l], highB[l]);
      const double low = std::min(lowA[l], lowB[l]);
      most[l] += w * (w >= 0 ? high : low);
      least[l] += w * (w >= 0 ? low : high);
    }
  }
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    if (most[l] > high_[l] || least[l] < low_[l]) {
      return false;
    }
  }
  return true;
}

LineGroupScan::Coefficients LineGroupScan::sumAt(const TruckFacing& facing, double f) const {
  Coefficients sum{};
  for (std::size_t a = 0; a < facing.offset.size(); ++a) {
    const int k = piece_[a];
    if (k < 0 || k >= count_) {
      continue;
    }
    const Coefficients& piece = pieces_[static_cast<std::size_t>(k)];
    const double w = facing.load[a];
    const double d = f + facing.offset[a] - breaks_[static_cast<std::size_t>(k)];
    for (std::size_t l = 0; l < kLanes; ++l) {
      const double c0 = piece[0][l], c1 = piece[1][l], c2 = piece[2][l], c3 = piece[3][l];
      sum[0][l] += w * (c0 + d * (c1 + d * (c2 + d * c3)));
      sum[1][l] += w * (c1 + d * (2 * c2 + 3 * c3 * d));
      sum[2][l] += w * (c2 + 3 * c3 * d);
      sum[3][l] += w * c3;
    }
  }
  return sum;
}

void LineGroupScan::offer(std::size_t line, double value, double at, const TruckFacing& facing) {
  Reaches& best = best_[line];
  if (!(std::fabs(value) <= std::numeric_limits<float>::max()) && !toSingle(value)) {
    best.tooLarge = true;
  }
  if (value > best.largest.value) {
    best.largest = {value, facing.truck, facing.direction, static_cast<float>(at)};
    high_[line] = std::max(high_[line], value);
  }
  if (value < best.smallest.value) {
    best.smallest = {value, facing.truck, facing.direction, static_cast<float>(at)};
    low_[line] = std::min(low_[line], value);
  }
}

void LineGroupScan::expect(const TruckFacing& facing, double frontAxlePos) {
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    double value = 0.0;
    double size = 0.0;  // what the rounding of the search is a small share of
    for (std::size_t a = 0; a < facing.offset.size(); ++a) {
      const double one = lines_[l]->valueAt(frontAxlePos + facing.offset[a]);
      value += facing.load[a] * one;
      size += std::fabs(facing.load[a]) * (std::fabs(one) + scale_[l]);
    }
    // The search reaches the value itself only to within its rounding: the extremes may be a
    // hair short of it, and must still be found.
    high_[l] = std::max(high_[l], value - kSameValue * size);
    low_[l] = std::min(low_[l], value + kSameValue * size);
  }
}

void LineGroupScan::offerAll(const Lanes& values, double at, const TruckFacing& facing) {
  // Nearly always no line goes beyond its extremes: one test for all first. A value too large
  // for single precision is beyond them, or they are too large themselves.
  bool beyond = false;
  for (std::size_t l = 0; l < kLanes; ++l) {
    beyond |= !(static_cast<int>(values[l] <= high_[l]) & static_cast<int>(values[l] >= low_[l]));
  }
  if (beyond) {
    for (std::size_t l = 0; l < lines_.size(); ++l) {
      offer(l, values[l], at, facing);
    }
  }
}

void LineGroupScan::interior(const Coefficients& sum, double f, double length,
                             const TruckFacing& facing) {
  // Nothing inside can beat the extremes when the cubic's spread over the interval cannot: tested
  // for all lines at once, as nearly always none can.
  bool beyond = false;
  for (std::size_t l = 0; l < kLanes; ++l) {
    const double spread =
        (std::fabs(sum[1][l]) + (std::fabs(sum[2][l]) + std::fabs(sum[3][l]) * length) * length) *
        length;
    beyond |= !(static_cast<int>(sum[0][l] + spread <= high_[l]) &
                static_cast<int>(sum[0][l] - spread >= low_[l]));
  }
  if (!beyond) {
    return;
  }
  for (std::size_t lane = 0; lane < lines_.size(); ++lane) {
    // Closer: the cubic over the interval lies between the least and the largest of its Bernstein
    // coefficients. The first is its value at the start, already offered, so nothing inside can
    // beat the extremes when the other three cannot (less a hair for their rounding).
    const double c0 = sum[0][lane];
    const double c1 = sum[1][lane] * length;
    const double c2 = sum[2][lane] * length * length;
    const double c3 = sum[3][lane] * length * length * length;
    const double b1 = c0 + c1 / 3;
    const double b2 = c0 + (2 * c1 + c2) / 3;
    const double b3 = c0 + c1 + c2 + c3;
    const double hair = kRounding * (std::fabs(c0) + std::fabs(c1) + std::fabs(c2) + std::fabs(c3));
    if (std::max({b1, b2, b3}) + hair <= high_[lane] &&
        std::min({b1, b2, b3}) - hair >= low_[lane]) {
      continue;
    }
    const Cubic cubic{0.0, {sum[0][lane], sum[1][lane], sum[2][lane], sum[3][lane]}};
    std::array<double, 2> inside{};
    const int count = stationaryPoints(cubic, length, inside);
    for (int k = 0; k < count; ++k) {
      const double t = inside[static_cast<std::size_t>(k)];
      offer(lane, cubic.at(t), f + t, facing);
    }
  }
}

void LineGroupScan::scan(const TruckFacing& facing, std::span<const Crossing> crossings) {
  piece_.assign(facing.offset.size(), -1);
  Coefficients sum{};  // the sum under the axles, about the last crossing passed
  int onBeam = 0;
  const auto pass = [&](const Crossing& c) {
    int& piece = piece_[static_cast<std::size_t>(c.axle)];
    onBeam += piece == -1 ? 1 : 0;
    ++piece;
    onBeam -= piece == count_ ? 1 : 0;
  };
  double before = crossings.empty() ? 0.0 : crossings[0].frontAxlePos;
  bool stale = false;  // the sum missed the blocks passed over
  // Blocks of a few crossings per axle, never splitting the crossings at one position; a run of
  // blocks is first bounded whole, and block by block where that fails.
  const std::size_t blockSize = std::max<std::size_t>(8, 2 * facing.offset.size());
  // Few crossings are scanned faster than bounded.
  const bool pruning = crossings.size() >= 4 * blockSize;
  const auto endOf = [&](std::size_t from, std::size_t size) {
    std::size_t end = std::min(crossings.size(), from + size);
    while (end < crossings.size() &&
           crossings[end].frontAxlePos == crossings[end - 1].frontAxlePos) {
      ++end;
    }
    return end;
  };
  std::size_t boundedUntil = 0;  // the run of blocks last bounded whole, in vain, ends here
  for (std::size_t i = 0; i < crossings.size();) {
    std::size_t end = endOf(i, blockSize);
    if (pruning) {
      std::size_t skip = 0;
      if (i >= boundedUntil) {
        const std::size_t runEnd = endOf(i, 4 * blockSize);
        if (beyondReach(facing, crossings.subspan(i, runEnd - i))) {
          skip = runEnd;
        } else {
          boundedUntil = runEnd;
        }
      }
      if (skip == 0 && beyondReach(facing, crossings.subspan(i, end - i))) {
        skip = end;
      }
      if (skip > 0) {
        for (; i < skip; ++i) {
          pass(crossings[i]);
        }
        stale = true;
        continue;
      }
    }
    if (stale) {
      before = crossings[i].frontAxlePos;
      sum = sumAt(facing, before);
      stale = false;
    }
    while (i < end) {
      const double f = crossings[i].frontAxlePos;
      const double d = f - before;
      for (std::size_t l = 0; l < kLanes; ++l) {
        sum[0][l] += d * (sum[1][l] + d * (sum[2][l] + d * sum[3][l]));
        sum[1][l] += d * (2 * sum[2][l] + 3 * sum[3][l] * d);
        sum[2][l] += 3 * sum[3][l] * d;
      }
      const Lanes left = sum[0];
      Lanes on{};
      bool steps = false;
      for (; i < crossings.size() && crossings[i].frontAxlePos == f; ++i) {
        const Crossing& c = crossings[i];
        const auto at = static_cast<std::size_t>(c.at);
        const double w = facing.load[static_cast<std::size_t>(c.axle)];
        const Coefficients& jump = jump_[at];
        for (std::size_t p = 0; p < 4; ++p) {
          for (std::size_t l = 0; l < kLanes; ++l) {
            sum[p][l] += w * jump[p][l];
          }
        }
        if (steps_[at]) {
          steps = true;
          for (std::size_t l = 0; l < kLanes; ++l) {
            on[l] += w * onBreak_[at][l];
          }
        }
        pass(c);
      }
      if (onBeam == 0) {
        sum = Coefficients{};  // no axle on the beam: exactly nothing, whatever rounding piled up
      }
      const bool last = i == crossings.size();
      const Lanes& right = sum[0];
      if (!steps) {
        // The value goes on through the crossing: it is reached there, from either side.
        offerAll(right, f, facing);
        if (!last) {
          interior(sum, f, crossings[i].frontAxlePos - f, facing);
        }
        before = f;
        continue;
      }
      for (std::size_t l = 0; l < kLanes; ++l) {
        on[l] += right[l];
      }
      // Beside the crossing: the limit on the left, the value at the crossing and the limit on the
      // right, in the order of the positions. A limit that the crossing itself does not reach is
      // named a nudge into its side.
      const double nudgeLeft = std::min(1e-4, d / 2);
      const double nudgeRight = last ? 0.0 : std::min(1e-4, (crossings[i].frontAxlePos - f) / 2);
      for (std::size_t l = 0; l < lines_.size(); ++l) {
        const double v = on[l];
        const double most = std::max({left[l], v, right[l]});
        const double least = std::min({left[l], v, right[l]});
        if (most <= high_[l] && least >= low_[l]) {
          continue;
        }
        const auto beside = [&](double limit, double nudge) {
          const bool reached =
              std::fabs(limit - v) <= kSameValue * (std::fabs(limit) + std::fabs(v));
          offer(l, limit, reached ? f : f + nudge, facing);
        };
        if (d > 0.0) {  // not the first crossing scanned, where the sum starts
          beside(left[l], -nudgeLeft);
        }
        offer(l, v, f, facing);
        if (!last) {
          beside(right[l], nudgeRight);
        }
      }
      if (!last) {
        interior(sum, f, crossings[i].frontAxlePos - f, facing);
      }
      before = f;
    }
  }
}

}  // namespace tev::influence
