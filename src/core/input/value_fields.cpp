#include "input/value_fields.h"

#include <optional>

#include "input/truck_commands.h"
#include "input/typed_number.h"
#include "text/number_text.h"

namespace tev {

namespace {

std::string* textOf(BeamModel& m, ValueField field, int truck) {
  switch (field) {
    case ValueField::StructureId:
      return &m.structureId;
    case ValueField::Description:
      return &m.projectDescription;
    case ValueField::Notes:
      return &m.projectNotes;
    case ValueField::TruckName:
      return isTruckOfSeries(m, truck) ? &m.truckName[static_cast<std::size_t>(truck)] : nullptr;
    case ValueField::TruckSeriesName:
      return &m.truckSeriesName;
    case ValueField::Modulus:
    case ValueField::DistributionFactor:
      return nullptr;
  }
  return nullptr;
}

float* numberOf(BeamModel& m, ValueField field) {
  switch (field) {
    case ValueField::Modulus:
      return &m.modulusE;
    case ValueField::DistributionFactor:
      return &m.distributionFactor;
    default:
      return nullptr;
  }
}

}  // namespace

CharFilter valueFieldFilter(ValueField field) {
  switch (field) {
    case ValueField::Modulus:
      return CharFilter::Digits;
    case ValueField::DistributionFactor:
      return CharFilter::Decimal;
    default:
      return CharFilter::Text;
  }
}

std::string valueFieldText(const BeamModel& model, ValueField field, int activeTruck) {
  switch (field) {
    case ValueField::StructureId:
      return model.structureId;
    case ValueField::Description:
      return model.projectDescription;
    case ValueField::Notes:
      return model.projectNotes;
    case ValueField::TruckName:
      return isTruckOfSeries(model, activeTruck)
                 ? model.truckName[static_cast<std::size_t>(activeTruck)]
                 : std::string();
    case ValueField::TruckSeriesName:
      return model.truckSeriesName;
    case ValueField::Modulus:
      return numberText(model.modulusE);
    case ValueField::DistributionFactor:
      return numberText(model.distributionFactor);
  }
  return "";
}

FieldStore storeValueField(BeamModel& model, ValueField field, int activeTruck,
                           std::string_view typed) {
  const std::string text = keepAccepted(valueFieldFilter(field), typed);
  if (std::string* stored = textOf(model, field, activeTruck)) {
    const bool changed = *stored != text;
    *stored = text;
    return {changed, {}};
  }
  float* number = numberOf(model, field);
  if (!number) {
    return {};
  }
  const std::optional<float> value = typedNumber(text);
  if (!value) {
    return {false, numberTooLargeMessage(text)};
  }
  const bool changed = *number != *value;
  *number = *value;
  return {changed, {}};
}

}  // namespace tev
