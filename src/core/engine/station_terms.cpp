#include "engine/station_terms.h"

namespace tev {

void addSupportTerms(int first, int count, bool all, double r, double s, const double* __restrict x,
                     const double* __restrict g, const double* __restrict gSlope,
                     double* __restrict shear, double* __restrict moment,
                     double* __restrict deflection, double* __restrict rotation) {
  for (int i = first; i < count; ++i) {
    shear[i] += r;
  }
  if (!all) {
    return;
  }
  for (int i = first; i < count; ++i) {
    moment[i] += r * (x[i] - s);
    deflection[i] += r * g[i];
    rotation[i] += r * gSlope[i];
  }
}

void addHingeTerms(int first, int count, double kink, double y, const double* __restrict x,
                   double* __restrict deflection, double* __restrict rotation) {
  for (int i = first; i < count; ++i) {
    deflection[i] += kink * (x[i] - y);
    rotation[i] += kink;
  }
}

void addAxleTerms(int first, int count, bool all, double w, double p, const AxleRows& rows,
                  const double* __restrict x, double* __restrict shear, double* __restrict moment,
                  double* __restrict deflection, double* __restrict rotation) {
  for (int i = first; i < count; ++i) {
    shear[i] -= w;
  }
  if (!all) {
    return;
  }
  const double c = rows.c;
  const double* __restrict g0 = rows.g0;
  const double* __restrict g1 = rows.g1;
  const double* __restrict r0 = rows.r0;
  const double* __restrict r1 = rows.r1;
  for (int i = first; i < count; ++i) {
    const double d = x[i] - p;
    moment[i] -= w * d;
    deflection[i] -= w * (c * d * d * d / 6 + g0[i] + p * g1[i]);
    rotation[i] -= w * (c * d * d / 2 + r0[i] + p * r1[i]);
  }
}

}  // namespace tev
