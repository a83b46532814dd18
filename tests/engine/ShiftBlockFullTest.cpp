// Needs a process of its own: it uses up whole code blocks.
#include <gtest/gtest.h>

#include <string>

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
  struct Case {
    Shift::ShiftType type;
    const char* prefix;
    int first, count;
  };
  const Case cases[] = {
      {Shift::Early, "E", 1, 125},
      {Shift::Late, "L", 128, 126},
      {Shift::Free, "R", 256, 126},
      {Shift::Night, "N", 384, 126},
      {Shift::Other, "O", 512, 126},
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
  EXPECT_EQ(Shift("E124").GetCode(), 125);
  EXPECT_EQ(Shift("L125").GetCode(), 253);
  EXPECT_TRUE(Shift(126).GetName().IsEmpty());
  EXPECT_TRUE(Shift(254).GetName().IsEmpty());
  // A redefinition into a full block fails and keeps the old entry.
  EXPECT_THROW(Shift::Redefine("L0", Shift::Early, ShiftTime(6, 0), ShiftDuration(1, 0)), ConditionException);
  EXPECT_EQ(Shift("L0").GetCode(), 128);
}

}  // namespace
