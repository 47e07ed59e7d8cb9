#include "core/drawing/run_diagrams.h"

#include <algorithm>

#include "core/drawing/magnitude.h"
#include "core/drawing/result_diagrams.h"
#include "core/results/result_tables.h"

namespace tev::drawing {

namespace {

bool currentTruckHasAxles(const BeamModel& model, const RunResults& results) {
  const int t = results.currentTruck;
  return t >= 1 && t <= std::min<int>(model.numTrucks, kMaxTrucks) && model.truckNumAxles[t] > 0;
}

// Whether the diagram of the load case is one of a truck position, with the run's fixed scale
// and the ENVELOPE title.
bool truckPositionDiagram(const BeamModel& model, const RunResults& results, Quantity quantity) {
  return quantity == Quantity::Shear ? results.truckRun : currentTruckHasAxles(model, results);
}

}  // namespace

std::span<const float> atStations(const RunResults& results, const std::vector<float>& values) {
  if (values.empty()) {
    return {};
  }
  const auto count = std::clamp<std::size_t>(results.numStations, 0, values.size() - 1);
  return std::span<const float>(values).subspan(1, count);
}

std::string loadCaseTitle(const BeamModel& model, const RunResults& results, Quantity quantity) {
  return diagramTitle(quantity, truckPositionDiagram(model, results, quantity));
}

float loadCaseScale(const BeamModel& model, const RunResults& results, Quantity quantity,
                    std::span<const float> values) {
  return truckPositionDiagram(model, results, quantity) ? truckRunScale(results, quantity)
                                                        : largestMagnitude(values);
}

float truckRunScale(const RunResults& results, Quantity quantity) {
  switch (quantity) {
    case Quantity::Shear:
      return results.diagramMaxShear;
    case Quantity::Moment:
      return results.diagramMaxMoment;
    case Quantity::Deflection:
      return results.diagramMaxDeflection;
    case Quantity::Reaction:
    case Quantity::Rotation:
      break;
  }
  return 0.0f;
}

DisplayList drawLoadCaseDiagram(const BeamModel& model, const RunResults& results,
                                Quantity quantity, int width, int height) {
  const auto values = atStations(results, stationValues(results, quantity));
  return drawQuantityDiagram(model, quantity, loadCaseTitle(model, results, quantity),
                             atStations(results, results.stationDist), values,
                             loadCaseScale(model, results, quantity, values), width, height);
}

namespace {

// The scale of a truck run's envelopes: the run's fixed scale, but a live-load run, which shows
// no truck positions, draws its envelopes (with the lane load and the allowance, often well beyond
// what one truck gives) to their whole extent.
float envelopeScale(const BeamModel& model, const RunResults& results, Quantity quantity) {
  const float scale = truckRunScale(results, quantity);
  if (model.liveLoad.empty()) {
    return scale;
  }
  return std::max(
      {scale,
       largestMagnitude(atStations(results, envelopeOf(results, quantity, Bound::Upper).value)),
       largestMagnitude(atStations(results, envelopeOf(results, quantity, Bound::Lower).value))});
}

}  // namespace

DisplayList drawRunEnvelope(const BeamModel& model, const RunResults& results, Quantity quantity,
                            int width, int height) {
  return drawEnvelopeDiagram(model, quantity, atStations(results, results.stationDist),
                             atStations(results, envelopeOf(results, quantity, Bound::Upper).value),
                             atStations(results, envelopeOf(results, quantity, Bound::Lower).value),
                             envelopeScale(model, results, quantity), width, height);
}

DisplayList drawRunDiagram(const BeamModel& model, const RunResults& results, Quantity quantity,
                           int width, int height) {
  return results.truckRun ? drawRunEnvelope(model, results, quantity, width, height)
                          : drawLoadCaseDiagram(model, results, quantity, width, height);
}

RunDiagrams drawRunDiagrams(const BeamModel& model, const RunResults& results, int width,
                            int height) {
  const auto draw = [&](Quantity q) { return drawRunDiagram(model, results, q, width, height); };
  return {drawResultsBeam(model, results.currentTruck, width, height), draw(Quantity::Shear),
          draw(Quantity::Moment), draw(Quantity::Deflection)};
}

float runDiagramScale(const BeamModel& model, const RunResults& results, Quantity quantity) {
  if (results.truckRun) {
    return envelopeScale(model, results, quantity);
  }
  return loadCaseScale(model, results, quantity,
                       atStations(results, stationValues(results, quantity)));
}

}  // namespace tev::drawing
