#pragma once

#include "core/model/beam_model.h"

namespace tev::test {

// The two-span beam of the project-file example: 3 supports, one section, one point load.
inline BeamModel twoSpanExample() {
  BeamModel m;
  m.modulusE = 29000.0f;
  m.numSupports = 3;
  m.supportDist[2] = 60.0f;
  m.supportDist[3] = 120.0f;
  m.numSections = 1;
  m.sectionEnd[1] = 120.0f;
  m.sectionInertia[1] = 900.0f;
  m.numPointLoads = 1;
  m.pointLoadDist[1] = 30.0f;
  m.pointLoadMag[1] = 500.0f;
  return m;
}

// A metric project that uses every list, with floats that have no short decimal form, negative
// numbers, texts outside ASCII and a series of three trucks (one with no axles).
inline BeamModel everyListProject() {
  BeamModel m;
  m.structureId = "Brücke 7 – Ost";
  m.projectDescription = "Price per m: 12 €, 'span' A";
  m.projectNotes = "Notes, with a comma";
  m.unitSystem = true;
  m.forceUnit = true;
  m.modulusE = 199947.98f;
  m.numSupports = 4;
  const float supports[] = {0.0f, 0.1f, 123456.79f, 3.4e38f};
  for (int i = 1; i <= 4; ++i) {
    m.supportDist[i] = supports[i - 1];
    m.supportDesc[i] = "Pier " + std::to_string(i);
  }
  m.numSections = 3;
  const float ends[] = {0.1f, 17.333334f, 123456.79f};
  for (int i = 1; i <= 3; ++i) {
    m.sectionEnd[i] = ends[i - 1];
    m.sectionDesc[i] = "Section " + std::to_string(i);
    m.sectionInertia[i] = 1.2345678e10f * static_cast<float>(i);
    m.sectionWeight[i] = -1e-7f * static_cast<float>(i);
  }
  m.sectionTolvaModulus[2] = 210000.5f;
  m.sectionTolvaFile[2] = "C:\\Tolva\\Träger.tlv";
  m.numHinges = 2;
  m.hingeDist[1] = 5.5f;
  m.hingeDist[2] = 1e-30f;
  m.hingeDesc[2] = "ß";
  m.numPointLoads = 2;
  m.pointLoadDist[1] = 2.0f / 3.0f;
  m.pointLoadMag[1] = -4.4482216e3f;
  m.pointLoadDist[2] = 99.99999f;
  m.pointLoadMag[2] = 1.0e-45f;  // the smallest float above zero
  m.pointLoadDesc[1] = "Crane";
  m.numDistLoads = 2;
  m.distLoadLeft[1] = 0.0f;
  m.distLoadRight[1] = 12.7f;
  m.distLoadMag[1] = -3.4e38f;
  m.distLoadLeft[2] = 1.1f;
  m.distLoadRight[2] = 2.2f;
  m.distLoadMag[2] = 1234567.0f;
  m.distLoadDesc[2] = "Pavement";
  m.truckSeriesName = "HL-93 & €uro";
  m.distributionFactor = 0.6543210f;
  m.numTrucks = 3;
  m.truckName[1] = "Two axles";
  m.truckNumAxles[1] = 2;
  m.axleDist[1][2] = 4.3f;
  m.axleLoad[1][1] = 35000.0f;
  m.axleLoad[1][2] = 145000.0f;
  m.truckName[2] = "";
  m.truckNumAxles[2] = 0;
  m.truckName[3] = "Five axles";
  m.truckNumAxles[3] = 5;
  for (int a = 1; a <= 5; ++a) {
    m.axleDist[3][a] = 1.2f * static_cast<float>(a - 1);
    m.axleLoad[3][a] = 1.0e5f / static_cast<float>(a);
  }
  return m;
}

}  // namespace tev::test
