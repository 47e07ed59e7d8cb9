#pragma once

#include <span>

namespace tev {

// An axle's share of a position: load w at p, the stations from `first` on right of it, and the
// kernel table of its segment (weight c, rows g0, g1, r0, r1).
struct AxleTerm {
  int first;
  double w;
  double p;
  double c;
  const double* g0;
  const double* g1;
  const double* r0;
  const double* r1;
};

// What one position adds at the stations 0..count-1 at x: the unknowns' terms and the axles'.
// Support j (from 0) with reaction reaction[j] at supportAt[j] acts from station supportFirst[j]
// on, with the kernels g and gSlope in rows j of tables `count` wide; hinge h likewise with its
// kink; the deflection line a x + b everywhere. With `all` false only the shear is wanted. The
// fixed loads' share at the stations is added to the sums, after the unit factors of deflection
// and rotation.
struct StationTerms {
  int count = 0;
  bool all = true;
  const double* x = nullptr;
  double a = 0.0;
  double b = 0.0;
  int numSupports = 0;
  const double* reaction = nullptr;
  const double* supportAt = nullptr;
  const int* supportFirst = nullptr;
  const double* supportG = nullptr;
  const double* supportGSlope = nullptr;
  int numHinges = 0;
  const double* kink = nullptr;
  const double* hingeAt = nullptr;
  const int* hingeFirst = nullptr;
  int numAxles = 0;
  const AxleTerm* axles = nullptr;
  const double* fixedShear = nullptr;
  const double* fixedMoment = nullptr;
  const double* fixedDeflection = nullptr;
  const double* fixedRotation = nullptr;
  double deflectionScale = 1.0;
  double rotationScale = 1.0;
};

// The station values of the position, written whole into shear, moment, deflection and rotation
// (only shear unless terms.all): the fixed share + the sum (times the unit factor), rounded to
// single precision.
struct StationSums {
  float* shear;
  float* moment;
  float* deflection;
  float* rotation;
};

// The instruction sets the station sums are built for. Every one gives the same sums to the bit:
// each station sees the same operations in the same order, only several stations at a time.
enum class VectorIsa { Base, Avx2, Avx512 };

// The widest this processor runs.
VectorIsa bestVectorIsa();

// Sums the terms of several positions, terms[k] into sums[k] (arrays of terms[k].count that
// overlap nothing else), with `isa`, which must be one this processor runs. The positions share
// count, all, x, the supports' and hinges' places, first stations and kernels, and the fixed share
// and unit factors; each has its own a, b, reactions, kinks and axles. Each station sees the same
// operations in the same order as for one position alone, however many are summed together.
void sumStationTerms(std::span<const StationTerms> terms, std::span<const StationSums> sums,
                     VectorIsa isa = bestVectorIsa());

// The axles' share of the supports' equations: sums[i] += w g(points[i], p) for i < count and
// each axle in turn, with the kernel g of a force at p in a segment of weight c and the table rows
// g0, g1 of the points (first, r0 and r1 are not used), and g = 0 where points[i] <= p.
void addAxleKernels(int count, std::span<const AxleTerm> axles, const double* points, double* sums,
                    VectorIsa isa = bestVectorIsa());

}  // namespace tev
