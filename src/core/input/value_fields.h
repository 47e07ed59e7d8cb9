#pragma once

#include <string>
#include <string_view>

#include "core/input/char_filter.h"
#include "core/model/beam_model.h"

namespace tev {

// The single-value fields of the Input Window.
enum class ValueField {
  StructureId,
  Description,
  Notes,
  Modulus,
  DistributionFactor,
  TruckName,  // of the active truck
  TruckSeriesName,
};

// The characters the field takes, typed or pasted.
CharFilter valueFieldFilter(ValueField field);

// What the field shows of the model: a text as stored, a number by the number text rule without
// the leading blank.
std::string valueFieldText(const BeamModel& model, ValueField field, int activeTruck);

struct FieldStore {
  bool changed = false;  // the model holds a new value
  std::string message;   // set when the text was refused: the model keeps its value
};

// Stores the field's text in the model: a text as typed (without the characters no text may
// hold), a number as the number in the text. A text that is just what the field shows of the
// model (valueFieldText) stores nothing: the model stays bit for bit.
FieldStore storeValueField(BeamModel& model, ValueField field, int activeTruck,
                           std::string_view text);

}  // namespace tev
