/*
 * Builds shift lengths through MakeDuration, so minutes may exceed 59: 90 become 5,400,000 ms.
 */
#include "ShiftDuration.h"

ShiftDuration::ShiftDuration(unsigned minutes) : Duration(MakeDuration(0, minutes)) {}

ShiftDuration::ShiftDuration(unsigned hours, unsigned minutes) : Duration(MakeDuration(hours, minutes)) {}

ShiftDuration& ShiftDuration::operator=(unsigned minutes) {
  Duration::operator=(MakeDuration(0, minutes));
  return *this;
}
