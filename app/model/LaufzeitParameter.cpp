/*
 * Loads the three settings from the profile, correcting what is out of range, and stores them
 * again as they stand, without a check.
 */
#include "LaufzeitParameter.h"

#include <algorithm>

#include "Numbers.h"
#include "ProfileKeys.h"

CLaufzeitParameter CLaufzeitParameter::Lese() {
  CLaufzeitParameter p;
  p.modus = ProfileKeys::kLaufzeitmodus.Read();
  if (p.modus < 0 || p.modus > 2) p.modus = 0;
  // Hours outside the limits move to the nearer one: 100 becomes 80, 0 becomes 0.25.
  p.stunden = std::clamp(ParseLeadingDouble(ProfileKeys::kLaufzeitParamStunden.Read()), kMinStunden, kMaxStunden);
  p.faktor = std::clamp(ParseLeadingDouble(ProfileKeys::kLaufzeitParamFaktor.Read()), kMinFaktor, kMaxFaktor);
  return p;
}

void CLaufzeitParameter::Schreibe() const {
  ProfileKeys::kLaufzeitmodus.Write(modus);
  ProfileKeys::kLaufzeitParamStunden.Write(FormatC("%.2f", stunden));
  ProfileKeys::kLaufzeitParamFaktor.Write(FormatC("%.2f", faktor));
}
