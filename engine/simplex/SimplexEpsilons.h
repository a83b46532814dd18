// Tolerances of the simplex solver.
#pragma once

struct SimplexEpsilons {
  // A coefficient or objective value within this of zero counts as zero.
  double eps = 1e-5;
  // Two ratios of the minimum-ratio test closer than this are tied.
  double tie = 1e-12;
};
