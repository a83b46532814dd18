/*
 * Serves the configured night and weekend times from one process-wide cache. Each getter reads its
 * profile keys while its slot still holds a not-loaded marker and then answers from the slot.
 * Speichere fills the slots and writes the keys, Vergiss puts the markers back, and
 * PruefeAbweichung compares a document with these values and may overwrite the document after
 * asking.
 */
#include "ZeitKonfiguration.h"

#include "Numbers.h"
#include "ProfileKeys.h"

namespace {

struct CCache {
  CTimeValue nachtBeginn, nachtEnde, wochenendeBeginn, wochenendeEnde;
  int wochenendeBeginnTag, wochenendeEndeTag;
  CZeitKonfiguration::Rueckfrage frage;
};

// The marker for an unread time: its year lies below the limit of 2000 that Zeit tests, while
// Uhrzeit dates loaded times 2001.
CTimeValue NichtGeladen() { return CTimeValue::FromLocal(1975, 1, 1, 0, 0, 0); }

// Built on the first call, so code that runs during static initialisation can use it whatever the
// order of the source files.
CCache& Cache() {
  static CCache cache{NichtGeladen(), NichtGeladen(), NichtGeladen(), NichtGeladen(), -1, -1, {}};
  return cache;
}

const CTimeValue& Zeit(CTimeValue& slot, const CProfileInt& stunde, const CProfileInt& minute) {
  if (slot.GetYear() < 2000) slot = CZeitWerte::Uhrzeit(stunde.Read(), minute.Read());
  return slot;
}

int Tag(int& slot, const CProfileInt& key) {
  // Days use -1 as the marker because 0 is a valid index. A negative value in the profile would be
  // read again on each call.
  if (slot < 0) slot = key.Read();
  return slot;
}

}  // namespace

using namespace ProfileKeys;

CTimeValue CZeitKonfiguration::GetNachtBeginn() { return Zeit(Cache().nachtBeginn, kNBeginntStunde, kNBeginntMinute); }
CTimeValue CZeitKonfiguration::GetNachtEnde() { return Zeit(Cache().nachtEnde, kNEndetStunde, kNEndetMinute); }
CTimeValue CZeitKonfiguration::GetWochenendeBeginn() {
  return Zeit(Cache().wochenendeBeginn, kWBeginntStunde, kWBeginntMinute);
}
CTimeValue CZeitKonfiguration::GetWochenendeEnde() {
  return Zeit(Cache().wochenendeEnde, kWEndetStunde, kWEndetMinute);
}
int CZeitKonfiguration::GetWochenendeBeginnTag() { return Tag(Cache().wochenendeBeginnTag, kWBeginntTag); }
int CZeitKonfiguration::GetWochenendeEndeTag() { return Tag(Cache().wochenendeEndeTag, kWEndetTag); }

CZeitWerte CZeitKonfiguration::Get() {
  CZeitWerte w;
  w.nachtBeginn = GetNachtBeginn();
  w.nachtEnde = GetNachtEnde();
  w.wochenendeBeginnTag = GetWochenendeBeginnTag();
  w.wochenendeBeginn = GetWochenendeBeginn();
  w.wochenendeEndeTag = GetWochenendeEndeTag();
  w.wochenendeEnde = GetWochenendeEnde();
  return w;
}

void CZeitKonfiguration::Speichere(const CZeitWerte& w) {
  // The cache keeps the full values, but the profile receives only day, hour and minute. After
  // Vergiss the times come back dated 1 January 2001 with seconds 0.
  CCache& c = Cache();
  c.nachtBeginn = w.nachtBeginn;
  c.nachtEnde = w.nachtEnde;
  c.wochenendeBeginnTag = w.wochenendeBeginnTag;
  c.wochenendeBeginn = w.wochenendeBeginn;
  c.wochenendeEndeTag = w.wochenendeEndeTag;
  c.wochenendeEnde = w.wochenendeEnde;
  kWBeginntTag.Write(w.wochenendeBeginnTag);
  kWBeginntStunde.Write(w.wochenendeBeginn.GetHour());
  kWBeginntMinute.Write(w.wochenendeBeginn.GetMinute());
  kWEndetTag.Write(w.wochenendeEndeTag);
  kWEndetStunde.Write(w.wochenendeEnde.GetHour());
  kWEndetMinute.Write(w.wochenendeEnde.GetMinute());
  kNBeginntStunde.Write(w.nachtBeginn.GetHour());
  kNBeginntMinute.Write(w.nachtBeginn.GetMinute());
  kNEndetStunde.Write(w.nachtEnde.GetHour());
  kNEndetMinute.Write(w.nachtEnde.GetMinute());
}

void CZeitKonfiguration::Vergiss() {
  CCache& c = Cache();
  // The installed question is kept; only the six values are dropped.
  c.nachtBeginn = c.nachtEnde = c.wochenendeBeginn = c.wochenendeEnde = NichtGeladen();
  c.wochenendeBeginnTag = c.wochenendeEndeTag = -1;
}

bool CZeitKonfiguration::WeichtAb(const CZeitWerte& w) {
  // Times are compared as whole values, so the same hour and minute on another date counts as a
  // difference.
  return w.wochenendeBeginnTag != GetWochenendeBeginnTag() || w.wochenendeBeginn != GetWochenendeBeginn() ||
         w.wochenendeEndeTag != GetWochenendeEndeTag() || w.wochenendeEnde != GetWochenendeEnde() ||
         w.nachtBeginn != GetNachtBeginn() || w.nachtEnde != GetNachtEnde();
}

void CZeitKonfiguration::SetAbweichungsRueckfrage(Rueckfrage frage) { Cache().frage = std::move(frage); }

bool CZeitKonfiguration::PruefeAbweichung(CZeitWerte& dokument) { return PruefeAbweichung(dokument, Cache().frage); }

bool CZeitKonfiguration::PruefeAbweichung(CZeitWerte& dokument, const Rueckfrage& frage) {
  if (!WeichtAb(dokument) || !frage) return false;
  // A copy, so the document receives the values the question was shown, even if answering changes
  // the cache.
  const CZeitWerte konfiguration = Get();
  if (!frage(konfiguration, dokument)) return false;
  dokument = konfiguration;
  return true;
}

std::string ZeitenDlgTitel(const std::string* dokumentTitel) {
  if (dokumentTitel == nullptr) return "Zeiten festlegen";
  return FormatC("Zeiten festlegen f\xFCr %s", dokumentTitel->c_str());
}
