#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/drawing/canvas.h"
#include "core/model/beam_model.h"

// The pieces that the Input Window's beam diagram and the Results Window's beam diagram draw
// alike: the beam profile, hinges, supports, load arrows, distributed loads and the road line.
namespace tev::drawing::detail {

// The items 1..count of a list indexed from 1, the count held within the list's capacity so that
// no count reads past a list.
template <typename T, std::size_t N>
std::span<const T> items(const std::array<T, N>& list, int count) {
  return std::span<const T>(list).subspan(1, std::clamp(count, 0, static_cast<int>(N) - 1));
}

// Where the beam stands on a surface of width by height units.
struct BeamLayout {
  int width = 0;
  int height = 0;
  float extent = 0.0f;  // the distance drawn at the right end; 0 draws everything at the left end
  int left = 0;         // Nearest(W / 10)
  int drawWidth = 0;    // Nearest(W - W / 10) - left
  int baseline = 0;     // the top edge of the beam
  float maxInertia = 0.0f;
  int head = 0;  // size of an arrowhead, Nearest(H / 20)

  // The position of a distance along the beam.
  int x(float distance) const;
  // The lower edge of section k; the beam line itself beyond the last section or when every
  // section has a moment of inertia of 0.
  int bottom(const BeamModel& model, int k) const;
};

// The beam top sits at 0.6 H when a truck needs room above it, else at 0.4 H.
BeamLayout beamLayout(const BeamModel& model, float extent, bool roomForTruck, int width,
                      int height);

// The bold title with its left edge at tx W, its top at 0.85 H.
void drawTitle(Canvas& canvas, std::string_view title, double tx);

// The step profile in solid cyan (not drawn when the extent is 0); leaves the fill white and
// empty.
void drawProfile(Canvas& canvas, const BeamModel& model, const BeamLayout& layout);

// Each hinge as a white cut through the beam between black edges, with a yellow circle in the
// middle. With hinges, leaves the pen black and 8 units wide and the fill solid yellow.
void drawHinges(Canvas& canvas, const BeamModel& model, const BeamLayout& layout);

// Support s as a triangle of height Nearest(drawWidth / 20) with its apex on the underside.
void drawSupport(Canvas& canvas, const BeamModel& model, const BeamLayout& layout, int s);

// A vertical shaft from (x, base) to (x, base - length) with a head: at the base pointing down
// for a downward load, else at the far end pointing up.
void drawArrow(Canvas& canvas, const BeamLayout& layout, int x, int base, int length,
               bool downward);

// The arrow length of a force: |H x magnitude / scale / 5| (scale not 0).
int arrowLength(const BeamLayout& layout, float magnitude, float scale);

// Point load i as an arrow standing on the beam, scaled so that `scale` is H / 5 long.
void drawPointLoad(Canvas& canvas, const BeamModel& model, const BeamLayout& layout, int i,
                   float scale);

// Distributed load i as a rectangle on the beam with half-arrowheads at its lower corners
// (downward) or upper corners (upward or 0), scaled so that `scale` is H / 5 high.
void drawDistLoad(Canvas& canvas, const BeamModel& model, const BeamLayout& layout, int i,
                  float scale);

// The road line at 0.35 H from W / 10 to W - W / 10 with hatching beneath it, every seventieth of
// its length. Returns its height.
int drawRoad(Canvas& canvas, const BeamLayout& layout);

// The height of the road line.
int roadY(const BeamLayout& layout);

}  // namespace tev::drawing::detail
