// The registry entry of one shift code: name, start and durations.
#pragma once

#include "ShiftDuration.h"
#include "ShiftName.h"
#include "Time.h"

class ShiftData {
 public:
  ShiftData() = default;
  ShiftData(const ShiftData&) = default;
  ShiftData& operator=(const ShiftData&) = default;
  virtual ~ShiftData() = default;

  // Stores the three and splits the duration at midnight. On failure the
  // entry is left as it was.
  void Set(const ShiftName& name, const ShiftTime& start, const ShiftDuration& duration);

  const ShiftName& GetName() const { return m_Name; }
  const ShiftTime& GetStart() const { return m_Start; }
  const ShiftDuration& GetDuration() const { return m_Duration; }
  const ShiftDuration& GetPartOnStartDay() const { return m_PartOnStartDay; }
  const ShiftDuration& GetPartOnNextDay() const { return m_PartOnNextDay; }

 private:
  ShiftName m_Name;
  ShiftTime m_Start;
  ShiftDuration m_Duration;
  ShiftDuration m_PartOnStartDay;
  ShiftDuration m_PartOnNextDay;
};
