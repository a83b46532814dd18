/*
 * Cuts a plan out of fixed-offset text: the head becomes the title, each block a week whose
 * statistics are computed before its marks are stored.
 */
#include "Planuebernahme.h"

#include <string>

#include "Schichtplan.h"
#include "Schichttyp.h"
#include "Wochenzeit.h"

namespace {

// The n bytes from offset p, blank-filled past the end of the text.
std::string Ausschnitt(std::string_view text, std::size_t p, std::size_t n) {
  // The test keeps substr from throwing when p lies past the end.
  std::string s(n, ' ');
  if (p < text.size()) text.substr(p, n).copy(s.data(), n);
  return s;
}

}  // namespace

CSchichtplan ErzeugePlanAusText(std::string_view text, int wochen, int kriterien, const std::vector<CSchichttyp>& typen,
                                const CZeitWerte& zeiten) {
  CSchichtplan plan;
  const std::string kopf = Ausschnitt(text, 0, kPlanKopf);
  plan.SetTitel(kopf.data(), kopf.size());
  for (int w = 0; w < wochen; ++w) {
    // Week 2 starts at 64 + 2 * 512 = 1088.
    const std::size_t block = kPlanKopf + kPlanWochenblock * static_cast<std::size_t>(w);
    CSchichtplanWoche woche{CWochenZeile(Ausschnitt(text, block, CWochenZeile::kZeichen))};
    woche.GetStatistik().Berechne(woche, typen, zeiten);
    woche.GetFehler().Loesche();
    for (int k = 0; k < kriterien; ++k) {
      const std::size_t marken = 64 + 8 * static_cast<std::size_t>(k);
      // A mask must fit in its block: k = 55 ends at 504 + 7 = 511, k = 56 would reach into the
      // next week.
      if (marken + kTageProWoche > kPlanWochenblock) break;
      woche.GetFehler().Setze(k, Ausschnitt(text, block + marken, kTageProWoche));
    }
    plan.SetWoche(w, woche);
  }
  return plan;
}
