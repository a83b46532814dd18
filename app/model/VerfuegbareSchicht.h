// One entry of the pre-assignment page's list of available shifts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Wochenzeit.h"

struct CVerfuegbareSchicht {
  std::string kurz;  // two characters; "* " for the free day
  std::string beschreibung;
  // How many cells of each weekday may hold the code.
  std::array<std::int32_t, kTageProWoche> anzahl{};
};
