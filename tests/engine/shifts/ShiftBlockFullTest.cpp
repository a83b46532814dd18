// Needs a process of its own: it uses up whole code blocks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConditionException.h"
#include "Shift.h"

namespace {

std::string DefineText(const std::string& name, Shift::ShiftType type) {
  try {
    Shift::Define(name, type, ShiftDuration(8, 0));
  } catch (const ConditionException& e) {
    return e.Message();
  }
  return "";
}

TEST(ShiftBlockFullTest, BlocksFillAtTheirEnd) {
  // W has been early and night before the blocks fill: codes 1 and 384.
  Shift::Define("W", Shift::Early, ShiftDuration(8, 0));
  Shift::Redefine("W", Shift::Night, ShiftTime(22, 0), ShiftDuration(8, 0));
  ASSERT_EQ(Shift("W").GetCode(), 384);

  // A list that needs one early code more than the block has left takes
  // none, and its other shifts are not registered either.
  std::vector<Shift::Definition> tooMany{{"Lz", Shift::Late, ShiftTime(14, 0), ShiftDuration(8, 0)}};
  for (int i = 0; i < 125; ++i)
    tooMany.push_back({"Ez" + std::to_string(i), Shift::Early, ShiftTime(6, 0), ShiftDuration(8, 0)});
  try {
    Shift::RedefineAll(tooMany);
    ADD_FAILURE() << "not refused";
  } catch (const ConditionException& e) {
    EXPECT_EQ(e.Message(), "Zuviel Schichten");
  }
  for (const Shift::Definition& d : tooMany) EXPECT_THROW(Shift{d.name}, ConditionException) << d.name.Text();

  struct Case {
    Shift::ShiftType type;
    const char* prefix;
    int first, count;
  };
  const Case cases[] = {
      {Shift::Early, "E", 2, 124},   {Shift::Late, "L", 128, 126},  {Shift::Free, "R", 256, 126},
      {Shift::Night, "N", 385, 125}, {Shift::Other, "O", 512, 126},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < c.count; ++i) {
      const std::string name = c.prefix + std::to_string(i);
      ASSERT_EQ(DefineText(name, c.type), "") << name;
      ASSERT_EQ(Shift(ShiftName(name)).GetCode(), c.first + i) << name;
    }
    // The next one and every later one fail; nothing reaches the next block.
    for (int i = 0; i < 3; ++i) {
      const std::string name = std::string(c.prefix) + "x" + std::to_string(i);
      EXPECT_EQ(DefineText(name, c.type), "Zuviel Schichten") << name;
      EXPECT_THROW(Shift{ShiftName(name)}, ConditionException) << name;
    }
    // A name already registered is still no error.
    EXPECT_EQ(DefineText(c.prefix + std::string("0"), c.type), "");
  }
  EXPECT_EQ(Shift("E123").GetCode(), 125);
  EXPECT_EQ(Shift("L125").GetCode(), 253);
  EXPECT_TRUE(Shift(126).GetName().IsEmpty());
  EXPECT_TRUE(Shift(254).GetName().IsEmpty());
  // A redefinition that needs a new code in a full block fails and keeps the
  // old entry.
  EXPECT_THROW(Shift::Redefine("L0", Shift::Early, ShiftTime(6, 0), ShiftDuration(1, 0)), ConditionException);
  EXPECT_EQ(Shift("L0").GetCode(), 128);
  // Redefinitions that need no new code still work with every block full:
  // the same kind, and a kind the name had before.
  Shift::Redefine("L0", Shift::Late, ShiftTime(13, 0), ShiftDuration(9, 0));
  EXPECT_EQ(Shift("L0").GetDuration(), ShiftDuration(9, 0));
  Shift::Redefine("W", Shift::Early, ShiftTime(5, 0), ShiftDuration(7, 0));
  EXPECT_EQ(Shift("W").GetCode(), 1);
  EXPECT_EQ(Shift("W").GetDuration(), ShiftDuration(7, 0));
  Shift::Redefine("W", Shift::Night, ShiftTime(22, 0), ShiftDuration(8, 0));
  EXPECT_EQ(Shift("W").GetCode(), 384);
  // With every block full a list that needs one new code changes none of
  // the shifts it holds.
  EXPECT_THROW(Shift::RedefineAll({{"L0", Shift::Late, ShiftTime(12, 0), ShiftDuration(4, 0)},
                                   {"L0x", Shift::Late, ShiftTime(12, 0), ShiftDuration(4, 0)}}),
               ConditionException);
  EXPECT_EQ(Shift("L0").GetDuration(), ShiftDuration(9, 0));
}

}  // namespace
