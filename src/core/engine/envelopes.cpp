/*
 * Keeps the upper and lower envelopes of a truck run: for each support reaction, and at each
 * station for shear, moment, deflection and rotation, the extreme values met and the load case
 * that set them. initEnvelopes seeds every bound from the load case already in `results`. Then
 * updateEnvelopes, updateShearEnvelope or mergeBounds fold in each later case through mergeBound,
 * which stamps a replaced bound with the position, direction and truck held in `results`.
 * mergeEnvelopes joins two parts of a run with the same strict comparisons. mergeReactionErrors
 * keeps the largest error estimate of each unknown alongside.
 */
#include "core/engine/envelopes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/engine/internal_forces.h"
#include "core/engine/station_terms.h"
#include "core/engine/vector_targets.h"

namespace tev {

namespace {

// Stamps bound i with the value and with the load case now in `results`; the truck number is
// narrowed to int16_t.
void setBound(Envelope& bound, int i, float value, const RunResults& results) {
  bound.value[i] = value;
  bound.pos[i] = results.frontAxlePos;
  bound.dir[i] = results.truckDirection;
  bound.truck[i] = static_cast<int16_t>(results.currentTruck);
}

// A value that is not a number governs a bound and stays there, so that the run sees it and
// refuses its results; a comparison alone would pass it over.
bool beyondUpper(float value, float bound) {
  return value > bound || std::isnan(value);
}
bool beyondLower(float value, float bound) {
  return value < bound || std::isnan(value);
}

// Whether any of the n values goes beyond its upper or lower bound as beyondUpper and beyondLower
// judge (v != v for a NaN), without a branch, so that the compiler compares several at a time;
// built also for the widest instruction set, which compares more at once.
[[gnu::always_inline]] inline bool anyBeyondIn(int n, const float* __restrict v,
                                               const float* __restrict high,
                                               const float* __restrict low) {
  // Bitwise | rather than || evaluates every comparison with no early exit, which is what lets the
  // loop run without branches.
  int beyond = 0;
  for (int i = 0; i < n; ++i) {
    beyond |= (v[i] > high[i]) | (v[i] < low[i]) | (v[i] != v[i]);
  }
  return beyond != 0;
}

// The loop built for the default instruction set.
bool anyBeyond(int n, const float* v, const float* high, const float* low) {
  return anyBeyondIn(n, v, high, low);
}

#ifdef TEV_VECTOR_ISAS
// The same loop under TEV_TARGET_AVX512, picked by widestAnyBeyond only when bestVectorIsa reports
// Avx512.
TEV_TARGET_AVX512 bool anyBeyondAvx512(int n, const float* v, const float* high, const float* low) {
  return anyBeyondIn(n, v, high, low);
}
#endif

using AnyBeyond = bool (*)(int, const float*, const float*, const float*);

// With TEV_VECTOR_ISAS undefined this always returns the default build.
AnyBeyond widestAnyBeyond() {
#ifdef TEV_VECTOR_ISAS
  if (bestVectorIsa() == VectorIsa::Avx512) {
    return anyBeyondAvx512;
  }
#endif
  return anyBeyond;
}

// One entry more than count, because bounds are indexed from 1 and entry 0 is unused.
void startBounds(Envelope& upper, Envelope& lower, int count) {
  upper.resize(static_cast<std::size_t>(count) + 1);
  lower.resize(static_cast<std::size_t>(count) + 1);
}

}  // namespace

// The two tests are independent. Example: with upper 5 and lower -2, the value 7 replaces only the
// upper bound, while a NaN replaces both.
void mergeBound(Envelope& upper, Envelope& lower, int i, float value, const RunResults& results) {
  if (beyondUpper(value, upper.value[i])) {
    setBound(upper, i, value, results);
  }
  if (beyondLower(value, lower.value[i])) {
    setBound(lower, i, value, results);
  }
}

void mergeBounds(Envelope& upper, Envelope& lower, const std::vector<float>& values, int count,
                 const RunResults& results) {
  // The function is chosen on the first call and reused for every call after it.
  static const AnyBeyond beyond = widestAnyBeyond();
  constexpr int kBlock = 128;
  for (int start = 1; start <= count; start += kBlock) {
    // End is exclusive and capped at count + 1. Example: count 300 gives the blocks [1,129),
    // [129,257) and [257,301).
    const int end = std::min(start + kBlock, count + 1);
    // The pointers are offset by start because values and bounds share indexing from 1. The fast
    // check uses the same strict comparisons as mergeBound, so a block it skips would not have
    // changed any bound.
    if (beyond(end - start, values.data() + start, upper.value.data() + start,
               lower.value.data() + start)) {
      // A block that fails the check is merged value by value, because only mergeBound records the
      // position, direction and truck.
      for (int i = start; i < end; ++i) {
        mergeBound(upper, lower, i, values[i], results);
      }
    }
  }
}

void mergeReactionErrors(RunResults& results) {
  for (std::size_t m = 1; m < results.reactionError.size(); ++m) {
    const double error = std::fabs(results.reactionError[m]);
    // Once a NaN is stored it stays: no later comparison against it is true, and a finite error is
    // not NaN.
    if (error > results.maxReactionError[m] || std::isnan(error)) {
      results.maxReactionError[m] = error;
    }
  }
}

void initEnvelopes(const BeamModel& model, const std::vector<double>& flexStep, RunResults& results,
                   StationValues* fixed) {
  const int ns = model.numSupports;
  const int stations = results.numStations;
  startBounds(results.reactionUpper, results.reactionLower, ns);
  startBounds(results.shearUpper, results.shearLower, stations);
  startBounds(results.momentUpper, results.momentLower, stations);
  startBounds(results.deflectionUpper, results.deflectionLower, stations);
  startBounds(results.rotationUpper, results.rotationLower, stations);
  for (std::vector<float>* values :
       {&results.shear, &results.moment, &results.deflection, &results.rotation}) {
    // Every station array is resized to stations + 1 and zeroed.
    values->assign(static_cast<std::size_t>(stations) + 1, 0.0f);
  }
  // The fixed-load bounds carry no direction and no truck; all but rotation take the position.
  const auto start = [&](Envelope& upper, Envelope& lower, int i, float value, bool withPos) {
    for (Envelope* bound : {&upper, &lower}) {
      bound->value[i] = value;
      bound->pos[i] = withPos ? results.frontAxlePos : 0.0f;
    }
  };
  for (int j = 1; j <= ns; ++j) {
    start(results.reactionUpper, results.reactionLower, j, static_cast<float>(results.solution[j]),
          true);
  }
  // Entry 0 is sized along with the rest but left at zero, as the loop starts at 1.
  results.maxReactionError.assign(results.reactionError.size(), 0.0);
  for (std::size_t m = 1; m < results.reactionError.size(); ++m) {
    results.maxReactionError[m] = std::fabs(results.reactionError[m]);
  }
  const AxlesOnBeam& axles = results.axles;
  StationValues unrounded;
  // When no `fixed` is given, a local object takes the unrounded values and is discarded on
  // return.
  StationValues& values = fixed != nullptr ? *fixed : unrounded;
  for (std::vector<double>* v :
       {&values.shear, &values.moment, &values.deflection, &values.rotation}) {
    v->assign(static_cast<std::size_t>(stations) + 1, 0.0);
  }
  for (int i = 1; i <= stations; ++i) {
    const float x = results.stationDist[i];
    values.shear[i] = shearValue(model, results.solution, axles, x);
    values.moment[i] = momentValue(model, results.solution, axles, x);
    values.deflection[i] = deflectionValue(model, flexStep, results.solution, axles, x);
    values.rotation[i] = rotationValue(model, flexStep, results.solution, axles, x);
    // The bounds start from the values rounded to float, the same precision as the values later
    // merged into them.
    results.shear[i] = static_cast<float>(values.shear[i]);
    results.moment[i] = static_cast<float>(values.moment[i]);
    results.deflection[i] = static_cast<float>(values.deflection[i]);
    results.rotation[i] = static_cast<float>(values.rotation[i]);
    start(results.shearUpper, results.shearLower, i, results.shear[i], true);
    start(results.momentUpper, results.momentLower, i, results.moment[i], true);
    start(results.deflectionUpper, results.deflectionLower, i, results.deflection[i], true);
    start(results.rotationUpper, results.rotationLower, i, results.rotation[i], false);
  }
}

void updateEnvelopes(const BeamModel& model, const std::vector<double>& flexStep,
                     RunResults& results) {
  for (int j = 1; j <= model.numSupports; ++j) {
    mergeBound(results.reactionUpper, results.reactionLower, j,
               static_cast<float>(results.solution[j]), results);
  }
  mergeReactionErrors(results);
  const AxlesOnBeam& axles = results.axles;
  for (int i = 1; i <= results.numStations; ++i) {
    const float x = results.stationDist[i];
    // Each station value is stored in the station array before it is merged, so the arrays always
    // show the case just merged.
    results.shear[i] = shearAt(model, results.solution, axles, x);
    mergeBound(results.shearUpper, results.shearLower, i, results.shear[i], results);
    results.moment[i] = momentAt(model, results.solution, axles, x);
    mergeBound(results.momentUpper, results.momentLower, i, results.moment[i], results);
    results.deflection[i] = deflectionAt(model, flexStep, results.solution, axles, x);
    mergeBound(results.deflectionUpper, results.deflectionLower, i, results.deflection[i], results);
    results.rotation[i] = rotationAt(model, flexStep, results.solution, axles, x);
    mergeBound(results.rotationUpper, results.rotationLower, i, results.rotation[i], results);
  }
}

// Reactions and the moment, deflection and rotation arrays are not touched here, so they still
// show the last case that updateEnvelopes merged.
void updateShearEnvelope(const BeamModel& model, RunResults& results) {
  mergeReactionErrors(results);
  for (int i = 1; i <= results.numStations; ++i) {
    results.shear[i] = shearAt(model, results.solution, results.axles, results.stationDist[i]);
    mergeBound(results.shearUpper, results.shearLower, i, results.shear[i], results);
  }
}

void mergeEnvelopes(RunResults& into, const RunResults& later) {
  const auto take = [](Envelope& to, const Envelope& from, std::size_t i) {
    to.value[i] = from.value[i];
    to.pos[i] = from.pos[i];
    to.dir[i] = from.dir[i];
    to.truck[i] = from.truck[i];
  };
  const std::pair<Envelope RunResults::*, Envelope RunResults::*> bounds[] = {
      {&RunResults::reactionUpper, &RunResults::reactionLower},
      {&RunResults::shearUpper, &RunResults::shearLower},
      {&RunResults::momentUpper, &RunResults::momentLower},
      {&RunResults::deflectionUpper, &RunResults::deflectionLower},
      {&RunResults::rotationUpper, &RunResults::rotationLower}};
  for (const auto& [upper, lower] : bounds) {
    Envelope& toUpper = into.*upper;
    Envelope& toLower = into.*lower;
    const Envelope& fromUpper = later.*upper;
    const Envelope& fromLower = later.*lower;
    // The loop runs over the sizes in `into`, so each envelope in `later` must be at least that
    // long.
    for (std::size_t i = 1; i < toUpper.value.size(); ++i) {
      if (beyondUpper(fromUpper.value[i], toUpper.value[i])) {
        take(toUpper, fromUpper, i);
      }
      if (beyondLower(fromLower.value[i], toLower.value[i])) {
        take(toLower, fromLower, i);
      }
    }
  }
  for (std::size_t m = 1; m < into.maxReactionError.size(); ++m) {
    const double error = later.maxReactionError[m];
    // Same NaN rule as mergeReactionErrors.
    if (error > into.maxReactionError[m] || std::isnan(error)) {
      into.maxReactionError[m] = error;
    }
  }
  // The last load case solved is the later part's.
  into.shear = later.shear;
  into.moment = later.moment;
  into.deflection = later.deflection;
  into.rotation = later.rotation;
  into.solution = later.solution;
  into.reactionError = later.reactionError;
  into.initialRhs = later.initialRhs;
  into.constA = later.constA;
  into.constB = later.constB;
  into.currentTruck = later.currentTruck;
  into.truckDirection = later.truckDirection;
  into.frontAxlePos = later.frontAxlePos;
  into.axles = later.axles;
}

}  // namespace tev
