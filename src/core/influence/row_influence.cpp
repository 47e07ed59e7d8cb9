/*
 * Gathers what the Influence Line view shows for one table row. The basis gives the row's line and
 * its fixed-load value. After a truck run, the bound's envelope gives the truck, direction and
 * front-axle position, and the truck's value is recomputed on the line. viewGrid gives the
 * positions the view draws at.
 */
#include "core/influence/row_influence.h"

#include "core/engine/stations.h"
#include "core/influence/step_check.h"
#include "core/influence/truck_on_line.h"
#include "core/results/result_tables.h"

namespace tev::influence {

RowInfluence rowInfluence(const InfluenceBasis& basis, const RunResults& results, Quantity quantity,
                          Bound bound, int index) {
  const Target target = rowTarget(results, quantity, index);
  RowInfluence row{basis.line(target)};
  row.fixed = basis.fixedValue(target);
  if (!results.truckRun) {
    return row;
  }
  const Envelope& envelope = envelopeOf(results, quantity, bound);
  row.truck = envelope.truck[index];
  if (row.truck > 0) {
    row.direction = envelope.dir[index];
    row.frontAxlePos = envelope.pos[index];
    row.byTruck = truckValue(row.line, basis.model(), row.truck, row.direction, row.frontAxlePos);
  }
  if (!basis.model().liveLoad.empty() && envelope.combination[index] > 0) {
    row.combination = envelope.combination[index];
    // Whatever the envelope holds beyond the fixed loads and the truck is the combination's part,
    // so value() gives back the envelope value itself.
    row.byLiveLoad = static_cast<double>(envelope.value[index]) - row.fixed - row.byTruck;
  }
  return row;
}

std::vector<float> viewGrid(const BeamModel& model) {
  RunResults stations;
  buildStations(model, minimumIncrement(model), stations);
  return {stations.stationDist.begin() + 1,
          stations.stationDist.begin() + 1 + stations.numStations};
}

}  // namespace tev::influence
