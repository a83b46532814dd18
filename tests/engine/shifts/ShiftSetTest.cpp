/*
 * Checks the ordered collection of shifts that may hold the same shift several times, its
 * duplicate-free counterpart and the set of shift kinds. The contents are compared as a text of
 * names in iteration order, so one comparison covers elements, counts and order. That order
 * follows the shift codes, which depend on the kind and on the order of registration.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConditionException.h"
#include "CountingConditions.h"
#include "ShiftSet.h"
#include "ShiftTypeSet.h"

namespace {

class ShiftSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testplan::DefineShifts(); }

  // Every name is followed by a comma, so an empty set gives "" and a nameless shift would still
  // show as a bare comma.
  static std::string Names(const ShiftSet& set) {
    std::string out;
    for (const Shift& s : set) out += s.GetName().Text() + ",";
    return out;
  }

  // Monday: F1, F1, S1 and two free shifts, inserted out of order.
  static ShiftSet Monday() {
    ShiftSet set;
    // "* " and "*" are the same shift, since names lose their trailing blanks; that makes two free
    // shifts.
    for (const char* name : {"*", "S1", "F1", "* ", "F1"}) set.Add(name);
    return set;
  }
};

TEST_F(ShiftSetTest, CountsAndIteratesInCodeOrder) {
  const ShiftSet set = Monday();
  EXPECT_EQ(set.Size(), 5);
  EXPECT_EQ(Names(set), "F1,F1,S1,*,*,");
  EXPECT_EQ(set.Count(Shift(ShiftName("F1"))), 2);
  EXPECT_EQ(set.Count(Shift(ShiftName("S1"))), 1);
  EXPECT_EQ(set.Count(Shift(ShiftName("*"))), 2);
  EXPECT_EQ(set.Count(Shift(ShiftName("N1"))), 0);

  // Kinds come block by block, other kinds last, whatever the insertion order.
  ShiftSet mixed;
  for (const char* name : {"X1", "N1", "*", "F2", "S1", "F1"}) mixed.Add(name);
  // The blocks start at 1 for early, 128 for late, 256 for free, 384 for night and 512 for other.
  // Within a block the earlier registration comes first, so F1 before F2 relies on DefineShifts.
  EXPECT_EQ(Names(mixed), "F1,F2,S1,*,N1,X1,");
}

TEST_F(ShiftSetTest, EraseOneRemovesOneElementAtATime) {
  ShiftSet set = Monday();
  const Shift f1(ShiftName("F1"));
  set.EraseOne(f1);
  EXPECT_EQ(set.Count(f1), 1);
  set.EraseOne(f1);
  EXPECT_EQ(set.Count(f1), 0);
  // The set holds no F1 any more; erasing an absent shift changes nothing and raises no error.
  set.EraseOne(f1);
  EXPECT_EQ(Names(set), "S1,*,*,");
  set.EraseOne(Shift(ShiftName("N1")));
  EXPECT_EQ(set.Size(), 3);
  set.Clear();
  EXPECT_EQ(set.Size(), 0);
}

TEST_F(ShiftSetTest, AddOfAnUnknownNameThrowsAndKeepsTheSet) {
  ShiftSet set = Monday();
  try {
    set.Add("Q9");
    FAIL() << "no exception";
  } catch (const ConditionException& e) {
    EXPECT_EQ(e.Message(), "class Shift: Schicht unbekannt");
  }
  // The name is looked up before anything is inserted, so the failure leaves all five elements.
  EXPECT_EQ(Names(set), "F1,F1,S1,*,*,");
}

TEST_F(ShiftSetTest, AssignDistinctTakesEveryShiftOnce) {
  SingleShiftSet single;
  single.AssignDistinct(Monday());
  EXPECT_EQ(Names(single), "F1,S1,*,");

  // Source and target are the same object here; clearing the target before reading the source
  // would leave nothing.
  single.AssignDistinct(single);
  EXPECT_EQ(Names(single), "F1,S1,*,");

  single.AssignDistinct(ShiftSet());
  EXPECT_EQ(single.Size(), 0);

  ShiftSet withEmpty = Monday();
  // An empty shift has code 0 and would sort first, giving ",F1,S1,*,"; AssignDistinct has to
  // leave it out.
  withEmpty.Insert(Shift());
  single.AssignDistinct(withEmpty);
  EXPECT_EQ(Names(single), "F1,S1,*,");
}

TEST_F(ShiftSetTest, CopyAssignmentReplacesTheContents) {
  ShiftSet a = Monday();
  ShiftSet b;
  b.Add("N1");
  b = a;
  EXPECT_EQ(Names(b), "F1,F1,S1,*,*,");
  // The copy owns its elements, so clearing the source leaves its five in place.
  a.Clear();
  EXPECT_EQ(b.Size(), 5);
}

TEST(ShiftTypeSetTest, InsertKeepsAKindOnce) {
  ShiftTypeSet set;
  set.Insert(Shift::Night);
  set.Insert(Shift::Night);
  set.Insert(Shift::Early);
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.Contains(Shift::Night));
  EXPECT_TRUE(set.Contains(Shift::Early));
  EXPECT_FALSE(set.Contains(Shift::Free));
  // Iteration follows the order of the kinds and not of insertion: Early comes first although
  // Night was inserted before it.
  EXPECT_EQ(*set.begin(), Shift::Early);
}

}  // namespace
