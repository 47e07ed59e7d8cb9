#include "core/input/reference_line.h"

#include <algorithm>
#include <vector>

#include "core/input/truck_commands.h"
#include "core/model/limits.h"
#include "core/text/number_parse.h"
#include "core/text/number_text.h"

namespace tev {

namespace {

template <typename List>
void addItems(std::vector<float>& out, const List& list, int count) {
  const int n = std::min<int>(count, static_cast<int>(list.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    out.push_back(list[static_cast<std::size_t>(i)]);
  }
}

// Every position the line can step to.
std::vector<float> stepCandidates(const BeamModel& m, int activeTruck) {
  std::vector<float> out;
  addItems(out, m.supportDist, m.numSupports);
  addItems(out, m.sectionEnd, m.numSections);
  addItems(out, m.hingeDist, m.numHinges);
  addItems(out, m.pointLoadDist, m.numPointLoads);
  for (int i = 1; i <= std::min<int>(m.numDistLoads, kMaxDistLoads); ++i) {
    out.push_back(m.distLoadLeft[static_cast<std::size_t>(i)]);
    out.push_back(m.distLoadRight[static_cast<std::size_t>(i)]);
  }
  if (isTruckOfSeries(m, activeTruck)) {
    const auto t = static_cast<std::size_t>(activeTruck);
    addItems(out, m.axleDist[t], m.truckNumAxles[t]);
  }
  return out;
}

// The nearest position on the side where `beyond(x)` holds; when there is none, the farthest
// position on the other side; when there is none either, the line stays.
template <typename Beyond>
float step(const BeamModel& model, float pos, int activeTruck, Beyond beyond) {
  std::optional<float> nearest;
  std::optional<float> wrap;
  for (float x : stepCandidates(model, activeTruck)) {
    if (beyond(x, pos)) {
      if (!nearest || beyond(*nearest, x)) {
        nearest = x;
      }
    } else if (beyond(pos, x) && (!wrap || beyond(*wrap, x))) {
      wrap = x;
    }
  }
  return nearest ? *nearest : wrap ? *wrap : pos;
}

}  // namespace

float stepRefLineLeft(const BeamModel& model, float refLinePos, int activeTruck) {
  return step(model, refLinePos, activeTruck, [](float a, float b) { return a < b; });
}

float stepRefLineRight(const BeamModel& model, float refLinePos, int activeTruck) {
  return step(model, refLinePos, activeTruck, [](float a, float b) { return a > b; });
}

ResolvedDistance resolveDistance(std::string_view text, float refLinePos) {
  std::string_view trimmed = text;
  while (!trimmed.empty() && trimmed.front() == ' ') {
    trimmed.remove_prefix(1);
  }
  while (!trimmed.empty() && trimmed.back() == ' ') {
    trimmed.remove_suffix(1);
  }
  if (!trimmed.empty() && (trimmed.front() == 'r' || trimmed.front() == 'R')) {
    const std::optional<float> value =
        toSingle(static_cast<double>(refLinePos) + parseLeadingNumber(trimmed.substr(1)));
    return {value, value ? numberText(*value) : std::string(text)};
  }
  return {toSingle(parseLeadingNumber(text)), std::string(text)};
}

}  // namespace tev
