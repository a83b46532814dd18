/*
 * Checks the tree of rated shift nodes: what a fresh node holds, how the fanout array fixes where
 * each level starts in one flat node numbering, and that iterators, copies and reshaping touch the
 * nodes they should and no others. Shape has to run before nodes are read, since a tree that was
 * never shaped has none. The shift letters used as node contents must be defined first, which the
 * suite setup does once for the fixture.
 */
#include <gtest/gtest.h>

#include "CountingConditions.h"
#include "RatingTreeData.h"
#include "ShiftRatingTree.h"
#include "VECTOR.h"

namespace {

class ShiftRatingTreeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testplan::DefineShifts(); }
};

TEST_F(ShiftRatingTreeTest, NodeDataStartsAtTheWorstRating) {
  const RatingTreeData empty;
  EXPECT_TRUE(empty.GetShift().IsEmpty());
  EXPECT_EQ(empty.GetRow(), 0);
  EXPECT_TRUE(empty.GetRating().IsWorst());
  EXPECT_EQ(empty.GetRating().GetBase(), 0.0);

  RatingTreeData node(testplan::Of('S'), 3);
  EXPECT_EQ(node.GetShift(), testplan::Of('S'));
  EXPECT_EQ(node.GetRow(), 3);
  EXPECT_TRUE(node.GetRating().IsWorst());

  RatingValue rating;
  rating.SetBase(10);
  // Clear turns the worst rating into a rated one but keeps the base set before it, as the base of
  // 10 read from the copy shows.
  rating.Clear();
  rating.Add(2, 3);
  node.SetRating(rating);
  const RatingTreeData copy = node;
  EXPECT_DOUBLE_EQ(copy.GetRating().GetValue(), 30.0);
  EXPECT_EQ(copy.GetRating().GetBase(), 10.0);
  EXPECT_EQ(copy.GetRow(), 3);
}

TEST_F(ShiftRatingTreeTest, ANeverShapedTreeHasDepthMinusOne) {
  const ShiftRatingTree tree;
  EXPECT_EQ(tree.GetDepth(), -1);
  EXPECT_EQ(tree.NodeCount(), 0);
}

TEST_F(ShiftRatingTreeTest, LevelStartsOfALookAheadTree) {
  ShiftRatingTree tree;
  const int fanout[] = {3, 2, 4};
  tree.Shape(3, fanout);
  EXPECT_EQ(tree.GetDepth(), 3);
  // 0, 1, 1 + n0, 1 + n0 + n0 n1, and the total.
  EXPECT_EQ(tree.LevelStart(0), 0);
  EXPECT_EQ(tree.LevelStart(1), 1);
  EXPECT_EQ(tree.LevelStart(2), 4);
  // Level 2 holds 3 * 2 = 6 nodes, so level 3 starts at 4 + 6 = 10. Its 3 * 2 * 4 = 24 nodes are
  // 10 to 33, and the start of the level after it equals the node count.
  EXPECT_EQ(tree.LevelStart(3), 10);
  EXPECT_EQ(tree.LevelStart(4), 34);
  EXPECT_EQ(tree.NodeCount(), 34);
  EXPECT_EQ(tree.LevelSize(1), 3);
  EXPECT_EQ(tree.LevelSize(3), 24);
}

TEST_F(ShiftRatingTreeTest, LevelIteratorWalksOneLevelAndWritesItsNodes) {
  ShiftRatingTree tree;
  const int fanout[] = {2, 1, 1};
  tree.Shape(3, fanout);
  int row = 0;
  for (auto it = tree.LevelBegin(1); it != tree.LevelEnd(1); ++it) *it = RatingTreeData(testplan::Of('F'), row++);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(tree.Node(1).GetRow(), 0);
  EXPECT_EQ(tree.Node(2).GetRow(), 1);
  // Nodes 0 and 3 border level 1, which is nodes 1 and 2. They stay empty only if the iterator
  // keeps within its level.
  EXPECT_TRUE(tree.Root().GetShift().IsEmpty());
  EXPECT_TRUE(tree.Node(3).GetShift().IsEmpty());

  // Reshaping to the same size gives default nodes again.
  tree.Shape(3, fanout);
  EXPECT_TRUE(tree.Node(1).GetShift().IsEmpty());
  EXPECT_TRUE(tree.Node(1).GetRating().IsWorst());
}

TEST_F(ShiftRatingTreeTest, ACopyOwnsItsNodes) {
  VECTOR<ShiftRatingTree> trees(2);
  const int fanout[] = {1, 1, 1};
  for (ShiftRatingTree& tree : trees) tree.Shape(3, fanout);
  trees[1].Node(1) = RatingTreeData(testplan::Of('N'), 1);

  VECTOR<ShiftRatingTree> copy(trees);
  auto it = copy[1].LevelBegin(1);
  RatingValue zero;
  zero.Clear();
  it->SetRating(zero);
  EXPECT_EQ(it->GetShift(), testplan::Of('N'));
  // If both trees shared one node store, the write through the copy's iterator would show here as
  // well.
  EXPECT_TRUE(trees[1].Node(1).GetRating().IsWorst());
  EXPECT_FALSE(copy[1].Node(1).GetRating().IsWorst());
}

TEST_F(ShiftRatingTreeTest, ADefaultCursorStandsOnNoTree) {
  VECTOR<SAME_ORDER_TREE<RatingTreeData>::level_iterator> cursors(3);
  ShiftRatingTree tree;
  const int fanout[] = {2, 2, 2};
  tree.Shape(3, fanout);
  cursors[0] = tree.LevelBegin(1);
  // Index is the node's number in the whole tree, not its place in the level, so the first node of
  // level 1 gives 1.
  EXPECT_EQ(cursors[0].Index(), 1);
  EXPECT_NE(cursors[0], cursors[1]);
  EXPECT_EQ(cursors[1], cursors[2]);
}

}  // namespace

namespace {

TEST(SameOrderTreeNames, TypeNamesOfTheTreeAndItsCursor) {
  EXPECT_EQ(TypeName<ShiftRatingTree>::Get(), "class ShiftRatingTree");
  EXPECT_EQ(TypeName<VECTOR<SAME_ORDER_TREE<RatingTreeData>::level_iterator>>::Get(),
            "class VECTOR<class SAME_ORDER_TREE<class RatingTreeData>::level_iterator>");
}

}  // namespace
