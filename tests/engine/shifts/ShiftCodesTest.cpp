// Needs a process of its own: it checks the first codes handed out.
#include <gtest/gtest.h>

#include "Shift.h"

namespace {

TEST(ShiftCodesTest, FirstCodesOfAFreshProcess) {
  Shift::Define("*", Shift::Free, ShiftTime(0, 0), ShiftDuration(0, 0));
  Shift::Define("F1", Shift::Early, ShiftTime(6, 0), ShiftDuration(8, 0));
  Shift::Define("F2", Shift::Early, ShiftTime(7, 0), ShiftDuration(8, 0));
  Shift::Define("N1", Shift::Night, ShiftTime(22, 0), ShiftDuration(8, 0));
  Shift::Define("X1", Shift::Other, ShiftDuration(4, 0));
  Shift::Define("S1", Shift::Late, ShiftTime(14, 0), ShiftDuration(8, 0));
  EXPECT_EQ(Shift("* ").GetCode(), 256);
  EXPECT_EQ(Shift("F1").GetCode(), 1);
  EXPECT_EQ(Shift("F2").GetCode(), 2);
  EXPECT_EQ(Shift("N1").GetCode(), 384);
  EXPECT_EQ(Shift("X1").GetCode(), 512);
  EXPECT_EQ(Shift("S1").GetCode(), 128);
  // A repeated definition uses no code.
  Shift::Define("F1", Shift::Night, ShiftDuration(1, 0));
  Shift::Define("F3", Shift::Early, ShiftDuration(1, 0));
  EXPECT_EQ(Shift("F3").GetCode(), 3);
  EXPECT_EQ(Shift("F1").GetCode(), 1);
}

}  // namespace
