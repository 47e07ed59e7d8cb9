#pragma once

#include <string>

#include "core/exchange/transfer_record.h"
#include "core/model/beam_model.h"

namespace tev::test {

// A US Customary project of two sections, neither from Tolva, with a reference modulus of 29000.
inline BeamModel twoSectionProject() {
  BeamModel m;
  initNewProject(m);
  m.modulusE = 29000.0f;
  m.numSections = 2;
  m.sectionEnd[1] = 40.0f;
  m.sectionEnd[2] = 100.0f;
  m.sectionDesc[1] = "Span";
  m.sectionInertia[1] = 900.0f;
  m.sectionWeight[1] = 50.0f;
  m.sectionDesc[2] = "Pier";
  m.sectionInertia[2] = 1200.0f;
  return m;
}

// The record Tolva places for a girder section, in US Customary units.
inline TransferRecord girderRecord(const std::string& units = "English",
                                   const std::string& modulus = "29000") {
  return {std::string(kTransferMarker),
          units,
          "C:\\Tolva\\girder.tlv",
          "W36x150 girder",
          "9040.5",
          "150",
          modulus};
}

}  // namespace tev::test
