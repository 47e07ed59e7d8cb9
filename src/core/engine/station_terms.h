#pragma once

namespace tev {

// The terms one support, hinge or axle adds to the station values of one position, over the
// stations first..count-1 (those right of it). The arrays never overlap, which lets the compiler
// take several stations at a time; each station sees the same operations in the same order as
// one at a time, so the sums are the same to the bit.

// A support's reaction r at s: shear, and with `all` moment, deflection (kernel g) and rotation
// (kernel gSlope).
void addSupportTerms(int first, int count, bool all, double r, double s, const double* x,
                     const double* g, const double* gSlope, double* shear, double* moment,
                     double* deflection, double* rotation);

// A hinge's kink at y: deflection and rotation.
void addHingeTerms(int first, int count, double kink, double y, const double* x, double* deflection,
                   double* rotation);

// An axle of load w at p in a segment of weight c with the kernel table rows g0, g1, r0, r1:
// shear, and with `all` moment, deflection and rotation.
struct AxleRows {
  double c;
  const double* g0;
  const double* g1;
  const double* r0;
  const double* r1;
};
void addAxleTerms(int first, int count, bool all, double w, double p, const AxleRows& rows,
                  const double* x, double* shear, double* moment, double* deflection,
                  double* rotation);

}  // namespace tev
