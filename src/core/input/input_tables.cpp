#include "core/input/input_tables.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "core/text/number_text.h"

namespace tev {

namespace {

using enum ColumnKind;

constexpr std::array<ColumnSpec, 2> kSupportColumns{{
    {Description, 2000, false, false},
    {Distance, 1500, true, true},
}};
constexpr std::array<ColumnSpec, 4> kSectionColumns{{
    {Description, 2000, false, false},
    {Distance, 1500, true, false},
    {Inertia, 1500, true, false},
    {Magnitude, kWeightColumnTwips, true, false},
}};
constexpr std::array<ColumnSpec, 2> kHingeColumns{{
    {Description, 2000, false, false},
    {Distance, 1500, true, true},
}};
constexpr std::array<ColumnSpec, 3> kPointLoadColumns{{
    {Description, 2000, false, false},
    {Distance, 1500, true, true},
    {Magnitude, 1500, false, true},
}};
constexpr std::array<ColumnSpec, 4> kDistLoadColumns{{
    {Description, 2000, false, false},
    {Distance, 1500, true, true},
    {Distance, 1500, false, true},
    {Magnitude, 1500, false, true},
}};
constexpr std::array<ColumnSpec, 2> kAxleColumns{{
    {Distance, 1800, true, true},
    {Magnitude, 1500, false, true},
}};

const TableSpec kSupports{900, 400, kSupportColumns};
const TableSpec kSections{900, 500, kSectionColumns};
const TableSpec kHinges{900, 400, kHingeColumns};
const TableSpec kPointLoads{900, 500, kPointLoadColumns};
const TableSpec kDistLoads{900, 500, kDistLoadColumns};
const TableSpec kAxles{900, 500, kAxleColumns};

// Headings by unit setting: English base unit, English kilo unit, metric base, metric kilo.
using UnitTexts = std::array<const char*, 4>;

constexpr UnitTexts kDistanceHeader{"Distance (ft.)", "Distance (ft.)", "Distance (m)",
                                    "Distance (m)"};
constexpr UnitTexts kInertiaHeader{"Moment of Inertia (inch^4)", "Moment of Inertia (inch^4)",
                                   "Moment of Inertia (mm^4)", "Moment of Inertia (mm^4)"};
constexpr UnitTexts kWeightHeader{
    "(Weight)Force Per Unit Length (lbs./ft.)", "(Weight)Force Per Unit Length (Kips/ft.)",
    "(Weight)Force Per Unit Length (N/m)", "(Weight)Force Per Unit Length (kN/m)"};
constexpr UnitTexts kPointMagnitudeHeader{"Magnitude (lbs.)", "Magnitude (Kips)", "Magnitude (N)",
                                          "Magnitude (kN)"};
constexpr UnitTexts kLeftEndHeader{"Distance, Left End (ft.)", "Distance, Left End (ft.)",
                                   "Distance, Left End (m)", "Distance, Left End (m)"};
constexpr UnitTexts kRightEndHeader{"Distance, right End (ft.)", "Distance, right End (ft.)",
                                    "Distance, right End (m)", "Distance, right End (m)"};
constexpr UnitTexts kDistMagnitudeHeader{"Magnitude (lbs./ft.)", "Magnitude (Kips/ft.)",
                                         "Magnitude (N/m)", "Magnitude (kN/m)"};
constexpr UnitTexts kAxleDistanceHeader{
    "Distance From Front Axle(ft.)", "Distance From Front Axle(ft.)",
    "Distance From Front Axle (m)", "Distance From Front Axle (m)"};
constexpr UnitTexts kAxleLoadHeader{"* Magnitude (lbs.)", "* Magnitude (Kips)", "Magnitude (N)",
                                    "Magnitude (kN)"};

const UnitTexts* unitHeader(InputTable table, int column) {
  switch (table) {
    case InputTable::Supports:
    case InputTable::Hinges:
      return column == 2 ? &kDistanceHeader : nullptr;
    case InputTable::Sections:
      switch (column) {
        case 2:
          return &kDistanceHeader;
        case 3:
          return &kInertiaHeader;
        case 4:
          return &kWeightHeader;
        default:
          return nullptr;
      }
    case InputTable::PointLoads:
      return column == 2 ? &kDistanceHeader : column == 3 ? &kPointMagnitudeHeader : nullptr;
    case InputTable::DistLoads:
      switch (column) {
        case 2:
          return &kLeftEndHeader;
        case 3:
          return &kRightEndHeader;
        case 4:
          return &kDistMagnitudeHeader;
        default:
          return nullptr;
      }
    case InputTable::TruckAxles:
      return column == 1 ? &kAxleDistanceHeader : column == 2 ? &kAxleLoadHeader : nullptr;
  }
  return nullptr;
}

bool isTruck(const BeamModel& model, int truck) {
  return truck >= 1 && truck <= model.numTrucks && truck <= kMaxTrucks;
}

template <typename List>
auto slot(List& list, int row) -> decltype(&list[0]) {
  return row >= 1 && row < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(row)]
                                                         : nullptr;
}

// The number behind a cell, for a model or a const model.
template <typename Model>
auto numberSlot(Model& m, InputTable table, int truck, int row, int column)
    -> std::conditional_t<std::is_const_v<Model>, const float*, float*> {
  switch (table) {
    case InputTable::Supports:
      return column == 2 ? slot(m.supportDist, row) : nullptr;
    case InputTable::Sections:
      switch (column) {
        case 2:
          return slot(m.sectionEnd, row);
        case 3:
          return slot(m.sectionInertia, row);
        case 4:
          return slot(m.sectionWeight, row);
        default:
          return nullptr;
      }
    case InputTable::Hinges:
      return column == 2 ? slot(m.hingeDist, row) : nullptr;
    case InputTable::PointLoads:
      return column == 2   ? slot(m.pointLoadDist, row)
             : column == 3 ? slot(m.pointLoadMag, row)
                           : nullptr;
    case InputTable::DistLoads:
      switch (column) {
        case 2:
          return slot(m.distLoadLeft, row);
        case 3:
          return slot(m.distLoadRight, row);
        case 4:
          return slot(m.distLoadMag, row);
        default:
          return nullptr;
      }
    case InputTable::TruckAxles:
      if (!isTruck(m, truck)) {
        return nullptr;
      }
      return column == 1   ? slot(m.axleDist[static_cast<std::size_t>(truck)], row)
             : column == 2 ? slot(m.axleLoad[static_cast<std::size_t>(truck)], row)
                           : nullptr;
  }
  return nullptr;
}

template <typename Model>
auto textSlot(Model& m, InputTable table, int row, int column)
    -> std::conditional_t<std::is_const_v<Model>, const std::string*, std::string*> {
  if (column != 1) {
    return nullptr;
  }
  switch (table) {
    case InputTable::Supports:
      return slot(m.supportDesc, row);
    case InputTable::Sections:
      return slot(m.sectionDesc, row);
    case InputTable::Hinges:
      return slot(m.hingeDesc, row);
    case InputTable::PointLoads:
      return slot(m.pointLoadDesc, row);
    case InputTable::DistLoads:
      return slot(m.distLoadDesc, row);
    case InputTable::TruckAxles:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

const TableSpec& tableSpec(InputTable table) {
  switch (table) {
    case InputTable::Supports:
      return kSupports;
    case InputTable::Sections:
      return kSections;
    case InputTable::Hinges:
      return kHinges;
    case InputTable::PointLoads:
      return kPointLoads;
    case InputTable::DistLoads:
      return kDistLoads;
    case InputTable::TruckAxles:
      return kAxles;
  }
  return kSupports;
}

int columnCount(InputTable table) {
  return static_cast<int>(tableSpec(table).columns.size());
}

const ColumnSpec& columnSpec(InputTable table, int column) {
  return tableSpec(table).columns[static_cast<std::size_t>(column - 1)];
}

std::string headerText(InputTable table, int column, bool metric, bool kilo) {
  if (column == 0) {
    return table == InputTable::TruckAxles ? " Axle Number" : "Number";
  }
  if (column == 1 && table != InputTable::TruckAxles) {
    return "Description";
  }
  const UnitTexts* texts = unitHeader(table, column);
  return texts ? (*texts)[(metric ? 2u : 0u) + (kilo ? 1u : 0u)] : "";
}

std::string rowLabel(InputTable table, int row, bool frontAxleLabel) {
  if (table == InputTable::TruckAxles && row == 1 && frontAxleLabel) {
    return "Front Axle";
  }
  return numberText(static_cast<float>(row));
}

int itemCount(const BeamModel& model, InputTable table, int truck) {
  switch (table) {
    case InputTable::Supports:
      return model.numSupports;
    case InputTable::Sections:
      return model.numSections;
    case InputTable::Hinges:
      return model.numHinges;
    case InputTable::PointLoads:
      return model.numPointLoads;
    case InputTable::DistLoads:
      return model.numDistLoads;
    case InputTable::TruckAxles:
      return isTruck(model, truck) ? model.truckNumAxles[static_cast<std::size_t>(truck)] : 0;
  }
  return 0;
}

int minItemCount(InputTable table) {
  switch (table) {
    case InputTable::Supports:
      return kMinSupportsInput;
    case InputTable::Sections:
      return 1;
    default:
      return 0;
  }
}

int maxItemCount(const BeamModel& model, InputTable table) {
  switch (table) {
    case InputTable::Supports:
      return kMaxSupportsInput;
    case InputTable::Sections:
      return kMaxSections;
    case InputTable::Hinges:
      return std::min(model.numSupports - 2, kMaxHinges);
    case InputTable::PointLoads:
      return kMaxPointLoads;
    case InputTable::DistLoads:
      return kMaxDistLoads;
    case InputTable::TruckAxles:
      return kMaxAxles;
  }
  return 0;
}

bool hidesWhenEmpty(InputTable table) {
  return minItemCount(table) == 0;
}

std::string cellText(const BeamModel& model, InputTable table, int truck, int row, int column) {
  if (const std::string* text = textSlot(model, table, row, column)) {
    return *text;
  }
  const float* number = numberSlot(model, table, truck, row, column);
  if (!number) {
    return "";
  }
  if (columnSpec(table, column).kind == ColumnKind::Magnitude && model.forceUnit) {
    return numberText(*number / 1000.0f);
  }
  return numberText(*number);
}

std::string newRowCellText(const BeamModel& model, InputTable table, int truck, int row,
                           int column) {
  if (table == InputTable::TruckAxles && row == 1 &&
      column == static_cast<int>(AxleColumn::Distance)) {
    return "0";  // the front axle, from which the others are measured
  }
  const float* number = numberSlot(model, table, truck, row, column);
  if (number && *number == 0.0f) {
    return "";
  }
  return cellText(model, table, truck, row, column);
}

namespace detail {

float* numberAt(BeamModel& model, InputTable table, int truck, int row, int column) {
  return numberSlot(model, table, truck, row, column);
}

std::string* textAt(BeamModel& model, InputTable table, int /*truck*/, int row, int column) {
  return textSlot(model, table, row, column);
}

void setItemCount(BeamModel& model, InputTable table, int truck, int count) {
  const auto n = static_cast<int16_t>(count);
  switch (table) {
    case InputTable::Supports:
      model.numSupports = n;
      break;
    case InputTable::Sections:
      model.numSections = n;
      break;
    case InputTable::Hinges:
      model.numHinges = n;
      break;
    case InputTable::PointLoads:
      model.numPointLoads = n;
      break;
    case InputTable::DistLoads:
      model.numDistLoads = n;
      break;
    case InputTable::TruckAxles:
      if (isTruck(model, truck)) {
        model.truckNumAxles[static_cast<std::size_t>(truck)] = n;
      }
      break;
  }
}

}  // namespace detail

}  // namespace tev
