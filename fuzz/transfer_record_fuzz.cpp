// The transfer record that Tolva places on the clipboard, pasted into a section. The first byte
// chooses the project's unit system, a reference modulus of 0 or not, the answer to the question
// and the section; the rest is the clipboard's text. A record that parses writes back to the same
// text; a paste either changes only that section (and the reference modulus on Yes), within every
// limit and so that a saved project reads back the same, or says why and changes nothing.
#include "core/exchange/tolva_paste.h"
#include "core/exchange/transfer_record.h"
#include "core/files/project_file.h"
#include "core/text/codepage.h"
#include "core/text/field_text.h"
#include "fuzz_checks.h"

using namespace tev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  BeamModel before = fuzz::modelInUse();
  before.unitSystem = (data[0] & 1) != 0;
  if ((data[0] & 2) != 0) {
    before.modulusE = 0.0f;
  }
  const bool answer = (data[0] & 4) != 0;
  const int section = 1 + (data[0] >> 3) % before.numSections;
  // The window hands the clipboard's text over as UTF-8.
  const std::string text = fileBytesToUtf8(fuzz::bytesOf(data + 1, size - 1));

  const std::optional<TransferRecord> record = parseTransferRecord(text);
  fuzz::require(!record || isExchangeText(text), "a transfer record is an exchange text");
  if (!record) {
    return 0;
  }
  fuzz::require(parseTransferRecord(transferRecordText(*record)) == record,
                "a record written as text parses back to itself");

  BeamModel model = before;
  int questions = 0;
  const PasteOutcome outcome =
      pasteTransferRecord(*record, model, section, [&](const std::string&) {
        ++questions;
        return answer;
      });
  if (!outcome.pasted) {
    fuzz::require(model == before && !outcome.message.empty(),
                  "a paste refused says why and changes nothing");
    return 0;
  }
  fuzz::require(outcome.message.empty(), "a paste done says nothing");
  fuzz::require(fuzz::withinLimits(model), "a pasted model lies within every limit");
  fuzz::require(questions == (before.modulusE == 0.0f ? 1 : 0),
                "the question is asked only for a reference modulus of 0");
  BeamModel expected = before;
  expected.modulusE =
      questions == 1 && answer ? model.sectionTolvaModulus[section] : before.modulusE;
  expected.sectionTolvaFile[section] = fieldSafeText(record->file);
  expected.sectionDesc[section] = fieldSafeText(record->description);
  expected.sectionInertia[section] = model.sectionInertia[section];
  expected.sectionWeight[section] = model.sectionWeight[section];
  expected.sectionTolvaModulus[section] = model.sectionTolvaModulus[section];
  fuzz::require(model == expected, "a paste changes only its section and the reference modulus");

  BeamModel reread = before;
  fuzz::require(
      readProjectData(projectFileBytes(model), reread).status == ProjectReadStatus::Loaded &&
          reread == model,
      "a pasted project saves and reads back the same");
  return 0;
}
