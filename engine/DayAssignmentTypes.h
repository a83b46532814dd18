// Element types of the day assignment's vectors: the rating of each candidate
// shift of a row, and which row and shift a programme variable stands for.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "RatingValue.h"
#include "Shift.h"
#include "TypeName.h"

template <>
struct TypeName<std::map<Shift, RatingValue>> {
  static std::string Get() { return "class std::map<class Shift,class RatingValue>"; }
};

template <>
struct TypeName<std::pair<int, Shift>> {
  static std::string Get() { return "struct std::pair<int,class Shift>"; }
};
