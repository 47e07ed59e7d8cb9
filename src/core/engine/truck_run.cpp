#include "core/engine/truck_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "core/engine/diagram_scales.h"
#include "core/engine/envelopes.h"
#include "core/engine/fast_position_solver.h"
#include "core/engine/fast_run_tables.h"
#include "core/engine/stations.h"
#include "core/engine/truck_position.h"
#include "core/engine/truck_positions.h"

namespace tev {

namespace {

long positionsOf(const BeamModel& model, int t, float increment) {
  long count = 0;
  truckPositions(
      model, t, increment, [&](Direction, float, Merge) { ++count; }, [] { return true; });
  return count;
}

// One thread's share of a run: the positions numbered first..last-1 in run order (every truck's
// positions in turn, from 0), which may begin and end inside a truck.
struct Part {
  long first = 0;
  long last = 0;
};

// Solves the positions of `part` into `results` (envelopes already started); every position
// solved counts in `done`. proceed() is asked at the run's stop tests, solved(later) after every
// full solve is merged, while `results` holds that position's station values and `later`
// positions solved after it wait to be merged. `tables` is null for the
// reference engine.
template <typename Proceed, typename Solved>
bool runPart(const BeamModel& model, const FactoredSystem& system, float increment,
             const FastRunTables* tables, const Part& part, RunResults& results,
             std::atomic<long>& done, Proceed proceed, Solved solved) {
  std::optional<FastPositionSolver> fast;
  if (tables) {
    fast.emplace(*tables);
  }
  const auto merged = [&](Merge merge, int later) {
    if (merge == Merge::All) {
      solved(later);
    }
  };
  long position = 0;
  const auto visit = [&](Direction direction, float f, Merge merge) {
    const long index = position++;
    if (index < part.first || index >= part.last) {
      return;
    }
    done.fetch_add(1, std::memory_order_relaxed);
    if (fast) {
      fast->solveAndMerge(direction, f, merge, results, merged);
      return;
    }
    solveTruckAt(model, system, direction, f, results);
    if (merge == Merge::All) {
      updateEnvelopes(model, system.flexStep, results);
    } else {
      updateShearEnvelope(model, results);
    }
    merged(merge, 0);
  };
  for (int t = 1; t <= model.numTrucks && position < part.last; ++t) {
    const long count = positionsOf(model, t, increment);
    if (position + count <= part.first) {
      position += count;  // a truck wholly before the part
      continue;
    }
    results.currentTruck = t;
    if (!truckPositions(model, t, increment, visit, proceed)) {
      return false;
    }
  }
  if (fast) {
    fast->flush(results, merged);
  }
  return true;
}

// `parts` runs of neighbouring positions, of equal size but for one.
std::vector<Part> splitPositions(long planned, int parts) {
  std::vector<Part> split;
  for (int p = 0; p < parts; ++p) {
    split.push_back({planned * p / parts, planned * (p + 1) / parts});
  }
  return split;
}

// The frame of the position last solved into `results`.
RunFrame frameOf(const RunResults& results, long done, long planned) {
  const auto stations = [&](const std::vector<float>& values) {
    return std::span<const float>(values).subspan(1, static_cast<std::size_t>(results.numStations));
  };
  RunFrame frame;
  frame.truck = results.currentTruck;
  frame.direction = results.truckDirection;
  frame.frontAxlePos = results.frontAxlePos;
  frame.axles = &results.axles;
  frame.done = done;
  frame.planned = planned;
  frame.stationDist = stations(results.stationDist);
  frame.shear = stations(results.shear);
  frame.moment = stations(results.moment);
  frame.deflection = stations(results.deflection);
  return frame;
}

int partCount(long planned, RunEngine engine, int threads) {
  if (engine != RunEngine::Fast) {
    return 1;
  }
  const int wanted = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
  return static_cast<int>(std::clamp<long>(wanted, 1, std::max(planned, 1L)));
}

// The fixed loads alone, solved at the stations: where every envelope starts.
void solveWithoutTrucks(const BeamModel& model, const FactoredSystem& system, RunResults& results) {
  results.axles = AxlesOnBeam{};
  results.truckDirection = Direction::None;
  results.currentTruck = 0;
  solveLoadCase(model, system, results.axles, results);
}

void beginTruckRun(const BeamModel& model, const RunSettings& settings, RunResults& results) {
  results.truckRun = true;
  results.beamLength = model.beamLength();
  buildStations(model, settings.graphIncrement, results);
}

}  // namespace

long plannedTruckPositions(const BeamModel& model, float truckIncrement) {
  long count = 0;
  for (int t = 1; t <= model.numTrucks; ++t) {
    count += positionsOf(model, t, truckIncrement);
  }
  return count;
}

void startTruckRun(const BeamModel& model, const FactoredSystem& system,
                   const RunSettings& settings, RunResults& results, StationValues* fixed) {
  beginTruckRun(model, settings, results);
  estimateDiagramScales(model, system, results);
  solveWithoutTrucks(model, system, results);
  initEnvelopes(model, system.flexStep, results, fixed);
}

bool truckRun(const BeamModel& model, const FactoredSystem& system, const RunSettings& settings,
              RunResults& results, const RunProgress& progress, RunEngine engine, int threads,
              const RunFrames& frames) {
  beginTruckRun(model, settings, results);

  // The positions are independent: runs of neighbouring positions go to threads of their own, each
  // from the same fixed-load envelopes, and are merged in run order afterwards, so that ties keep
  // the earlier position as in one run. The calling thread takes the first run and alone reports
  // progress; a stop it is told of reaches every thread at its next stop test. The tables of the
  // fast path are built once for all.
  const float increment = settings.truckIncrement;
  const long planned = plannedTruckPositions(model, increment);
  const int parts = partCount(planned, engine, threads);
  const std::vector<Part> split = splitPositions(planned, parts);

  // The diagram scales come from solves of their own: with more than one thread, beside the
  // no-truck solve and the tables. The fixed-load bounds take the position of the last of those
  // solves, as when everything comes one after the other.
  RunResults scaled = results;
  std::exception_ptr scaleFailure;
  const auto estimate = [&] {
    try {
      estimateDiagramScales(model, system, scaled);
    } catch (...) {
      scaleFailure = std::current_exception();
    }
  };
  std::optional<FastRunTables> tables;
  {
    std::jthread estimating;
    if (parts > 1) {
      estimating = std::jthread(estimate);
    } else {
      estimate();
    }
    solveWithoutTrucks(model, system, results);
    if (engine == RunEngine::Fast) {
      tables.emplace(model, system, results);
    }
  }
  if (scaleFailure) {
    std::rethrow_exception(scaleFailure);
  }
  results.diagramMaxMoment = scaled.diagramMaxMoment;
  results.diagramMaxDeflection = scaled.diagramMaxDeflection;
  results.diagramMaxShear = scaled.diagramMaxShear;
  results.frontAxlePos = scaled.frontAxlePos;
  initEnvelopes(model, system.flexStep, results);
  const FastRunTables* shared = tables ? &*tables : nullptr;
  std::vector<RunResults> later(static_cast<std::size_t>(parts - 1), results);
  std::vector<std::atomic<long>> done(static_cast<std::size_t>(parts));
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
  std::atomic<bool> stop{false};
  std::atomic<int> running{parts - 1};
  const auto total = [&] {
    long sum = 0;
    for (const auto& d : done) {
      sum += d.load(std::memory_order_relaxed);
    }
    return sum;
  };
  const bool listening = static_cast<bool>(frames);
  const auto offerFrame = [&](int waiting) {
    if (listening && frames.wanted()) {
      frames.show(frameOf(results, total() - waiting, planned));
    }
  };
  offerFrame(0);  // the fixed loads alone
  const auto askToGoOn = [&] {
    if (!stop && progress && !progress(total(), planned)) {
      stop = true;
    }
    return !stop;
  };
  bool finished = false;
  {
    std::vector<std::jthread> workers;
    for (int p = 1; p < parts; ++p) {
      workers.emplace_back([&, p] {
        try {
          runPart(
              model, system, increment, shared, split[p], later[p - 1], done[p],
              [&] { return !stop.load(std::memory_order_relaxed); }, [](int) {});
        } catch (...) {
          failures[p] = std::current_exception();
          stop = true;
        }
        --running;
      });
    }
    try {
      finished = runPart(model, system, increment, shared, split[0], results, done[0], askToGoOn,
                         offerFrame);
    } catch (...) {
      failures[0] = std::current_exception();
      stop = true;
    }
    // The calling thread keeps reporting progress until the others end, and sees their end within
    // a millisecond: the parts are equal, so it rarely waits long.
    while (running > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      askToGoOn();
    }
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) {
      std::rethrow_exception(failure);
    }
  }
  if (!finished || stop) {
    return false;
  }
  for (const RunResults& part : later) {
    mergeEnvelopes(results, part);
  }
  results.currentTruck = 1;
  results.axles = AxlesOnBeam{};
  return true;
}

}  // namespace tev
