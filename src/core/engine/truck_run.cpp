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

// Solves trucks first..last of the series into `results` (envelopes already started); every
// position solved counts in `done`. proceed() is asked at the run's stop tests, solved() after
// every full solve, while `results` holds that position's station values.
template <typename Proceed, typename Solved>
bool runTrucks(const BeamModel& model, const FactoredSystem& system, float increment,
               RunEngine engine, int first, int last, RunResults& results, std::atomic<long>& done,
               Proceed proceed, Solved solved) {
  std::optional<FastPositionSolver> fast;
  if (engine == RunEngine::Fast) {
    fast.emplace(model, system, results);
  }
  const auto visit = [&](Direction direction, float f, Merge merge) {
    if (fast) {
      fast->solveAndMerge(direction, f, merge, results);
    } else {
      solveTruckAt(model, system, direction, f, results);
      if (merge == Merge::All) {
        updateEnvelopes(model, system.flexStep, results);
      } else {
        updateShearEnvelope(model, results);
      }
    }
    done.fetch_add(1, std::memory_order_relaxed);
    if (merge == Merge::All) {
      solved();
    }
  };
  for (int t = first; t <= last; ++t) {
    results.currentTruck = t;
    if (!truckPositions(model, t, increment, visit, proceed)) {
      return false;
    }
  }
  return true;
}

// The first truck of each of `parts` runs of neighbouring trucks with about equal numbers of
// positions; one more entry closes the last run.
std::vector<int> partStarts(const BeamModel& model, float increment, int parts, long planned) {
  std::vector<int> starts = {1};
  long sum = 0;
  for (int t = 1; t <= model.numTrucks && static_cast<int>(starts.size()) < parts; ++t) {
    sum += positionsOf(model, t, increment);
    const long share = planned * static_cast<long>(starts.size()) / parts;
    if (sum >= share && t < model.numTrucks) {
      starts.push_back(t + 1);
    }
  }
  starts.push_back(model.numTrucks + 1);
  return starts;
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

int partCount(const BeamModel& model, RunEngine engine, int threads) {
  if (engine != RunEngine::Fast) {
    return 1;
  }
  const int wanted = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp<int>(wanted, 1, model.numTrucks);
}

}  // namespace

long plannedTruckPositions(const BeamModel& model, float truckIncrement) {
  long count = 0;
  for (int t = 1; t <= model.numTrucks; ++t) {
    count += positionsOf(model, t, truckIncrement);
  }
  return count;
}

bool truckRun(const BeamModel& model, const FactoredSystem& system, const RunSettings& settings,
              RunResults& results, const RunProgress& progress, RunEngine engine, int threads,
              const RunFrames& frames) {
  results.truckRun = true;
  results.beamLength = model.beamLength();
  buildStations(model, settings.graphIncrement, results);
  estimateDiagramScales(model, system, results);

  results.axles = AxlesOnBeam{};
  results.truckDirection = Direction::None;
  results.currentTruck = 0;
  solveLoadCase(model, system, results.axles, results);
  initEnvelopes(model, system.flexStep, results);

  // The trucks are independent: runs of neighbouring trucks go to threads of their own, each from
  // the same fixed-load envelopes, and are merged in truck order afterwards, so that ties keep the
  // earlier truck as in one run. The calling thread takes the first run and alone reports
  // progress; a stop it is told of reaches every thread at its next stop test.
  const float increment = settings.truckIncrement;
  const long planned = plannedTruckPositions(model, increment);
  const std::vector<int> starts =
      partStarts(model, increment, partCount(model, engine, threads), planned);
  const int parts = static_cast<int>(starts.size()) - 1;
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
  const auto offerFrame = [&] {
    if (listening && frames.wanted()) {
      frames.show(frameOf(results, total(), planned));
    }
  };
  offerFrame();  // the fixed loads alone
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
          runTrucks(
              model, system, increment, engine, starts[p], starts[p + 1] - 1, later[p - 1], done[p],
              [&] { return !stop.load(std::memory_order_relaxed); }, [] {});
        } catch (...) {
          failures[p] = std::current_exception();
          stop = true;
        }
        --running;
      });
    }
    try {
      finished = runTrucks(model, system, increment, engine, starts[0], starts[1] - 1, results,
                           done[0], askToGoOn, offerFrame);
    } catch (...) {
      failures[0] = std::current_exception();
      stop = true;
    }
    while (running > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
