// Truck-run benchmarks: the reference (literal) engine against the fast path, measured in the same
// run. Counters: ref_s and fast_s (seconds per run, or per the same first positions where the
// reference would take too long), fast_cpu_s (the processor time of the fast run on one thread,
// which other programs on the machine disturb less than the wall clock), fast_all_cores_s (the
// fast path with a thread per core), fast_frames_s and frames (one thread, handing out about 30
// frames a second as a window), ratio (reference over fast on one thread), positions, stations,
// ns_per_pos_station (fast), and floor_ratio: the fast time per (position x station) over the
// arithmetic floor of (unknowns + axles) x 4 multiply-adds at the rate measured by
// BM_MultiplyAddRate. All times start after the tables are built.
//
// Where the time of the heaviest model (c) goes, one thread, by profile: the station sums about
// 74 %, four positions at a time, tile by tile (8 stations in a vector, each position's four sums
// in registers, each support's kernels loaded once for the four); the axles take most of it, some
// 4e8 axle-station terms of about 23 vector operations per tile with 4 rows of the axle's kernel
// table read from the second-level cache, which is about what the vector units allow for
// operations that must stay separate. The rest is small pieces, the vector ones built for the
// widest instruction set the processor has: placing the axles (their segments and first stations,
// short walks with a branch at each step) about 6 %, merging into the envelopes about 6 % (a
// vector test of blocks of 128 stations against the bounds, then each station of a block that
// moves one), the load vectors (the axles' share of the supports' equations, and their moments
// about the hinges) about 5 %, the substitutions (four positions in a vector) about 4 %, and the
// error estimates about 2 %. Building the tables (the fixed loads' share and the supports' kernels
// at every station) takes about another 16 % of that on one thread before the timed span. With a
// thread per core the positions go in two runs of equal size; on a machine shared with other work
// the second core is often not free, which shows in fast_all_cores_s. Every sum keeps its written
// order, so that the results stay the same to the bit: no reassociation across terms, no fused
// multiply-add, and the division by 6 only in a form that rounds as it does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "workloads.h"

namespace tev::bench {

namespace {

using Clock = std::chrono::steady_clock;

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

struct Timed {
  double seconds = 0.0;     // over the positions timed
  double cpuSeconds = 0.0;  // processor time of the whole process over the same span
  long positions = 0;       // positions timed
  int stations = 0;
};

// Frames as an animated window takes them: about 30 a second, each copied out of the run.
struct Animation {
  Clock::time_point next{};
  std::vector<float> copy;
  long shown = 0;

