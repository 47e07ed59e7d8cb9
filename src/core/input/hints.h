#pragma once

#include <optional>
#include <string>

#include "core/input/input_tables.h"

namespace tev {

// Controls of the Input Window whose status-bar hint does not depend on the pointer position.
enum class HintTarget {
  IncludeWeight,  // the check box and its label
  ActiveTruckUp,
  ActiveTruckDown,
  ActiveTruckNumber,
  GetTruckSeries,
  SaveTruckSeries,
  RefLineLeft,
  RefLineRight,
  DistributionFactor,
  Modulus,
  NumSections,
  NumSupports,
  StructureId,
  Description,
  Notes,
  TruckSeriesName,
  BeamDiagram,
  LiveLoadPreset,
  LiveLoadAllowance,
  LiveLoadCombinations,
  AddCombination,
  RemoveCombination,
  Background,  // the window background and plain labels: clears the hint
};

std::string hintText(HintTarget target);

// The reference-line field, by the pointer's x against the field's width (both in twips).
std::string refLineFieldHint(int xTwips, int widthTwips);

// A table, by the pointer's x from the table's left edge in twips; empty where the hint stays as
// it is (every table but the supports and the sections, and the sections' weight column).
std::optional<std::string> tableHint(InputTable table, int xTwips);

}  // namespace tev
