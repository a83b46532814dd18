/*
 * Pins down how VectorStack numbers its elements, grows, copies and fails. GetTop is the
 * zero-based place of the top element, -1 when empty, while operator[] counts up from 1 at the
 * bottom and down from 0 at the top. An index that hits no element lands on the spare slot one
 * above the top, so growth has to keep that slot allocated.
 */
#include <string>

#include <gtest/gtest.h>

#include "ContainerProbe.h"
#include "VectorStack.h"

namespace {

VectorStack<int> Filled(int n, int chunk = 16) {
  VectorStack<int> s(chunk);
  // Index k from the bottom reads 99 + k, so a value read back tells its place.
  for (int i = 0; i < n; ++i) s.Push(100 + i);
  return s;
}

TEST(VectorStack, IndexGivesPlacesAndOtherwiseTheSpareSlot) {
  const VectorStack<int> s = Filled(5);
  ASSERT_EQ(s.GetTop(), 4);
  struct Case {
    int k, place;
  };
  // With top 4, a positive k gives place k - 1 and any other k gives 4 + k; -5 would give -1, so
  // it falls to the spare place 5.
  for (const Case& c :
       {Case{1, 0}, Case{5, 4}, Case{6, 5}, Case{40, 5}, Case{0, 4}, Case{-4, 0}, Case{-5, 5}, Case{-1000, 5}})
    EXPECT_EQ(s.Index(c.k), c.place) << c.k;

  const VectorStack<int> empty(16);
  for (int k : {-1, 0, 1, 2}) EXPECT_EQ(empty.Index(k), 0) << k;
}

TEST(VectorStack, ReadsElementsFromTheBottomAndFromTheTop) {
  VectorStack<int> s = Filled(5);
  EXPECT_EQ(s[1], 100);
  EXPECT_EQ(s[5], 104);
  EXPECT_EQ(s[0], 104);
  EXPECT_EQ(s[-4], 100);
  s[-1] = 7;
  EXPECT_EQ(s[4], 7);
}

TEST(VectorStack, GrowsByChunkSoThatASpareSlotIsLeft) {
  VectorStack<bool> flags(16);
  EXPECT_EQ(flags.GetStorage(), 0);
  flags.Push(true);
  EXPECT_EQ(flags.GetStorage(), 16);
  for (int top = 1; top <= 14; ++top) flags.Push(false);
  EXPECT_EQ(flags.GetTop(), 14);
  EXPECT_EQ(flags.GetStorage(), 16);
  // The 16th element takes place 15, so the spare slot needs place 16 and a second chunk is added.
  flags.Push(true);
  EXPECT_EQ(flags.GetTop(), 15);
  EXPECT_EQ(flags.GetStorage(), 32);
  EXPECT_TRUE(flags[1]);
  EXPECT_TRUE(flags[0]);

  VectorStack<int> week(7);
  for (int i = 0; i < 8; ++i) week.Push(i);
  EXPECT_EQ(week.GetStorage(), 14);
}

TEST(VectorStack, PopKeepsStorageAndStopsAtEmpty) {
  VectorStack<int> s = Filled(3);
  s.Pop();
  EXPECT_EQ(s.GetTop(), 1);
  EXPECT_EQ(s[0], 101);
  EXPECT_EQ(s[3], 102);  // the old top is now the spare slot
  s.Pop();
  s.Pop();
  s.Pop();
  EXPECT_EQ(s.GetTop(), -1);
  EXPECT_EQ(s.GetStorage(), 16);
  s.Push(5);
  EXPECT_EQ(s[1], 5);
  s.Clear();
  EXPECT_EQ(s.GetTop(), -1);
  EXPECT_EQ(s.GetStorage(), 16);
}

TEST(VectorStack, SpareSlotOfAStackWithoutStorage) {
  const VectorStack<bool> unread(16);
  EXPECT_FALSE(unread[0]);
  EXPECT_EQ(unread.GetStorage(), 0);

  VectorStack<bool> flags(16);
  // Unlike the const read above, a non-const access allocates the first chunk, since it must
  // return a slot that can be written.
  bool& spare = flags[3];
  EXPECT_FALSE(spare);
  EXPECT_EQ(flags.GetStorage(), 16);
  spare = true;
  EXPECT_TRUE(flags[-1]);
  EXPECT_EQ(flags.GetTop(), -1);
}

TEST(VectorStack, BoolElementsAreRealReferences) {
  VectorStack<bool> flags(16);
  flags.Push(false);
  flags.Push(false);
  bool& bottom = flags[1];
  bottom = true;
  EXPECT_TRUE(flags[-1]);
  EXPECT_EQ(&flags[1] + 0, &bottom);
}

TEST(VectorStack, CopiesCarryChunkTopAndElements) {
  VectorStack<bool> flags(16);
  // 34 is no multiple of the chunk 16, so the copy's storage shows that it is taken over and not
  // recomputed.
  flags.Reserve(34);
  flags.Push(true);
  flags.Push(false);
  VectorStack<bool> copy(flags);
  EXPECT_EQ(copy.GetChunk(), 16);
  EXPECT_EQ(copy.GetTop(), 1);
  EXPECT_EQ(copy.GetStorage(), 34);
  EXPECT_TRUE(copy[1]);
  copy[1] = false;
  EXPECT_TRUE(flags[1]);

  VectorStack<bool> other(7);
  other = flags;
  EXPECT_EQ(other.GetChunk(), 16);
  EXPECT_EQ(other.GetTop(), 1);
  EXPECT_TRUE(other[1]);
}

TEST(VectorStack, ReserveNeverShrinks) {
  VectorStack<int> s(16);
  s.Reserve(18);
  EXPECT_EQ(s.GetStorage(), 18);
  s.Reserve(4);
  EXPECT_EQ(s.GetStorage(), 18);
  EXPECT_EQ(s.GetTop(), -1);
}

TEST(VectorStack, ChunkBelowOneStillGrows) {
  VectorStack<int> s(0);
  for (int i = 0; i < 3; ++i) s.Push(i);
  EXPECT_EQ(s[0], 2);
  EXPECT_GE(s.GetStorage(), 4);  // the spare slot above the top is there
  EXPECT_EQ(s[7], 0);
}

TEST(VectorStack, FailedGrowthThrowsMemAndKeepsTheStack) {
  ProbeGuard guard;
  VectorStack<Probe> s(4);
  s.Push(Probe(1));
  Probe::failAfter = 0;
  try {
    // The third push of this loop throws: four elements and the spare slot need five places and
    // only four exist.
    for (int i = 0; i < 4; ++i) s.Push(Probe(2));
    ADD_FAILURE() << "no exception";
  } catch (const ConditionException& e) {
    EXPECT_EQ(e.Message(), "class VectorStack<class Probe>: Mem");
  }
  Probe::failAfter = -1;
  EXPECT_EQ(s.GetTop(), 2);
  EXPECT_EQ(s.GetStorage(), 4);
  EXPECT_EQ(s[1].value, 1);
  EXPECT_EQ(TypeName<VectorStack<bool>>::Get(), "class VectorStack<bool>");
}

}  // namespace
