#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/engine/run_results.h"
#include "core/influence/influence_line.h"
#include "core/model/beam_model.h"

namespace tev::influence {

// One extreme of trucks on a line: the value and where it is reached. Truck 0 (Direction::None)
// when no position of a truck beats the trucks off the beam, whose value is 0.
struct Reach {
  double value = 0.0;
  int truck = 0;
  Direction direction = Direction::None;
  float frontAxlePos = 0.0f;

  bool operator==(const Reach&) const = default;
};

struct Reaches {
  Reach largest, smallest;
  // Some position gave a value that single precision cannot hold: the extremes are not to be
  // told.
  bool tooLarge = false;
};

// One truck facing one direction: where each axle stands relative to the front axle (from 0, in
// axle order) and the load it puts on this beam.
struct TruckFacing {
  int truck = 0;
  Direction direction = Direction::None;
  std::vector<double> offset;
  std::vector<double> load;
};

TruckFacing truckFacing(const BeamModel& model, int truck, Direction direction);

// The front-axle position at which axle `axle` reaches break `at` of a line (it then leaves the
// piece on the break's left for the one on its right, or the beam at its right end).
struct Crossing {
  double frontAxlePos;
  int axle;
  int at;
};

// Every crossing of the breaks by the truck's axles, by ascending position.
std::vector<Crossing> crossingsOver(const TruckFacing& facing, std::span<const double> breaks);

// The crossings of `base` (over `baseBreaks`) and those of the one break that `breaks` has more
// (a station between the beam's own breaks), ascending, into `out`; `base` itself when the breaks
// are the same.
std::span<const Crossing> crossingsWith(const TruckFacing& facing, std::span<const Crossing> base,
                                        std::span<const double> baseBreaks,
                                        std::span<const double> breaks, std::vector<Crossing>& out);

// The largest and smallest value that trucks reach on up to kLanes lines with the same breaks
// (the four quantities at one station, or reactions), over every continuous front-axle position.
// Between the positions where an axle crosses a break the sum under the axles is a cubic in the
// position, whose extremes lie at the crossings or where its slope is zero; all lines are
// searched in one pass over the crossings. Where the sum jumps (shear at its station, an axle
// leaving the beam at its right end) the limit beside the crossing counts, and the position named
// is a ten-thousandth into the side that reaches it, as the run's nudge is.
class LineGroupScan {
 public:
  static constexpr int kLanes = 4;

  LineGroupScan() = default;
  explicit LineGroupScan(std::span<const InfluenceLine* const> lines) { reset(lines); }

  // Starts afresh on other lines, keeping the room of the tables.
  void reset(std::span<const InfluenceLine* const> lines);

  // Searches one truck facing one direction; a later truck or direction replaces an extreme only
  // when strictly beyond it, and within one the earlier position is kept.
  void scan(const TruckFacing& facing, std::span<const Crossing> crossings);

  // A position that a truck is known to reach (a good guess at the extremes): nothing that falls
  // short of its values is searched from then on. What the extremes are and where they are
  // reached stay the same, to the bit.
  void expect(const TruckFacing& facing, double frontAxlePos);

  // The extremes of line k.
  Reaches reaches(int k) const { return best_[static_cast<std::size_t>(k)]; }

 private:
  using Lanes = std::array<double, kLanes>;
  using Coefficients = std::array<Lanes, 4>;  // [power][line]

  // A value reached at front-axle position `at` on line `line`; one that single precision cannot
  // hold marks the line's extremes too large to tell.
  void offer(std::size_t line, double value, double at, const TruckFacing& facing);
  void offerAll(const Lanes& values, double at, const TruckFacing& facing);
  void interior(const Coefficients& sum, double f, double length, const TruckFacing& facing);
  // True when no position of `block` (from its first crossing to just before the next block) can
  // take any line beyond its extremes: the axles' loads times the extremes of the pieces each
  // axle passes over there bound every value the block holds.
  bool beyondReach(const TruckFacing& facing, std::span<const Crossing> block);
  void pieceExtremes();
  // The sum under the axles about front-axle position f, from the pieces under them.
  Coefficients sumAt(const TruckFacing& facing, double f) const;

  int count_ = 0;  // pieces
  // At break k: how the local cubic of each line changes when a unit force crosses it, and how
  // the value of a force standing on it differs from the value just right of it.
  std::vector<Coefficients> jump_;
  std::vector<Lanes> onBreak_;
  std::vector<char> steps_;  // whether any line's value steps at break k
  std::vector<double> breaks_;
  std::vector<Coefficients> pieces_;  // each about the break on its left
  // The largest and smallest value of each piece, the value on its left break included; one more
  // each side for an axle off the beam (0). Level j holds the extremes of 2^j pieces from each,
  // so that those of any run of pieces take two looks. Made when first needed.
  std::vector<std::vector<Lanes>> pieceMost_, pieceLeast_;
  bool extremesMade_ = false;
  std::vector<const InfluenceLine*> lines_;
  std::array<Reaches, kLanes> best_{};
  // What the search must beat: the extremes so far, or a little short of the values expected
  // where those reach further. Nothing at or within them can be an extreme.
  Lanes high_{}, low_{};
  Lanes scale_{};            // the largest value of each line at a break
  std::vector<int> piece_;   // the piece under each axle during a scan: -1 before the beam
  std::vector<int> passed_;  // crossings of each axle in a block
};

}  // namespace tev::influence
