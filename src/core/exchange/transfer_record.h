#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/beam_model.h"

namespace tev {

// The first line of the transfer record that Tolva places on the clipboard.
inline constexpr std::string_view kTransferMarker = "Tolva/TEV Data Transfer";
// The start of the request that asks Tolva to open a file; the file name follows directly.
inline constexpr std::string_view kRequestMarker = "#!tev!#";

// One section as the two programs exchange it: seven lines, each kept as the text it came as.
struct TransferRecord {
  std::string type;         // the marker
  std::string units;        // "English" or "Metric"
  std::string file;         // the Tolva file the section comes from
  std::string description;  // "Disc."
  std::string inertia;      // "I": inch^4 or mm^4
  std::string weight;       // "Wgt.": lbs./ft. or N/m
  std::string modulus;      // "E": ksi or MPa

  bool operator==(const TransferRecord&) const = default;
};

// The first line of a clipboard text: up to the first carriage return, line feed or tab.
std::string_view firstClipboardLine(std::string_view text);

// The record held by a clipboard text: its first line is the marker and seven lines follow from
// it, separated by carriage returns (a line feed, alone or after a carriage return, also ends a
// line). Lines past the seventh are ignored. Nothing for any other text.
std::optional<TransferRecord> parseTransferRecord(std::string_view text);

// Whether a clipboard text is one of the two exchange texts (a transfer record, complete or not,
// or a request). Only these are emptied from the clipboard once read; anything else the user
// copied stays.
bool isExchangeText(std::string_view text);

// The seven lines separated by carriage returns, with no line end after the last.
std::string transferRecordText(const TransferRecord& record);

// The record of section `section` (1 .. numSections) in the model's unit system; the numbers with
// a leading blank when not negative.
TransferRecord transferRecordOfSection(const BeamModel& model, int section);

// The request for the Tolva file of section `section`: the marker followed by the file name,
// which may be empty (as for a section outside 1 .. numSections).
std::string tolvaRequest(const BeamModel& model, int section);

}  // namespace tev
