#pragma once

#include <string>

#include "core/exchange/transfer_record.h"
#include "core/model/ask_yes_no.h"
#include "core/model/beam_model.h"

namespace tev {

struct PasteOutcome {
  bool pasted = false;
  std::string message;  // why not, to show; empty when pasted
};

// Paste Tolva Data: writes the record into section `section` (1 .. numSections): its Tolva file,
// description, moment of inertia, weight and Tolva modulus; the end distance stays. Refused, with
// the model unchanged, when the record's units are not the project's, when its modulus differs
// from a reference modulus that is not 0, or when a number is beyond single precision. With a
// reference modulus of 0, `ask` decides whether the record's modulus becomes the reference one.
PasteOutcome pasteTransferRecord(const TransferRecord& record, BeamModel& model, int section,
                                 const AskYesNo& ask);

}  // namespace tev
