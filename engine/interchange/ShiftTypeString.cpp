/*
 * Maps a kind letter to a shift kind by one lookup in a 256-entry table, built on first use and
 * shared by later calls.
 */
#include "ShiftTypeString.h"

#include <array>

namespace {

using KindTable = std::array<Shift::ShiftType, 256>;

const KindTable& Kinds() {
  static const KindTable table = [] {
    KindTable t;
    t.fill(Shift::Other);
    t[static_cast<unsigned char>('F')] = Shift::Early;
    t[static_cast<unsigned char>('f')] = Shift::Early;
    t[static_cast<unsigned char>('S')] = Shift::Late;
    t[static_cast<unsigned char>('s')] = Shift::Late;
    t[static_cast<unsigned char>('N')] = Shift::Night;
    t[static_cast<unsigned char>('n')] = Shift::Night;
    t[static_cast<unsigned char>('*')] = Shift::Free;
    return t;
  }();
  return table;
}

}  // namespace

// The cast keeps the index within 0 .. 255, since a plain char may be negative.
Shift::ShiftType ShiftTypeString::Type() const { return Kinds()[static_cast<unsigned char>(m_Letter)]; }
