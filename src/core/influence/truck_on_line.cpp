#include "core/influence/truck_on_line.h"

#include "core/engine/truck_position.h"
#include "core/engine/truck_positions.h"
#include "core/influence/line_scan.h"

namespace tev::influence {

namespace {

void scanFacing(LineGroupScan& scan, const InfluenceLine& line, const BeamModel& model, int truck,
                Direction direction) {
  const TruckFacing facing = truckFacing(model, truck, direction);
  scan.scan(facing, crossingsOver(facing, line.breaks()));
}

void scanTruck(LineGroupScan& scan, const InfluenceLine& line, const BeamModel& model, int truck) {
  scanFacing(scan, line, model, truck, Direction::Left);
  if (runsFacingRight(model, truck)) {
    scanFacing(scan, line, model, truck, Direction::Right);
  }
}

LineGroupScan scanOf(const InfluenceLine& line) {
  const InfluenceLine* lines[] = {&line};
  return LineGroupScan(lines);
}

}  // namespace

double truckValue(const InfluenceLine& line, const BeamModel& model, int truck, Direction direction,
                  float frontAxlePos) {
  const AxlesOnBeam axles = placeTruck(model, truck, direction, frontAxlePos);
  double sum = 0.0;
  for (int a = 1; a <= axles.count; ++a) {
    sum += static_cast<double>(axles.load[a]) * line.valueAt(axles.pos[a]);
  }
  return sum;
}

Reaches directionReaches(const InfluenceLine& line, const BeamModel& model, int truck,
                         Direction direction) {
  LineGroupScan scan = scanOf(line);
  scanFacing(scan, line, model, truck, direction);
  return scan.reaches(0);
}

Reaches truckReaches(const InfluenceLine& line, const BeamModel& model, int truck) {
  LineGroupScan scan = scanOf(line);
  scanTruck(scan, line, model, truck);
  return scan.reaches(0);
}

Reaches seriesReaches(const InfluenceLine& line, const BeamModel& model) {
  LineGroupScan scan = scanOf(line);
  for (int t = 1; t <= model.numTrucks; ++t) {
    scanTruck(scan, line, model, t);
  }
  return scan.reaches(0);
}

}  // namespace tev::influence
