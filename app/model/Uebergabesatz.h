// Character positions of the records the engine takes as input: the shift
// record of one shift type and the plan row of one week.
#pragma once

#include <cstddef>

namespace Uebergabesatz {

// The shift record: 32 characters, unused ones blank.
inline constexpr std::size_t kSchichtLaenge = 32;
inline constexpr std::size_t kKurzbezeichnung = 0;  // two characters
inline constexpr std::size_t kNamenBreite = 2;
inline constexpr std::size_t kBedarf = 2;  // two digits per weekday, Monday first
inline constexpr std::size_t kBedarfBreite = 2;
inline constexpr std::size_t kBeginn = 16;  // hhmm
inline constexpr std::size_t kEnde = 20;    // hhmm
inline constexpr std::size_t kZeitBreite = 4;
inline constexpr std::size_t kTypbuchstabe = 24;

// Where the demand of weekday d (0 = Monday) begins.
constexpr std::size_t Bedarf(int d) { return kBedarf + kBedarfBreite * static_cast<std::size_t>(d); }

// The plan row: two characters per weekday, then two blanks.
inline constexpr std::size_t kPlanZeileLaenge = 16;

}  // namespace Uebergabesatz
