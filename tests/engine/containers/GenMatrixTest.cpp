/*
 * Checks how GenMatrix lays out, reuses and replaces its cells. Numbered supplies int matrices
 * whose values reveal their position, while Probe elements show through their live count which
 * cells exist and can make an allocation fail. The size tests compare GetAllocated with the
 * current rows and columns, because the storage may be larger than the matrix in use.
 */
#include <gtest/gtest.h>

#include "ContainerProbe.h"
#include "GenMatrix.h"

namespace {

// Each cell holds 10 * row + column, so (2, 3) holds 23; values stay distinct only up to ten
// columns.
GenMatrix<int> Numbered(int rows, int cols) {
  GenMatrix<int> m;
  m.Resize(rows, cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) m(r, c) = 10 * r + c;
  return m;
}

TEST(GenMatrix, CellsAreStoredRowByRow) {
  GenMatrix<int> m = Numbered(4, 7);
  EXPECT_EQ(m.GetRows(), 4);
  EXPECT_EQ(m.GetCols(), 7);
  EXPECT_EQ(m.GetAllocated(), 28);
  EXPECT_EQ(&m(1, 0), &m(0, 0) + 7);
  EXPECT_EQ(&m(3, 6), &m(0, 0) + 27);
  EXPECT_EQ(m(2, 3), 23);
}

TEST(GenMatrix, ShrinkingKeepsTheCellsAndGrowingMakesFreshOnes) {
  GenMatrix<int> m = Numbered(4, 7);
  const int* storage = &m(0, 0);
  m.Resize(3, 7);
  EXPECT_EQ(&m(0, 0), storage);
  EXPECT_EQ(m.GetAllocated(), 28);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 7; ++c) EXPECT_EQ(m(r, c), 10 * r + c);
  m.Resize(4, 7);  // fits again: the old fourth row is still there
  EXPECT_EQ(m(3, 6), 36);

  ProbeGuard guard;
  GenMatrix<Probe> probes;
  probes.Resize(1, 2);
  probes(0, 1).value = 9;
  // Four cells exceed the two allocated, so new storage replaces the old and the 9 is lost. A live
  // count of 4, not 6, shows that the old cells were destroyed.
  probes.Resize(2, 2);
  EXPECT_EQ(probes.GetAllocated(), 4);
  EXPECT_EQ(probes(0, 1).value, -1);
  EXPECT_EQ(Probe::live, 4);
  probes.Resize(0, 0);
  EXPECT_EQ(probes.GetAllocated(), 4);
  // A negative row count ends up as 0, while the column count is kept.
  probes.Resize(-2, 3);
  EXPECT_EQ(probes.GetRows(), 0);
  EXPECT_EQ(probes.GetCols(), 3);
}

TEST(GenMatrix, AssignmentAndEquality) {
  const GenMatrix<int> source = Numbered(2, 7);
  GenMatrix<int> target = Numbered(4, 7);
  target = source;
  EXPECT_EQ(target.GetRows(), 2);
  EXPECT_EQ(target.GetAllocated(), 28);
  EXPECT_TRUE(target == source);

  GenMatrix<int> copy(source);
  EXPECT_TRUE(copy == source);
  copy(1, 6) = -1;
  EXPECT_FALSE(copy == source);
  EXPECT_EQ(source(1, 6), 16);

  // Both matrices have 14 cells, so the differing shape must make them unequal.
  const GenMatrix<int> transposed = Numbered(7, 2);
  EXPECT_FALSE(transposed == source);
  EXPECT_TRUE(GenMatrix<int>() == GenMatrix<int>());
}

TEST(GenMatrix, FailedAllocationThrowsMemAndLeavesNoCells) {
  ProbeGuard guard;
  GenMatrix<Probe> m;
  m.Resize(1, 3);
  // Two of the 14 new cells get built and the third throws. Afterwards neither those two nor the
  // three old cells may remain.
  Probe::failAfter = 2;
  try {
    m.Resize(2, 7);
    ADD_FAILURE() << "no exception";
  } catch (const ConditionException& e) {
    EXPECT_EQ(e.Message(), "class GenMatrix<class Probe>: Mem");
  }
  EXPECT_EQ(m.GetRows(), 0);
  EXPECT_EQ(m.GetCols(), 0);
  EXPECT_EQ(m.GetAllocated(), 0);
  EXPECT_EQ(Probe::live, 0);
}

}  // namespace
