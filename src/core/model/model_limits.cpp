#include "core/model/model_limits.h"

#include <string_view>

#include "core/model/finite_numbers.h"

namespace tev {

namespace {

std::optional<std::string> countViolation(const char* name, int count, int most) {
  if (count >= 0 && count <= most) {
    return std::nullopt;
  }
  return std::string(name) + " = " + std::to_string(count) + " lies outside 0 .. " +
         std::to_string(most);
}

bool storable(std::string_view text) {
  return text.find_first_of("\"\r\n") == std::string_view::npos;
}

// The first counted text of `list` that a file could not store, named as `name`[i].
template <typename List>
std::optional<std::string> textViolation(const char* name, const List& list, int count) {
  for (int i = 1; i <= count; ++i) {
    if (!storable(list[static_cast<std::size_t>(i)])) {
      return std::string(name) + "[" + std::to_string(i) + "] holds a double quote or a line break";
    }
  }
  return std::nullopt;
}

std::optional<std::string> textViolation(const char* name, const std::string& text) {
  if (storable(text)) {
    return std::nullopt;
  }
  return std::string(name) + " holds a double quote or a line break";
}

}  // namespace

std::optional<std::string> modelLimitViolation(const BeamModel& m) {
  for (const auto& found : {countViolation("numSupports", m.numSupports, kMaxSupports),
                            countViolation("numSections", m.numSections, kMaxSections),
                            countViolation("numHinges", m.numHinges, kMaxHinges),
                            countViolation("numPointLoads", m.numPointLoads, kMaxPointLoads),
                            countViolation("numDistLoads", m.numDistLoads, kMaxDistLoads),
                            countViolation("numTrucks", m.numTrucks, kMaxTrucks)}) {
    if (found) {
      return found;
    }
  }
  // Within the counts only: the lists below are read up to them.
  for (int t = 1; t <= m.numTrucks; ++t) {
    const std::string name = "truckNumAxles[" + std::to_string(t) + "]";
    if (auto found =
            countViolation(name.c_str(), m.truckNumAxles[static_cast<std::size_t>(t)], kMaxAxles)) {
      return found;
    }
  }
  if (auto number = nonFiniteNumber(m)) {
    return *number + " is not finite";
  }
  for (const auto& found : {textViolation("structureId", m.structureId),
                            textViolation("projectDescription", m.projectDescription),
                            textViolation("projectNotes", m.projectNotes),
                            textViolation("truckSeriesName", m.truckSeriesName),
                            textViolation("supportDesc", m.supportDesc, m.numSupports),
                            textViolation("sectionDesc", m.sectionDesc, m.numSections),
                            textViolation("sectionTolvaFile", m.sectionTolvaFile, m.numSections),
                            textViolation("hingeDesc", m.hingeDesc, m.numHinges),
                            textViolation("pointLoadDesc", m.pointLoadDesc, m.numPointLoads),
                            textViolation("distLoadDesc", m.distLoadDesc, m.numDistLoads),
                            textViolation("truckName", m.truckName, m.numTrucks)}) {
    if (found) {
      return found;
    }
  }
  return std::nullopt;
}

}  // namespace tev
