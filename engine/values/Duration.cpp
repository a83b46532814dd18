/*
 * Converts between counts of time units and two-digit durations. Both directions pass through a
 * 64-bit millisecond count whose upper and lower 32 bits are the high and low digit, so the
 * products are formed in plain integers and the checked += only joins the parts.
 */
#include "Duration.h"

constinit const Duration Duration::Hour(0, 3'600'000);
constinit const Duration Duration::Minute(0, 60'000);
constinit const Duration Duration::Second(0, 1'000);
constinit const Duration Duration::Millisecond(0, 1);

namespace {

// Every product of a 32-bit count with a unit of at most one hour, and the
// sum of four of them, fits in 64 bits.
Duration FromMilliseconds(std::uint64_t ms) {
  return Duration(static_cast<std::uint32_t>(ms >> 32), static_cast<std::uint32_t>(ms));
}

std::uint64_t Milliseconds(const Duration& d) { return (std::uint64_t{d.High()} << 32) | d.Low(); }

}  // namespace

Duration MakeDuration(unsigned hours, unsigned minutes, unsigned seconds, unsigned milliseconds) {
  Duration result;
  result += FromMilliseconds(std::uint64_t{hours} * Milliseconds(Duration::Hour));
  result += FromMilliseconds(std::uint64_t{minutes} * Milliseconds(Duration::Minute));
  result += FromMilliseconds(std::uint64_t{seconds} * Milliseconds(Duration::Second));
  result += FromMilliseconds(std::uint64_t{milliseconds});
  return result;
}

Duration Duration::FromHours(unsigned n) { return MakeDuration(n, 0); }

void Duration::SplitHoursMinutes(int& hours, int& minutes) const {
  // Cleared before the check, so both outputs are 0 when it throws.
  hours = 0;
  minutes = 0;
  if (!IsComplete()) throw MultipleUnsignedNotInitialized();
  const std::uint64_t ms = Milliseconds(*this);
  hours = static_cast<int>(ms / Milliseconds(Hour));
  // 5,430,000 ms gives 1 hour; the remainder 1,830,000 / 60,000 gives 30 minutes.
  minutes = static_cast<int>(ms % Milliseconds(Hour) / Milliseconds(Minute));
}
