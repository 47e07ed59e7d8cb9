#include "core/input/value_fields.h"

#include <optional>

#include "core/input/truck_commands.h"
#include "core/input/typed_number.h"
#include "core/text/number_text.h"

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
      return plainNumberText(model.modulusE);
    case ValueField::DistributionFactor:
      return plainNumberText(model.distributionFactor);
  }
  return "";
}

FieldStore storeValueField(BeamModel& model, ValueField field, int activeTruck,
                           std::string_view typed) {
  // What the field shows of the model stores nothing: a text the user did not change must not
  // change the model, even where showing the value rounded it.
  if (typed == valueFieldText(model, field, activeTruck)) {
    return {};
  }
  if (std::string* stored = textOf(model, field, activeTruck)) {
    // The field kept what was typed to its filter; a quote or a line break must never reach a
    // text, which the file stores in quotes on one line.
    const std::string text = keepAccepted(valueFieldFilter(field), typed);
    const bool changed = *stored != text;
    *stored = text;
    return {changed, {}};
  }
  float* number = numberOf(model, field);
  if (!number) {
    return {};
  }
  // The filter applies to what is typed, not to a number the field was given to show (a modulus
  // of 29007.6 after a unit switch, a negative factor from a file).
  const std::optional<float> value = typedNumber(typed);
  if (!value) {
    return {false, numberTooLargeMessage(typed)};
  }
  const bool changed = *number != *value;
  *number = *value;
  return {changed, {}};
}

}  // namespace tev
