#include "core/exchange/transfer_record.h"

#include <array>
#include <vector>

#include "core/text/number_text.h"

namespace tev {

namespace {

constexpr std::size_t kRecordLines = 7;

// The lines of a text; a carriage return, a line feed or the pair of them ends a line. A text that
// ends with a line end ends with an empty line, as a record with an empty last line is written.
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
      start = i + 1;
    }
  }
  out.push_back(text.substr(start));
  return out;
}

}  // namespace

std::string_view firstClipboardLine(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n\t"));
}

std::optional<TransferRecord> parseTransferRecord(std::string_view text) {
  if (firstClipboardLine(text) != kTransferMarker) {
    return std::nullopt;
  }
  const std::vector<std::string_view> l = lines(text);
  if (l.size() < kRecordLines) {
    return std::nullopt;
  }
  return TransferRecord{std::string(l[0]), std::string(l[1]), std::string(l[2]), std::string(l[3]),
                        std::string(l[4]), std::string(l[5]), std::string(l[6])};
}

bool isExchangeText(std::string_view text) {
  return firstClipboardLine(text) == kTransferMarker || text.starts_with(kRequestMarker);
}

std::string transferRecordText(const TransferRecord& r) {
  const std::array<const std::string*, kRecordLines> fields = {
      &r.type, &r.units, &r.file, &r.description, &r.inertia, &r.weight, &r.modulus};
  std::string out = *fields[0];
  for (std::size_t i = 1; i < fields.size(); ++i) {
    out += '\r';
    out += *fields[i];
  }
  return out;
}

TransferRecord transferRecordOfSection(const BeamModel& model, int section) {
  return TransferRecord{std::string(kTransferMarker),
                        model.unitSystem ? "Metric" : "English",
                        model.sectionTolvaFile[section],
                        model.sectionDesc[section],
                        numberText(model.sectionInertia[section]),
                        numberText(model.sectionWeight[section]),
                        numberText(model.sectionTolvaModulus[section])};
}

std::string tolvaRequest(const BeamModel& model, int section) {
  if (section < 1 || section > model.numSections) {
    return std::string(kRequestMarker);
  }
  return std::string(kRequestMarker) + model.sectionTolvaFile[section];
}

}  // namespace tev
