/*
 * Checks sizing, copying, used count and failure handling of VECTOR, an array whose used count is
 * kept apart from its size: it stays within 0 and the size and does not restrict indexing. The
 * static Probe::live counts existing elements and Probe::failAfter sets how many more can be made
 * before one throws, so tests that touch them start with a ProbeGuard. A failed allocation is
 * expected to empty the vector.
 */
#include <string>

#include <gtest/gtest.h>

#include "ContainerProbe.h"
#include "VECTOR.h"

namespace {

VECTOR<int> Numbered(int n, int used) {
  VECTOR<int> v(n);
  for (int i = 0; i < n; ++i) v[i] = 10 + i;
  // Comes after the sizing because SetUsed clamps to the current size.
  v.SetUsed(used);
  return v;
}

TEST(Vector, SizingConstructorMakesDefaultElementsAndNoneBelowOne) {
  ProbeGuard guard;
  {
    VECTOR<Probe> v(3);
    EXPECT_EQ(v.GetSize(), 3);
    EXPECT_EQ(v.GetUsed(), 0);
    EXPECT_EQ(Probe::live, 3);
    for (const Probe& p : v) EXPECT_EQ(p.value, -1);
  }
  EXPECT_EQ(Probe::live, 0);
  for (int n : {0, -4}) {
    VECTOR<int> v(n);
    EXPECT_EQ(v.GetSize(), 0);
    EXPECT_EQ(v.Elements(), nullptr);
  }
  VECTOR<int> empty;
  EXPECT_EQ(empty.GetSize(), 0);
}

TEST(Vector, ResizeKeepsTheLeadingElements) {
  struct Case {
    int to, size, kept, used;
  };
  // From 5 elements with 4 in use.
  for (const Case& c : {Case{3, 3, 3, 3}, Case{8, 8, 5, 4}, Case{0, 0, 0, 0}, Case{-1, 0, 0, 0}}) {
    VECTOR<int> v = Numbered(5, 4);
    // Shrinking to 3 cuts the used count from 4 to 3, growing to 8 leaves it at 4, and a target
    // below 1 leaves no array.
    v.Resize(c.to);
    EXPECT_EQ(v.GetSize(), c.size) << c.to;
    EXPECT_EQ(v.GetUsed(), c.used) << c.to;
    for (int i = 0; i < c.kept; ++i) EXPECT_EQ(v[i], 10 + i) << c.to;
    if (c.size == 0) {
      EXPECT_EQ(v.Elements(), nullptr);
    }
  }
  ProbeGuard guard;
  VECTOR<Probe> probes(2);
  probes[1].value = 7;
  probes.Resize(4);
  EXPECT_EQ(probes[1].value, 7);
  EXPECT_EQ(probes[2].value, -1);
  EXPECT_EQ(probes[3].value, -1);
}

TEST(Vector, ResizeToTheSameSizeChangesNothing) {
  VECTOR<int> v = Numbered(5, 2);
  const int* before = v.Elements();
  v.Resize(5);
  EXPECT_EQ(v.Elements(), before);
  EXPECT_EQ(v.GetUsed(), 2);
}

TEST(Vector, AssignmentKeepsALargerArray) {
  VECTOR<int> big = Numbered(5, 5);
  const int* array = big.Elements();
  VECTOR<int> small(2);
  small[0] = 1;
  small[1] = 2;
  small.SetUsed(2);
  // The array is reused because its 5 places hold the 2 source elements; only the used count
  // follows the source.
  big = small;
  EXPECT_EQ(big.Elements(), array);
  EXPECT_EQ(big.GetSize(), 5);
  EXPECT_EQ(big.GetUsed(), 2);
  EXPECT_EQ(big[0], 1);
  EXPECT_EQ(big[1], 2);
  EXPECT_EQ(big[2], 12);  // beyond the other's size: untouched

  VECTOR<int> tiny = Numbered(2, 1);
  tiny = Numbered(5, 3);
  EXPECT_EQ(tiny.GetSize(), 5);
  EXPECT_EQ(tiny.GetUsed(), 3);
  EXPECT_EQ(tiny[4], 14);

  VECTOR<int> emptied = Numbered(3, 3);
  // An empty source copies nothing, so 10, 11, 12 stay in place and the self-assignment below
  // still finds 12 at index 2.
  emptied = VECTOR<int>();
  EXPECT_EQ(emptied.GetSize(), 3);
  EXPECT_EQ(emptied.GetUsed(), 0);

  VECTOR<int>& self = emptied;
  emptied = self;
  EXPECT_EQ(emptied.GetSize(), 3);
  EXPECT_EQ(emptied[2], 12);
}

TEST(Vector, CopiesAreDeepAlsoWhenNested) {
  VECTOR<VECTOR<bool>> days(2);
  days[0].Alloc(3);
  days[1].Alloc(3);
  for (auto& row : days)
    for (bool& b : row) b = false;
  days[1][2] = true;
  days.SetUsed(2);

  VECTOR<VECTOR<bool>> copy(days);
  ASSERT_EQ(copy.GetSize(), 2);
  EXPECT_EQ(copy.GetUsed(), 2);
  EXPECT_NE(copy[1].Elements(), days[1].Elements());
  EXPECT_TRUE(copy[1][2]);
  // Writing through the copy must not reach days, which it would if the inner arrays were shared.
  copy[1][2] = false;
  EXPECT_TRUE(days[1][2]);

  VECTOR<VECTOR<bool>> assigned;
  assigned = days;
  EXPECT_TRUE(assigned[1][2]);
  EXPECT_NE(assigned[0].Elements(), days[0].Elements());
}

TEST(Vector, BoolElementsAreRealReferences) {
  VECTOR<bool> flags(4);
  for (bool& b : flags) b = false;
  bool& second = flags[1];
  second = true;
  EXPECT_TRUE(flags[1]);
  EXPECT_EQ(&flags[0] + 1, &flags[1]);
}

TEST(Vector, AllocAndCopyElements) {
  ProbeGuard guard;
  VECTOR<Probe> v(4);
  v[0].value = 3;
  v.SetUsed(4);
  // Alloc discards the old elements, so index 0 then reads the default -1 and not 3; Resize would
  // have kept it.
  v.Alloc(2);
  EXPECT_EQ(v.GetSize(), 2);
  EXPECT_EQ(v.GetUsed(), 2);  // kept within the new size
  EXPECT_EQ(v[0].value, -1);
  EXPECT_EQ(Probe::live, 2);
  v.Alloc(0);
  EXPECT_EQ(v.GetSize(), 0);
  EXPECT_EQ(Probe::live, 0);

  VECTOR<int> target(4);
  const int source[] = {7, 8, 9};
  target.CopyElements(3, 2, source);
  EXPECT_EQ(target[0], 7);
  EXPECT_EQ(target[2], 9);
  EXPECT_EQ(target.GetUsed(), 2);
  // The used count ends at 1, the number of elements copied, and not at the requested 5.
  target.CopyElements(1, 5, source);
  EXPECT_EQ(target.GetUsed(), 1);
}

TEST(Vector, SetUsedStaysWithinTheSize) {
  VECTOR<int> v(3);
  v.SetUsed(7);
  EXPECT_EQ(v.GetUsed(), 3);
  v.SetUsed(-2);
  EXPECT_EQ(v.GetUsed(), 0);
}

TEST(Vector, TypeNamesNameTheElementType) {
  EXPECT_EQ(TypeName<VECTOR<int>>::Get(), "class VECTOR<int>");
  EXPECT_EQ(TypeName<VECTOR<Probe>>::Get(), "class VECTOR<class Probe>");
  EXPECT_EQ(TypeName<VECTOR<VECTOR<bool>>>::Get(), "class VECTOR<class VECTOR<bool>>");
}

// Every allocating operation turns a failed allocation into ": Mem" and
// leaves the vector empty, without leaking the elements made so far.
TEST(Vector, FailedAllocationThrowsMemAndLeavesTheVectorEmpty) {
  ProbeGuard guard;
  const std::string mem = "class VECTOR<class Probe>: Mem";
  auto expectMem = [&](auto&& step) {
    try {
      step();
      ADD_FAILURE() << "no exception";
    } catch (const ConditionException& e) {
      EXPECT_EQ(e.Message(), mem);
    }
    // Switches failing off again, so that the setup for the next step can allocate.
    Probe::failAfter = -1;
  };

  Probe::failAfter = 2;
  // Two elements exist when the third throws; the live count of 0 shows that they were destroyed.
  expectMem([] { VECTOR<Probe> v(5); });
  EXPECT_EQ(Probe::live, 0);

  VECTOR<Probe> v(3);
  v.SetUsed(3);
  Probe::failAfter = 1;
  expectMem([&] { v.Alloc(4); });
  EXPECT_EQ(v.GetSize(), 0);
  EXPECT_EQ(v.GetUsed(), 0);
  EXPECT_EQ(Probe::live, 0);

  v.Alloc(3);
  Probe::failAfter = 3;
  // The three old elements are lost as well: a failed Resize does not roll back.
  expectMem([&] { v.Resize(6); });
  EXPECT_EQ(v.GetSize(), 0);
  EXPECT_EQ(Probe::live, 0);

  VECTOR<Probe> source(4);
  VECTOR<Probe> target(2);
  Probe::failAfter = 0;
  expectMem([&] { target = source; });
  EXPECT_EQ(target.GetSize(), 0);
  // The 4 left belong to source; target lost its own 2 when growing to 4 failed.
  EXPECT_EQ(Probe::live, 4);
}

}  // namespace
