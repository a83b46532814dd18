#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RatingValue.h"
#include "Shift.h"
#include "TableArchive.h"

namespace {

class TableArchiveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Shift::Define(ShiftName("F"), Shift::Early, ShiftDuration(8, 0));
    Shift::Define(ShiftName("S"), Shift::Late, ShiftDuration(8, 0));
    Shift::Define(ShiftName("N"), Shift::Night, ShiftDuration(8, 0));
  }

  // A one-week plan whose Monday names the shift; `tag` goes into the
  // criterion count so that copies of equal plans can be told apart.
  static ShiftTable Plan(const std::string& monday, double rating, int tag) {
    ShiftTable cells;
    cells.Resize(1, 7);
    cells.Cell(0, Week_Day(0)).Set(Shift(ShiftName(monday)));
    cells.ComputeWeekHours();
    // rating = whole + tenThousandths / 10000, exactly as the weights sum.
    const int tenThousandths = static_cast<int>(rating * 10000.0 + 0.5);
    RatingValue value;
    value.SetBase(10000);
    value.Clear();
    value.Add(1, tenThousandths / 10000);
    value.Add(0, tenThousandths % 10000);
    return ShiftTable(value, cells, VECTOR<VECTOR<bool>>(), tag);
  }

  static std::vector<int> Tags(const TableArchive& archive) {
    std::vector<int> tags;
    for (const ShiftTable& plan : archive) tags.push_back(plan.GetCriterionCount());
    return tags;
  }
};

struct Added {
  std::string monday;
  double rating;
};

TEST_F(TableArchiveTest, OrderAndDuplicates) {
  struct Case {
    std::vector<Added> added;  // tags 1, 2, 3 ... in the order of adding
    std::vector<int> order;
    std::vector<int> afterRemoval;
  };
  const Case cases[] = {
      {{}, {}, {}},
      {{{"F", 5}}, {1}, {1}},
      {{{"F", 30}, {"S", 10}, {"N", 20}}, {2, 3, 1}, {2, 3, 1}},
      // The first plan is never lower by more than 0.001: reverse order of adding.
      {{{"F", 10}, {"S", 10.0004}, {"N", 9.9996}}, {3, 2, 1}, {3, 2, 1}},
      {{{"F", 10}, {"S", 10.002}}, {1, 2}, {1, 2}},
      {{{"F", 10.002}, {"S", 10}}, {2, 1}, {2, 1}},
      // The same plan from two passes: the later copy stays.
      {{{"F", 10}, {"F", 10}}, {2, 1}, {2}},
      {{{"F", 10}, {"F", 10.0005}}, {2, 1}, {2}},    // equal within the tolerance
      {{{"F", 10}, {"F", 10.002}}, {1, 2}, {1, 2}},  // same cells, other rating
      // A, B, A of equal rating: the first A is dropped although B lies between.
      {{{"F", 10}, {"S", 10}, {"F", 10}}, {3, 2, 1}, {3, 2}},
      {{{"F", 7}, {"S", 7}, {"F", 7}, {"N", 7}, {"S", 7}, {"F", 3}}, {6, 5, 4, 3, 2, 1}, {6, 5, 4, 3}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    TableArchive archive;
    for (std::size_t k = 0; k < c.added.size(); ++k)
      archive.Add(Plan(c.added[k].monday, c.added[k].rating, static_cast<int>(k + 1)));
    EXPECT_EQ(Tags(archive), c.order) << "case " << i;
    archive.RemoveDuplicates();
    EXPECT_EQ(Tags(archive), c.afterRemoval) << "case " << i;
    EXPECT_EQ(archive.Count(), static_cast<int>(c.afterRemoval.size())) << "case " << i;
  }
}

TEST_F(TableArchiveTest, PlacesCountFromTheBest) {
  TableArchive archive;
  EXPECT_EQ(archive.Get(1), nullptr);
  archive.Add(Plan("F", 20, 1));
  archive.Add(Plan("S", 10, 2));
  ASSERT_EQ(archive.Count(), 2);
  EXPECT_EQ(archive.Get(0), nullptr);
  EXPECT_EQ(archive.Get(1)->GetCriterionCount(), 2);
  EXPECT_EQ(archive.Get(2)->GetCriterionCount(), 1);
  EXPECT_EQ(archive.Get(3), nullptr);
  EXPECT_EQ(archive.Get(-1), nullptr);
  archive.Clear();
  EXPECT_EQ(archive.Count(), 0);
}

TEST_F(TableArchiveTest, HoldsItsOwnCopy) {
  TableArchive archive;
  ShiftTable plan = Plan("F", 10, 1);
  archive.Add(plan);
  plan.Cell(0, Week_Day(0)).Set(Shift(ShiftName("N")));
  EXPECT_EQ(archive.Get(1)->Cell(0, Week_Day(0)).GetShift(), Shift(ShiftName("F")));
  EXPECT_EQ(archive.Get(1)->GetWeekHours(0).Compare(ShiftDuration(8, 0)), 0);
}

}  // namespace
