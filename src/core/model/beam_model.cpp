#include "core/model/beam_model.h"

namespace tev {

void clearTruck(BeamModel& model, int truck) {
  model.truckName[truck].clear();
  for (int a = 1; a <= model.truckNumAxles[truck] && a <= kMaxAxles; ++a) {
    model.axleDist[truck][a] = 0.0f;
    model.axleLoad[truck][a] = 0.0f;
  }
  model.truckNumAxles[truck] = 0;
}

void clearTruckSeries(BeamModel& model) {
  for (int t = 1; t <= model.numTrucks && t <= kMaxTrucks; ++t) {
    clearTruck(model, t);
  }
  model.truckSeriesName.clear();
  model.numTrucks = 0;
  model.distributionFactor = 1.0f;
}

void clearProject(BeamModel& model) {
  model.structureId.clear();
  model.projectDescription.clear();
  model.projectNotes.clear();
  for (int i = 1; i <= model.numSupports && i <= kMaxSupports; ++i) {
    model.supportDesc[i].clear();
    model.supportDist[i] = 0.0f;
  }
  for (int i = 1; i <= model.numHinges && i <= kMaxHinges; ++i) {
    model.hingeDesc[i].clear();
    model.hingeDist[i] = 0.0f;
  }
  for (int i = 1; i <= model.numSections && i <= kMaxSections; ++i) {
    model.sectionDesc[i].clear();
    model.sectionEnd[i] = 0.0f;
    model.sectionInertia[i] = 0.0f;
    model.sectionWeight[i] = 0.0f;
    model.sectionTolvaModulus[i] = 0.0f;
    model.sectionTolvaFile[i].clear();
  }
  for (int i = 1; i <= model.numPointLoads && i <= kMaxPointLoads; ++i) {
    model.pointLoadDesc[i].clear();
    model.pointLoadDist[i] = 0.0f;
    model.pointLoadMag[i] = 0.0f;
  }
  for (int i = 1; i <= model.numDistLoads && i <= kMaxDistLoads; ++i) {
    model.distLoadDesc[i].clear();
    model.distLoadLeft[i] = 0.0f;
    model.distLoadRight[i] = 0.0f;
    model.distLoadMag[i] = 0.0f;
  }
  model.modulusE = 0.0f;
  clearTruckSeries(model);
  model.liveLoad = {};
  initNewProject(model);
}

void initNewProject(BeamModel& model) {
  model.numSupports = 2;
  model.numSections = 1;
  model.numHinges = 0;
  model.numPointLoads = 0;
  model.numDistLoads = 0;
}

}  // namespace tev
