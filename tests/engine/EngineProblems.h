// Planning problems as interchange text, shared by the interface tests and
// the benchmarks: three 8-hour shifts around the clock.
#pragma once

#include <string>
#include <vector>

struct EngineProblem {
  std::string shifts;
  std::string plan;
  std::vector<std::string> criteria;

  // The criterion array in the form the engine takes it.
  std::vector<char*> CriterionPointers() {
    std::vector<char*> pointers;
    for (std::string& c : criteria) pointers.push_back(c.data());
    return pointers;
  }
};

// A timed shift record: name, the same demand every weekday, start and end
// hour, type letter.
inline std::string ShiftRecord(const char* name, int demand, int start, int end, char type) {
  std::string record(name);
  record.resize(2, ' ');
  for (int d = 0; d < 7; ++d) {
    record += static_cast<char>('0' + demand / 10);
    record += static_cast<char>('0' + demand % 10);
  }
  auto hhmm = [](int h) {
    return std::string{static_cast<char>('0' + h / 10), static_cast<char>('0' + h % 10), '0', '0'};
  };
  record += hhmm(start);
  record += hhmm(end);
  record += type;
  record.resize(32, ' ');
  return record;
}

// Early, late and night shift of 8 hours, each demanded weeks / 4 times a
// day (at least once); the rest of each day is free. No cell is fixed.
inline EngineProblem ThreeShiftProblem(int weeks) {
  const int each = weeks / 4 < 1 ? 1 : weeks / 4;
  EngineProblem p;
  p.shifts =
      ShiftRecord("F", each, 6, 14, 'F') + ShiftRecord("S", each, 14, 22, 'S') + ShiftRecord("N", each, 22, 6, 'N');
  p.plan.assign(static_cast<std::size_t>(16 * weeks), ' ');
  p.criteria = {"vs01NF,NS,SF", "lg020206", "ln030104", "we0402", "wa054800", "gs06"};
  return p;
}

// The four-week problem with three fixed cells: an early shift on Monday of
// week 0, a night shift on Wednesday of week 1 and a free Sunday in week 2.
inline EngineProblem SmallFixedProblem() {
  EngineProblem p = ThreeShiftProblem(4);
  p.plan.replace(0 * 16 + 2 * 0, 2, "F ");
  p.plan.replace(1 * 16 + 2 * 2, 2, "N ");
  p.plan.replace(2 * 16 + 2 * 6, 2, "* ");
  return p;
}
