// Shared by the document tests: a profile and a scripted prompt per test,
// typing into the demand pages' fields, bytes of the archive encoding
// written by hand, and a small document.
#pragma once

#include <fnmatch.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "KelvaranDaten.h"
#include "MemoryProfile.h"
#include "ScriptedPrompt.h"
#include "ZeitKonfiguration.h"

class DokumentTest : public ::testing::Test {
 protected:
  DokumentTest() : m_profilScope(m_profil) { CZeitKonfiguration::Vergiss(); }
  ~DokumentTest() override {
    CZeitKonfiguration::Vergiss();
    CZeitKonfiguration::SetAbweichungsRueckfrage({});
  }

  CMemoryProfile m_profil;
  CProfileScope m_profilScope;
  CScriptedPrompt m_prompt;
};

// Text typed into a field of a demand page's model: entered, set, left.
template <class Modell>
void Tippe(Modell& m, int feld, const std::string& text) {
  m.BetreteFeld(feld);
  m.Feld(feld) = text;
  m.VerlasseFeld(feld);
}

// Whether the first entry of a file dialog's filter ("Name|*.A;*.b|...")
// shows a file of that name, matched by case as the platform's dialog does.
inline bool FilterZeigt(std::string_view filter, const std::string& name) {
  const std::size_t von = filter.find('|') + 1;
  const std::string muster(filter.substr(von, filter.find('|', von) - von));
  for (std::size_t i = 0; i <= muster.size();) {
    const std::size_t ende = std::min(muster.find(';', i), muster.size());
    if (fnmatch(muster.substr(i, ende - i).c_str(), name.c_str(), 0) == 0) return true;
    i = ende + 1;
  }
  return false;
}

// Little-endian bytes, built without the archive writer.
struct CBytes {
  std::string s;

  CBytes& I32(std::int32_t v) {
    for (int b = 0; b < 4; ++b) s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF));
    return *this;
  }
  CBytes& U32(std::uint32_t v) { return I32(static_cast<std::int32_t>(v)); }
  CBytes& F64(double v) {
    char b[8];
    std::memcpy(b, &v, 8);
    s.append(b, 8);
    return *this;
  }
  // Short texts only (below 255 bytes).
  CBytes& Text(const std::string& t) {
    s.push_back(static_cast<char>(t.size()));
    s += t;
    return *this;
  }
  CBytes& Raw(const std::string& t) {
    s += t;
    return *this;
  }
};

// Seconds of 2001-01-01 hh:mm in Europe/Berlin (UTC+1 in January).
inline std::int32_t Berlin2001(int stunde, int minute) { return 978307200 + (stunde - 1) * 3600 + minute * 60; }

// A shift type "FR" 06:00-14:00 with 0:30 pause and a demand of 1 Monday-Friday.
inline CSchichttyp Fruehschicht() {
  CSchichttyp typ(CSchichtZeit("FR", "Fr\xFChschicht", 6, 0, 14, 0, 0, 30));
  for (int d = 0; d < 5; ++d) typ.SetBedarf(d, 1);
  return typ;
}

// A plan with the given title and week rows; week w's working hours are arbeit[w].
inline CSchichtplan Plan(const std::string& titel, const std::vector<std::string>& zeilen,
                         const std::vector<double>& arbeit = {}) {
  CSchichtplan plan;
  plan.SetTitel(titel.data(), titel.size());
  for (std::size_t w = 0; w < zeilen.size(); ++w) {
    CSchichtplanWoche woche{CWochenZeile(zeilen[w])};
    const double h = w < arbeit.size() ? arbeit[w] : 0.0;
    woche.GetStatistik().Setze(h, h / 2, h / 4, h / 8, 5.0);
    plan.SetWoche(static_cast<int>(w), woche);
  }
  return plan;
}