  RunFrames frames() {
    return {[this] {
              const auto now = Clock::now();
              if (now < next) {
                return false;
              }
              next = now + std::chrono::milliseconds(33);
              return true;
            },
            [this](const RunFrame& f) {
              copy.assign(f.shear.begin(), f.shear.end());
              copy.insert(copy.end(), f.moment.begin(), f.moment.end());
              copy.insert(copy.end(), f.deflection.begin(), f.deflection.end());
              ++shown;
            }};
  }
};

// Runs the truck run and times its positions; with `limit` > 0 it stops after that many. With
// `animation` it takes frames as a window would.
Timed timeRun(const BeamModel& model, float increment, RunEngine engine, long limit,
              int threads = 1, Animation* animation = nullptr) {
  RunSettings settings;
  settings.graphIncrement = increment;
  settings.truckIncrement = increment;
  RunResults results;
  // Timed from the first stop test, after the tables and the no-truck solve are made, so that
  // both engines are compared on the positions alone.
  Clock::time_point first{};
  Clock::time_point last{};
  double firstCpu = 0.0;
  double lastCpu = 0.0;
  long firstDone = -1;
  long done = 0;
  const RunProgress progress = [&](long positions, long) {
    last = Clock::now();
    lastCpu = processCpuSeconds();
    if (firstDone < 0) {
      first = last;
      firstCpu = lastCpu;
      firstDone = positions;
    }
    done = positions;
    return limit <= 0 || positions - firstDone < limit;
  };
  const RunStatus status = runAnalysis(model, settings, results, progress, engine, threads,
                                       animation ? animation->frames() : RunFrames{});
  if (status == RunStatus::Completed) {
    last = Clock::now();
    lastCpu = processCpuSeconds();
    done = plannedTruckPositions(model, increment);
  }
  Timed timed;
  timed.seconds = std::chrono::duration<double>(last - first).count();
  timed.cpuSeconds = lastCpu - firstCpu;
  timed.positions = done - firstDone;
  RunResults stations;
  buildStations(model, increment, stations);
  timed.stations = stations.numStations;
  return timed;
}

// Multiply-adds per nanosecond over 512 doubles held in the first-level cache: the station loop
// shape of the fast path (y += a x) and a dot product with four running sums (one sum alone
// would measure the latency of an addition, not the rate). The faster of the two sets the floor.
double axpyMaddPerNs() {
  std::vector<double> x(512, 1.0001), y(512, 0.5);
  const int reps = 200000;
  const auto start = Clock::now();
  for (int r = 0; r < reps; ++r) {
    const double a = 1e-9 * r;
    for (std::size_t i = 0; i < x.size(); ++i) {
      y[i] += a * x[i];
    }
    benchmark::DoNotOptimize(y.data());
  }
  const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  return static_cast<double>(reps) * 512 / ns;
}

double dotMaddPerNs() {
  std::vector<double> x(512, 1.0001), y(512, 0.5);
  const int reps = 200000;
  const auto start = Clock::now();
  for (int r = 0; r < reps; ++r) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (std::size_t i = 0; i < x.size(); i += 4) {
      s0 += x[i] * y[i];
      s1 += x[i + 1] * y[i + 1];
      s2 += x[i + 2] * y[i + 2];
      s3 += x[i + 3] * y[i + 3];
    }
    double sum = s0 + s1 + s2 + s3;
    benchmark::DoNotOptimize(sum);
    benchmark::ClobberMemory();
  }
  const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  return static_cast<double>(reps) * 512 / ns;
}

double measuredMaddPerNs() {
  return std::max(axpyMaddPerNs(), dotMaddPerNs());
}

int largestAxleCount(const BeamModel& m) {
  int most = 0;
  for (int t = 1; t <= m.numTrucks; ++t) {
    most = std::max<int>(most, m.truckNumAxles[t]);
  }
  return most;
}

void report(benchmark::State& state, const BeamModel& model, float increment, long refLimit) {
  for (auto _ : state) {
    const Timed fast = timeRun(model, increment, RunEngine::Fast, 0);
    const Timed fastPrefix =
        refLimit > 0 ? timeRun(model, increment, RunEngine::Fast, refLimit) : fast;
    const Timed ref = timeRun(model, increment, RunEngine::Reference, refLimit);
    const Timed threaded = timeRun(model, increment, RunEngine::Fast, 0, 0);
    Animation animation;
    const Timed animated = timeRun(model, increment, RunEngine::Fast, 0, 1, &animation);
    state.SetIterationTime(fast.seconds);
    const double perCell =
        fast.seconds * 1e9 / (static_cast<double>(fast.positions) * fast.stations);
    const int unknowns = model.numSupports + 2 + model.numHinges;
    static const double maddPerNs = measuredMaddPerNs();
    const double floorNs = (unknowns + largestAxleCount(model)) * 4 / maddPerNs;
    state.counters["fast_s"] = fast.seconds;
    state.counters["fast_cpu_s"] = fast.cpuSeconds;
    state.counters["fast_all_cores_s"] = threaded.seconds;
    state.counters["fast_frames_s"] = animated.seconds;
    state.counters["frames"] = static_cast<double>(animation.shown);
    state.counters["ref_s"] = ref.seconds;
    state.counters["ratio"] = ref.seconds / fastPrefix.seconds;
    state.counters["ref_positions"] = static_cast<double>(ref.positions);
    state.counters["positions"] = static_cast<double>(fast.positions);
    state.counters["stations"] = fast.stations;
    state.counters["ns_per_pos_station"] = perCell;
    state.counters["floor_ratio"] = perCell / floorNs;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
}

void BM_MultiplyAddRate(benchmark::State& state) {
  for (auto _ : state) {
    state.counters["axpy_madd_per_ns"] = axpyMaddPerNs();
    state.counters["dot_madd_per_ns"] = dotMaddPerNs();
  }
}

void BM_A_ThreeSpanGirder(benchmark::State& state) {
  report(state, threeSpanGirder(), 0.25f, 0);
}

void BM_B_ElevenSpans(benchmark::State& state) {
  report(state, elevenSpans(), 0.75f, 0);
}

// The reference takes hours on the full run: it is timed over the first positions only, and the
// fast path over the same positions for the ratio.
void BM_C_Heaviest(benchmark::State& state) {
  const BeamModel model = heaviest();
  report(state, model, minimumIncrement(model), 60);
}

// Sections and fixed loads doubled twice at the same increment: the fast time per position and
// station should hardly move (each point load and distributed load also adds stations).
void BM_D_SectionsAndLoads(benchmark::State& state) {
  const BeamModel model =
      elevenSpansWith(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const Timed fast = timeRun(model, 1.65f, RunEngine::Fast, 0);
    state.SetIterationTime(fast.seconds);
    state.counters["fast_us_per_position"] =
        fast.seconds * 1e6 / static_cast<double>(fast.positions);
    state.counters["stations"] = fast.stations;
  }
}

}  // namespace

BENCHMARK(BM_MultiplyAddRate)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_A_ThreeSpanGirder)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_B_ElevenSpans)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_C_Heaviest)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D_SectionsAndLoads)
    ->Arg(12)
    ->Arg(24)
    ->Arg(48)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace tev::bench

BENCHMARK_MAIN();
