/*
 * Checks the quadratic solver and its text together: small whole coefficients go in, and the roots
 * come out either as radical text in both plain sign sets or as a larger and a smaller fraction.
 * The stacked form is not exercised here.
 */
#include "division/quadratic_roots.h"

#include <gtest/gtest.h>

#include "exact/rational_text.h"

namespace synthdiv::division {
namespace {

TEST(QuadraticRoots, RootsThatAreNotRationalInSimplestRadicalForm) {
  struct Row {
    int a, b, c;
    const char* utf8;
    const char* ascii;
  };
  // Traced for 2, 0, -1: D = 8 = 2^2 * 2, so the spread is 2/4 = 1/2 and the text "±√2/2". For 4,
  // 0, 1, D = -16 leaves 1 inside, but being negative it still does not count as rational.
  for (const Row& row : {
           Row{1, -3, 1, "(3 ± √5)/2", "(3 +/- sqrt(5))/2"},
           Row{1, -2, -11, "1 ± 2√3", "1 +/- 2sqrt(3)"},  // √48 = 4√3, over 2
           Row{1, 0, -2, "±√2", "+/-sqrt(2)"},
           Row{2, 0, -1, "±√2/2", "+/-sqrt(2)/2"},
           Row{2, 2, -1, "(-1 ± √3)/2", "(-1 +/- sqrt(3))/2"},
           Row{3, -2, -2, "(1 ± √7)/3", "(1 +/- sqrt(7))/3"},
           // Complex: the real part and the imaginary part each in lowest terms.
           Row{1, 1, 1, "-1/2 ± (√3/2)i", "-1/2 +/- (sqrt(3)/2)i"},
           Row{1, 2, 5, "-1 ± 2i", "-1 +/- 2i"},
           Row{1, 0, 1, "±i", "+/-i"},
           Row{4, 0, 1, "±(1/2)i", "+/-(1/2)i"},
           Row{1, 0, 12, "±(2√3)i", "+/-(2sqrt(3))i"},
           Row{1, 2, 3, "-1 ± (√2)i", "-1 +/- (sqrt(2))i"},
       }) {
    const QuadraticRoots roots = quadratic_roots(row.a, row.b, row.c);
    EXPECT_FALSE(roots.rational());
    EXPECT_EQ(irrational_roots_text(roots, kUtf8Signs), row.utf8) << row.a << " " << row.b << " " << row.c;
    EXPECT_EQ(irrational_roots_text(roots, kAsciiSigns), row.ascii) << row.a << " " << row.b << " " << row.c;
  }
}

TEST(QuadraticRoots, RationalRootsLargerFirst) {
  struct Row {
    int a, b, c;
    const char* larger;
    const char* smaller;
  };
  // For 2, -7, 3, D = 25, so the roots are 7/4 ± 5/4. With D = 0 the split must leave 1 inside, or
  // rational() would be false.
  for (const Row& row : {
           Row{2, -7, 3, "3", "1/2"},
           Row{1, 2, 1, "-1", "-1"},  // the discriminant 0: one root twice
           Row{4, 0, -1, "1/2", "-1/2"},
           Row{6, 1, -1, "1/3", "-1/2"},
       }) {
    const QuadraticRoots roots = quadratic_roots(row.a, row.b, row.c);
    EXPECT_TRUE(roots.rational());
    EXPECT_EQ(exact::fraction_text(roots.larger()), row.larger);
    EXPECT_EQ(exact::fraction_text(roots.smaller()), row.smaller);
  }
}

}  // namespace
}  // namespace synthdiv::division
