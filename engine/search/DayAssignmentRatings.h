// The look-ahead ratings of one day's candidates, as the day assignment
// reads them: for every week row, the rating of each of the day's distinct
// shifts (in code order), WorstRating where the trees gave none. Kept by
// the search object, so that every day reuses its storage.
#pragma once

#include "RatingValue.h"
#include "Shift.h"
#include "ShiftSet.h"
#include "VECTOR.h"

class DayAssignmentRatings {
 public:
  // weeks rows over the distinct shifts, every rating WorstRating; storage
  // that is large enough is kept.
  void Reset(int weeks, const SingleShiftSet& distinct) {
    m_Weeks = weeks;
    m_Count = distinct.Size();
    const int pairs = weeks * m_Count;
    if (m_Shifts.GetSize() < m_Count) m_Shifts.Alloc(m_Count);
    if (m_Ratings.GetSize() < pairs) m_Ratings.Alloc(pairs);
    int s = 0;
    for (const Shift& shift : distinct) m_Shifts[s++] = shift;
    for (int k = 0; k < pairs; ++k) m_Ratings[k].SetWorst();
  }

  int Weeks() const { return m_Weeks; }
  // The number of distinct shifts.
  int Shifts() const { return m_Count; }
  // Distinct shift s (from 0).
  const Shift& ShiftAt(int s) const { return m_Shifts[s]; }

  // The index of the shift among the distinct shifts, -1 for none. `next`
  // is tried first and afterwards follows the index found, so candidates
  // met in code order are found at once.
  int IndexOf(const Shift& shift, int& next) const {
    int s = next < m_Count && m_Shifts[next] == shift ? next : -1;
    for (int i = 0; i < m_Count && s < 0; ++i) {
      if (m_Shifts[i] == shift) s = i;
    }
    if (s >= 0) next = s + 1;
    return s;
  }

  // The rating of distinct shift s in row w.
  RatingValue& At(int w, int s) { return m_Ratings[w * m_Count + s]; }
  const RatingValue& At(int w, int s) const { return m_Ratings[w * m_Count + s]; }

 private:
  int m_Weeks = 0;
  int m_Count = 0;
  VECTOR<Shift> m_Shifts;
  VECTOR<RatingValue> m_Ratings;
};
