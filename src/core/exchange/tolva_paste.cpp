#include "core/exchange/tolva_paste.h"

#include <optional>

#include "core/text/field_text.h"
#include "core/text/number_parse.h"
#include "core/text/number_text.h"

namespace tev {

namespace {

const char* const kEnglishRecordInMetric =
    "The clipboard contains Tolva data in english  units. This data can not be pasted to the "
    "current TEV file because you are currently working in metric units.";
const char* const kMetricRecordInEnglish =
    "The clipboard contains Tolva data in metric  units. This data can not be pasted to the "
    "current TEV  file because you are currently working in english units.";
const char* const kTakeModulusQuestion =
    "The reference Modulus of Elasticity shown in the upper right corner of the Sections tab is "
    "currently zero or blank. Would you like to Paste the Reference Modulus of Elasticity from "
    "Tolva?.";

std::string modulusMismatch(float e, float reference) {
  return "The modulus of elasticity transferred from Tolva is " + numberText(e) +
         ". This does not match the reference modulus of elasticity, " + numberText(reference) +
         ", being used in the current TEV file. Therefore, this data cannot be pasted.";
}

std::string tooLarge(const char* quantity, const std::string& line) {
  return "The clipboard contains Tolva data whose " + std::string(quantity) + " (" + line +
         ") is too large to be used in TEV. Therefore, this data cannot be pasted.";
}

}  // namespace

PasteOutcome pasteTransferRecord(const TransferRecord& record, BeamModel& model, int section,
                                 const AskYesNo& ask) {
  if (record.units == "English" && model.unitSystem) {
    return {false, kEnglishRecordInMetric};
  }
  if (record.units == "Metric" && !model.unitSystem) {
    return {false, kMetricRecordInEnglish};
  }
  const std::optional<float> inertia = toSingle(parseLeadingNumber(record.inertia));
  const std::optional<float> weight = toSingle(parseLeadingNumber(record.weight));
  const std::optional<float> e = toSingle(parseLeadingNumber(record.modulus));
  if (!inertia) {
    return {false, tooLarge("moment of inertia", record.inertia)};
  }
  if (!weight) {
    return {false, tooLarge("weight", record.weight)};
  }
  if (!e) {
    return {false, tooLarge("modulus of elasticity", record.modulus)};
  }
  if (model.modulusE != 0.0f && model.modulusE != *e) {
    return {false, modulusMismatch(*e, model.modulusE)};
  }
  model.sectionTolvaModulus[section] = *e;
  if (model.modulusE == 0.0f && ask(kTakeModulusQuestion)) {
    model.modulusE = *e;
  }
  model.sectionTolvaFile[section] = fieldSafeText(record.file);
  model.sectionDesc[section] = fieldSafeText(record.description);
  model.sectionInertia[section] = *inertia;
  model.sectionWeight[section] = *weight;
  return {true, {}};
}

}  // namespace tev
