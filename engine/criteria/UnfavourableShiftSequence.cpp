/*
 * Matches the sequence by carrying all partial matches from day to day. Forward appends a
 * fixed-size state derived from the previous one, and Backward drops the last state and reads the
 * count from the one below. The initial state is kept, so there is always one to start from.
 */
#include "UnfavourableShiftSequence.h"

#include <algorithm>
#include <cstddef>

UnfavourableShiftSequence::UnfavourableShiftSequence(int id, int rank, const std::list<Shift::ShiftType>& sequence)
    : Condition(id, rank), m_Types(static_cast<int>(sequence.size())), m_Length(static_cast<int>(sequence.size())) {
  std::copy(sequence.begin(), sequence.end(), m_Types.begin());
  m_Types.SetUsed(m_Length);
  Reset();
}

void UnfavourableShiftSequence::WrapUp(int& count, VectorStack<bool>& changes) {
  WrapUpBy(m_Length - 1, count, changes);
}

void UnfavourableShiftSequence::Reset() { m_States.assign(static_cast<std::size_t>(Stride()), 0); }

void UnfavourableShiftSequence::Forward() {
  ++*m_Current;
  m_Last = m_Current->Current();
  const Shift::ShiftType t = m_Last.GetType();

  const std::size_t stride = static_cast<std::size_t>(Stride());
  const std::size_t from = m_States.size() - stride;
  m_States.resize(m_States.size() + stride);
  // Taken after the resize, which may move the buffer.
  const int* before = m_States.data() + from;
  int* after = m_States.data() + from + stride;

  int n = 0;
  for (int i = 0; i < before[1]; ++i) {
    int p = before[2 + i];
    if (t != m_Types[p]) continue;
    // For kinds A, A, B, two days of A leave partial matches 2 and 1; a B then completes the first
    // and drops the second.
    if (++p == m_Length) {
      ++m_Count;
    } else {
      after[2 + n++] = p;
    }
  }
  // The length test keeps an empty sequence from reading element 0. A single-element sequence
  // completes at once and stores no partial match.
  if (m_Length > 0 && t == m_Types[0]) {
    if (m_Length == 1) {
      ++m_Count;
    } else {
      after[2 + n++] = 1;
    }
  }
  after[0] = m_Count;
  after[1] = n;
}

void UnfavourableShiftSequence::Backward() {
  --*m_Current;
  m_Last = m_Current->Current();
  const std::size_t stride = static_cast<std::size_t>(Stride());
  // The initial state stays.
  if (m_States.size() > stride) m_States.resize(m_States.size() - stride);
  m_Count = m_States[m_States.size() - stride];
}
