/*
 * Formats each kind of criterion three ways, for display, as a plain parameter and as a
 * fixed-width field of the engine string, and exchanges it with an archive. The base class
 * supplies the rank and the frame of the string; the derived kinds add their parameter.
 */
#include "Kriterium.h"

#include <algorithm>
#include <cmath>

#include "Archive.h"
#include "Numbers.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

std::string TwoDigits(int value) { return FormatC("%02d", std::clamp(value, 0, 99)); }

// Hours as whole hours and minutes, minutes rounded, at most 99:59.
std::string HoursAndMinutes(double hours) {
  constexpr long kMax = 99 * 60 + 59;
  long minutes = 0;
  // The limit is tested before rounding, which keeps huge values out of lround. 7.5 hours give 450
  // minutes and "0730"; zero, negative and NaN give "0000".
  if (hours > 0) minutes = hours * 60 >= kMax ? kMax : std::min(std::lround(hours * 60), kMax);
  return FormatC("%02ld%02ld", minutes / 60, minutes % 60);
}

}  // namespace

std::string CKriterium::GetText() const { return GetParameter(); }

std::string CKriterium::GetAnzeige() const { return m_rang < 1 ? LoadString(IDS_NICHT_VERWENDET) : GetText(); }

// The rank comes first in each kind; changing the order of the exchanges would make stored sets
// unreadable.
void CKriterium::Serialize(CArchive& ar) { ar.Exchange(m_rang); }

// Code "wa" with rank 6 and 48 hours gives "wa064800".
std::string CKriterium::GetKriteriumString() const { return m_code + TwoDigits(m_rang) + GetUebergabeParameter(); }

void CKriteriumText::Serialize(CArchive& ar) {
  CKriterium::Serialize(ar);
  ar.Exchange(m_text);
}

// Not clamped, unlike GetUebergabeParameter: 100 takes three digits here but becomes 99 there.
std::string CKriteriumBereich::GetParameter() const { return FormatC("%02d%02d", m_von, m_bis); }

std::string CKriteriumBereich::GetText() const { return FormatC(LoadString(IDS_VON_BIS).c_str(), m_von, m_bis); }

std::string CKriteriumBereich::GetUebergabeParameter() const { return TwoDigits(m_von) + TwoDigits(m_bis); }

void CKriteriumBereich::Serialize(CArchive& ar) {
  CKriterium::Serialize(ar);
  ar.Exchange(m_von);
  ar.Exchange(m_bis);
}

std::string CKriteriumZahl::GetParameter() const { return FormatC("%02d", m_wert); }

std::string CKriteriumZahl::GetUebergabeParameter() const { return TwoDigits(m_wert); }

void CKriteriumZahl::Serialize(CArchive& ar) {
  CKriterium::Serialize(ar);
  ar.Exchange(m_wert);
}

std::string CKriteriumStunden::GetParameter() const { return FormatC("%5.2f", m_wert); }

std::string CKriteriumStunden::GetUebergabeParameter() const { return HoursAndMinutes(m_wert); }

void CKriteriumStunden::Serialize(CArchive& ar) {
  CKriterium::Serialize(ar);
  ar.Exchange(m_wert);
}
