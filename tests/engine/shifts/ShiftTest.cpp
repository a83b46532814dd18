/*
 * Checks shift names, the process-wide registry that maps names to codes and codes to times, and
 * the letters that stand for shift kinds. A Shift is a light value holding a code, and the
 * registry supplies name and durations for it, so a redefinition shows through values made
 * earlier. Registered shifts stay for the rest of the process. The registry tests therefore use
 * names of their own and compare new codes with ones read just before, not with fixed numbers. The
 * last registry tests define and read from several threads at once.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ConditionException.h"
#include "Shift.h"
#include "ShiftDurations.h"
#include "ShiftTypeString.h"

namespace {

// Joins the two 32-bit halves of a duration. The high half is widened first, because shifting a
// 32-bit value by 32 is undefined.
std::uint64_t Ms(const Duration& d) { return (std::uint64_t{d.High()} << 32) | d.Low(); }
// One hour in milliseconds, the unit of Ms: 60 * 60 * 1000.
constexpr std::uint64_t H = 3'600'000;

// Returns the error text of a failed lookup, or "" if the name is registered.
std::string UnknownText(const ShiftName& name) {
  try {
    Shift s(name);
  } catch (const ConditionException& e) {
    return e.Message();
  }
  return "";
}

TEST(ShiftNameTest, TrimsTrailingWhiteSpaceOnly) {
  struct Case {
    std::string given, trimmed;
  };
  const Case cases[] = {
      {"* ", "*"}, {"F1 ", "F1"}, {" F1", " F1"},     {"F1\t\n\v\f\r ", "F1"},
      {"   ", ""}, {"", ""},      {"N\xA0", "N\xA0"},  // bytes from 0x80 up are no white space
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShiftName(c.given).Text(), c.trimmed) << '"' << c.given << '"';
    // The same input goes through both constructors, std::string and C string, which must trim
    // alike.
    EXPECT_EQ(ShiftName(c.given.c_str()).Text(), c.trimmed) << '"' << c.given << '"';
  }
  // A null pointer counts as an empty name and is not dereferenced.
  EXPECT_EQ(ShiftName(static_cast<const char*>(nullptr)).Text(), "");
  EXPECT_EQ(ShiftName().Text(), "");
}

TEST(ShiftNameTest, OrderIsUnsignedBytesThenLength) {
  EXPECT_TRUE(ShiftName("F1") < ShiftName("F2"));
  EXPECT_TRUE(ShiftName("F") < ShiftName("F1"));
  EXPECT_FALSE(ShiftName("F1") < ShiftName("F"));
  EXPECT_TRUE(ShiftName("Z") < ShiftName("\xC4"));  // 0xC4 above 'Z' as unsigned
  EXPECT_FALSE(ShiftName("F1") < ShiftName("F1"));
  EXPECT_EQ(ShiftName("F1")[1], '1');
  // An index beyond the text reads as a zero byte, so callers may look at a fixed position without
  // checking the length.
  EXPECT_EQ(ShiftName("F1")[5], '\0');
  EXPECT_EQ(ShiftName()[0], '\0');
}

TEST(ShiftTest, BlockTestsAndKinds) {
  struct Case {
    int code;
    Shift::ShiftType type;
    bool early, late, free, night, other;
  };
  // Each block spans 127 codes, such as 1 to 126 for early with 0 as the empty shift, and 128 to
  // 254 for late. The cases take the first and last code of each block and the gaps at 127, 255,
  // 383, 511 and 639.
  const Case cases[] = {
      {0, Shift::Other, false, false, false, false, false},   {1, Shift::Early, true, false, false, false, false},
      {126, Shift::Early, true, false, false, false, false},  {127, Shift::Other, false, false, false, false, false},
      {128, Shift::Late, false, true, false, false, false},   {254, Shift::Late, false, true, false, false, false},
      {255, Shift::Other, false, false, false, false, false}, {256, Shift::Free, false, false, true, false, false},
      {382, Shift::Free, false, false, true, false, false},   {383, Shift::Other, false, false, false, false, false},
      {384, Shift::Night, false, false, false, true, false},  {510, Shift::Night, false, false, false, true, false},
      {511, Shift::Other, false, false, false, false, false}, {512, Shift::Other, false, false, false, false, true},
      {638, Shift::Other, false, false, false, false, true},  {639, Shift::Other, false, false, false, false, false},
      {-5, Shift::Other, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const Shift s(c.code);
    EXPECT_EQ(s.GetType(), c.type) << c.code;
    EXPECT_EQ(s.IsEarly(), c.early) << c.code;
    EXPECT_EQ(s.IsLate(), c.late) << c.code;
    EXPECT_EQ(s.IsFree(), c.free) << c.code;
    EXPECT_EQ(s.IsNight(), c.night) << c.code;
    EXPECT_EQ(s.IsOther(), c.other) << c.code;
    // GetType falls back to Other for the empty shift, gaps and negative codes, but IsType(Other)
    // is true just inside the block from 512 to 638. Comparing GetType with Other is therefore no
    // substitute for it.
    EXPECT_EQ(s.IsType(Shift::Other), c.other) << c.code;
  }
  EXPECT_TRUE(Shift().IsEmpty());
  Shift s(300);
  s.Clear();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_TRUE(Shift(3) < Shift(128));
  EXPECT_EQ(Shift(3).Compare(Shift(2)), 1);
  EXPECT_TRUE(Shift(3) == Shift(3));
}

TEST(ShiftTest, UnknownCodesAndNamesReadEmpty) {
  EXPECT_TRUE(Shift().GetName().IsEmpty());
  EXPECT_TRUE(Shift(126).GetName().IsEmpty());  // never handed out
  // Reading by code does not throw, even far outside the blocks or below zero: it gives an empty
  // name and a zero duration. A lookup by name does throw.
  EXPECT_TRUE(Shift(9999).GetName().IsEmpty());
  EXPECT_EQ(Ms(Shift(-1).GetDuration()), 0u);
  EXPECT_EQ(UnknownText("Q?"), "class Shift: Schicht unbekannt");
  // A failed lookup registers nothing.
  EXPECT_EQ(UnknownText("Q?"), "class Shift: Schicht unbekannt");
}

TEST(ShiftTest, FirstDefinitionWinsAndNamesAreTrimmed) {
  Shift::Define("T1", Shift::Early, ShiftTime(6, 0), ShiftDuration(8, 0));
  const Shift t1("T1");
  Shift::Define("T1", Shift::Night, ShiftTime(22, 0), ShiftDuration(10, 0));
  // The trailing blank is trimmed before the lookup, so this is a third definition of T1 and is
  // ignored like the second.
  Shift::Define("T1 ", Shift::Late, ShiftDuration(3, 0));
  EXPECT_EQ(Shift("T1"), t1);
  EXPECT_EQ(Shift("T1\t"), t1);
  EXPECT_TRUE(t1.IsEarly());
  EXPECT_EQ(Ms(t1.GetDuration()), 8 * H);
  EXPECT_EQ(t1.GetName().Text(), "T1");
  // A leading blank belongs to the name, so " T1" is a different, unregistered shift.
  EXPECT_EQ(UnknownText(" T1"), "class Shift: Schicht unbekannt");

  Shift::Define("T2 ", Shift::Early, ShiftDuration(7, 0));
  // Codes within a block are handed out one after the other, and T2 is the next early shift after
  // T1.
  EXPECT_EQ(Shift("T2").GetCode(), t1.GetCode() + 1);
  EXPECT_EQ(Shift("T2").GetName().Text(), "T2");
}

TEST(ShiftTest, DefinedDurationsAreSplitAtMidnight) {
  Shift::Define("D1", Shift::Night, ShiftTime(22, 0), ShiftDuration(8, 0));
  Shift::Define("D2", Shift::Other, ShiftDuration(20, 0));  // starts 06:00
  Shift::Define("D3", Shift::Late, ShiftTime(23, 0), ShiftDuration(1, 0));
  Shift::Define("D4", Shift::Other, ShiftDuration(18, 0));
  struct Case {
    const char* name;
    std::uint64_t whole, onStart, onNext;
  };
  // D1 runs from 22:00 for 8 hours: 2 before midnight and 6 after. D2 has no start time and counts
  // from 06:00, so 18 of its 20 hours fall on the first day. D3 and D4 end exactly at midnight and
  // leave 0 for the next day.
  const Case cases[] = {
      {"D1", 8 * H, 2 * H, 6 * H},
      {"D2", 20 * H, 18 * H, 2 * H},
      {"D3", H, H, 0},
      {"D4", 18 * H, 18 * H, 0},
  };
  for (const Case& c : cases) {
    const Shift s(c.name);
    EXPECT_EQ(Ms(s.GetDuration()), c.whole) << c.name;
    EXPECT_EQ(Ms(s.GetPartOnStartDay()), c.onStart) << c.name;
    EXPECT_EQ(Ms(s.GetPartOnNextDay()), c.onNext) << c.name;
    // A ShiftDurations built from the shift must give the same three values as the shift itself.
    const ShiftDurations d(s);
    EXPECT_EQ(Ms(d.GetDuration()), c.whole) << c.name;
    EXPECT_EQ(Ms(d.GetPartOnStartDay()), c.onStart) << c.name;
    EXPECT_EQ(Ms(d.GetPartOnNextDay()), c.onNext) << c.name;
  }
  const ShiftDurations none;
  EXPECT_EQ(Ms(none.GetPartOnNextDay()), 0u);
  // The empty shift has no times, so its durations are zero, like those of a default object.
  EXPECT_EQ(Ms(ShiftDurations(Shift()).GetDuration()), 0u);
}

TEST(ShiftTest, FailedSplitRegistersNothingButUsesTheCode) {
  Shift::Define("B1", Shift::Other, ShiftTime(1, 0), ShiftDuration(1, 0));
  const int before = Shift("B1").GetCode();
  // A start at 25:00 lies beyond midnight, so the time left on the start day would be negative,
  // and the unsigned subtraction throws.
  EXPECT_THROW(Shift::Define("B2", Shift::Other, ShiftTime(25, 0), ShiftDuration(1, 0)), MultipleUnsignedOverflow);
  EXPECT_EQ(UnknownText("B2"), "class Shift: Schicht unbekannt");
  EXPECT_TRUE(Shift(before + 1).GetName().IsEmpty());
  Shift::Define("B3", Shift::Other, ShiftTime(1, 0), ShiftDuration(1, 0));
  // The code is taken before the split is worked out and is not given back. If B1 has code n, the
  // failed B2 used n + 1, and B3 gets n + 2.
  EXPECT_EQ(Shift("B3").GetCode(), before + 2);
}

TEST(ShiftTest, RedefineReplacesDataOrMovesToTheNewKind) {
  Shift::Define("R1", Shift::Early, ShiftTime(6, 0), ShiftDuration(8, 0));
  const Shift first("R1");

  // Same kind: same code, new times.
  Shift::Redefine("R1", Shift::Early, ShiftTime(22, 0), ShiftDuration(9, 0));
  EXPECT_EQ(Shift("R1"), first);
  EXPECT_EQ(Ms(first.GetDuration()), 9 * H);
  // The object made before the redefinition reads the new times, since it holds the code alone:
  // 22:00 plus 9 hours is 2 hours before midnight and 7 after.
  EXPECT_EQ(Ms(first.GetPartOnStartDay()), 2 * H);
  EXPECT_EQ(Ms(first.GetPartOnNextDay()), 7 * H);

  // Another kind: a new code in that kind's block; the old code keeps its data.
  Shift::Redefine("R1 ", Shift::Night, ShiftTime(21, 0), ShiftDuration(10, 0));
  const Shift moved("R1");
  EXPECT_TRUE(moved.IsNight());
  // The name now leads to the night code. Plans that still hold the old early code keep a readable
  // name and 9 hours.
  EXPECT_NE(moved, first);
  EXPECT_EQ(Ms(moved.GetDuration()), 10 * H);
  EXPECT_EQ(first.GetName().Text(), "R1");
  EXPECT_EQ(Ms(first.GetDuration()), 9 * H);

  // A failed redefinition leaves the entry as it was.
  EXPECT_THROW(Shift::Redefine("R1", Shift::Night, ShiftTime(25, 0), ShiftDuration(1, 0)), MultipleUnsignedOverflow);
  EXPECT_EQ(Shift("R1"), moved);
  // The split fails before the entry is overwritten, so the 10 hours remain.
  EXPECT_EQ(Ms(moved.GetDuration()), 10 * H);

  // An unknown name is simply registered.
  Shift::Redefine("R2", Shift::Late, ShiftTime(14, 0), ShiftDuration(8, 0));
  EXPECT_TRUE(Shift("R2").IsLate());
}

TEST(ShiftTest, ANameReturningToAKindTakesItsOldCodeOfThatKind) {
  // R3 is not registered yet, so Redefine acts as its first definition.
  Shift::Redefine("R3", Shift::Early, ShiftTime(6, 0), ShiftDuration(8, 0));
  const Shift early("R3");
  Shift::Redefine("R3", Shift::Night, ShiftTime(22, 0), ShiftDuration(8, 0));
  const Shift night("R3");
  ASSERT_TRUE(night.IsNight());
  // R4 takes the next free early code as a marker; R5 below shows how many early codes the loop
  // used.
  const Shift nextEarly = [] {
    Shift::Define("R4", Shift::Early, ShiftDuration(1, 0));
    return Shift("R4");
  }();
  // Repeated changes between two kinds must settle on the same two codes. A new code for each
  // change would fill a block after little more than a hundred changes.
  for (int i = 0; i < 10; ++i) {
    Shift::Redefine("R3", Shift::Early, ShiftTime(5, 0), ShiftDuration(9, 0));
    EXPECT_EQ(Shift("R3"), early);
    EXPECT_EQ(Ms(early.GetDuration()), 9 * H);
    Shift::Redefine("R3", Shift::Night, ShiftTime(21, 0), ShiftDuration(10, 0));
    EXPECT_EQ(Shift("R3"), night);
    // 21:00 plus 10 hours leaves 3 hours on the first day and 7 on the next.
    EXPECT_EQ(Ms(night.GetPartOnNextDay()), 7 * H);
  }
  // The codes handed out meanwhile: none.
  Shift::Define("R5", Shift::Early, ShiftDuration(1, 0));
  EXPECT_EQ(Shift("R5").GetCode(), nextEarly.GetCode() + 1);
  // A third kind is new to the name: a new code of that kind.
  Shift::Redefine("R3", Shift::Other, ShiftTime(9, 0), ShiftDuration(4, 0));
  EXPECT_TRUE(Shift("R3").IsOther());
  // The early code keeps its name although R3 now stands for a shift of another kind.
  EXPECT_EQ(early.GetName().Text(), "R3");
}

TEST(ShiftTest, ConcurrentDefinitionsAndLookups) {
  // The threads report through this flag, which is read after they have been joined.
  std::atomic<bool> failed{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &failed] {
      // Four threads with 20 names each take 80 codes of the Other block, which hands out 126. The
      // other tests in this process use it too, so there is little room for higher counts.
      for (int i = 0; i < 20; ++i) {
        // The thread number is part of the name, so no two threads define the same shift, and each
        // can expect its own values back.
        const std::string name = "C" + std::to_string(t) + "_" + std::to_string(i);
        Shift::Define(name, Shift::Other, ShiftTime(6, 0), ShiftDuration(1, 0));
        const Shift s{ShiftName(name)};
        if (s.GetName().Text() != name || Ms(s.GetDuration()) != H) failed = true;
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_FALSE(failed);
}

// Whole lists redefined from several threads at once: every list lands
// whole, and lookups meanwhile see whole entries.
TEST(ShiftTest, ConcurrentRedefinitionsOfWholeLists) {
  std::atomic<bool> failed{false};
  std::atomic<bool> running{true};
  std::thread reader([&] {
    // Reads without pause while the writers work. Every writer gives CL between 1 and 8 hours, so
    // a value outside that range would be a half-written entry.
    while (running) {
      try {
        const std::uint64_t ms = Ms(Shift(ShiftName("CL")).GetDuration());
        if (ms < H || ms > 8 * H) failed = true;
      } catch (const ConditionException&) {
        // Not registered yet.
      }
    }
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &failed] {
      for (int i = 0; i < 50; ++i) {
        // Cycles through 1 to 8 hours: i = 0 gives 1, i = 7 gives 8, and i = 8 gives 1 again.
        const unsigned hours = 1 + static_cast<unsigned>(i % 8);
        // CL is in every thread's list and always late, so it keeps one code while its hours
        // change. The three names added below belong to one thread and change between Other and
        // Night in each round, which reuses their two codes.
        std::vector<Shift::Definition> list{{"CL", Shift::Late, ShiftTime(14, 0), ShiftDuration(hours, 0)}};
        for (int k = 0; k < 3; ++k)
          list.push_back({"L" + std::to_string(t) + std::to_string(k), i % 2 ? Shift::Night : Shift::Other,
                          ShiftTime(6, 0), ShiftDuration(hours, 0)});
        const std::vector<Shift> codes = Shift::RedefineAll(list);
        if (codes.size() != list.size()) failed = true;
        // Starts at 1 because another thread may already have overwritten CL at index 0. The
        // remaining names are written by this thread alone, so they must show exactly the code
        // returned and the hours just set.
        for (std::size_t k = 1; k < list.size(); ++k) {
          if (!(Shift(list[k].name) == codes[k]) || Ms(codes[k].GetDuration()) != hours * H) failed = true;
        }
      }
    });
  }
  for (std::thread& th : threads) th.join();
  // The reader stops after the writers have finished, so it overlaps all their work. Its join
  // would not return without this.
  running = false;
  reader.join();
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Shift("CL").IsLate());
}

TEST(ShiftTypeStringTest, LettersOfCriterionParameters) {
  struct Case {
    const char* letter;
    Shift::ShiftType type;
  };
  // F, S and N count in either case and '*' means free. Everything else gives Other without an
  // error, including the empty text, bytes from 0x80 up and, below, a null pointer.
  const Case cases[] = {
      {"F", Shift::Early}, {"f", Shift::Early},    {"S", Shift::Late},     {"s", Shift::Late},
      {"N", Shift::Night}, {"n", Shift::Night},    {"*", Shift::Free},     {"M", Shift::Other},
      {" ", Shift::Other}, {"\xE4", Shift::Other}, {"\xFF", Shift::Other}, {"", Shift::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(ShiftTypeString(c.letter).Type(), c.type) << c.letter;
  EXPECT_EQ(ShiftTypeString(nullptr).Type(), Shift::Other);
}

}  // namespace
