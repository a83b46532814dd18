// The focus bookkeeping of a wizard page's model: the field that has the
// focus (set when it is entered) and a wish where the focus is to go next.
#pragma once

#include <optional>
#include <utility>

#include "SeitenFeld.h"

class CSeitenFokus {
 public:
  void Betrete(CFeldPos pos) { m_fokus = pos; }
  // pos was left: it has the focus no longer.
  void Verlasse(CFeldPos pos) {
    if (m_fokus == pos) m_fokus.reset();
  }
  void Vergiss() { m_fokus.reset(); }

  void Wuensche(CFeldPos pos) { m_wunsch = pos; }
  // Where the focus is to go, once.
  std::optional<CFeldPos> NimmWunsch() { return std::exchange(m_wunsch, std::nullopt); }

  // The focused field (if any) checked by verlasse(pos) as though it were
  // left; it keeps the focus, so later typing is checked again when it is.
  template <class Verlasse>
  void Uebernimm(Verlasse verlasse) {
    if (!m_fokus) return;
    const CFeldPos pos = *m_fokus;
    verlasse(pos);
    m_fokus = pos;
  }

 private:
  std::optional<CFeldPos> m_fokus;
  std::optional<CFeldPos> m_wunsch;
};
