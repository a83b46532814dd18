// The twelve rating criteria of one planning problem in their fixed order;
// the index is a criterion's place everywhere in the program.
#pragma once

#include <string>
#include <vector>

#include "Kriterium.h"

class CArchive;

class CKriterien {
 public:
  // The criteria's indexes, named by their codes.
  enum Index : int { vs, lg, ln, lx, we, us, rr, sw, wa, gs, lf, ls };
  static constexpr int kAnzahl = 12;
  static_assert(ls + 1 == kAnzahl);

  // All ranks 0, empty texts, zero numbers.
  CKriterien();
  virtual ~CKriterien();
  CKriterien(const CKriterien&) = default;
  CKriterien& operator=(const CKriterien&) = default;

  // vs rank 1 "NF,SF,NS", ln rank 2 from 1 to 3, rr rank 3 "FSN"; the rest unused.
  void SetzeStandard();
  // The criteria block. A read that fails leaves the set unchanged.
  void Serialize(CArchive& ar);

  int GetAnzahlVerwendet() const;
  // Name of criterion index (empty outside 0-11).
  static std::string GetName(int index);
  // One line for listings.
  std::string GetBeschreibung(int index) const;

  // Null outside 0-11.
  CKriterium* GetKriterium(int index);
  const CKriterium* GetKriterium(int index) const;

  // Each criterion as its own kind.
  CKriteriumText& Vs() { return m_vs; }
  CKriteriumBereich& Lg() { return m_lg; }
  CKriteriumBereich& Ln() { return m_ln; }
  CKriteriumBereich& Lx() { return m_lx; }
  CKriteriumZahl& We() { return m_we; }
  CKriteriumText& Us() { return m_us; }
  CKriteriumText& Rr() { return m_rr; }
  CKriteriumZahl& Sw() { return m_sw; }
  CKriteriumStunden& Wa() { return m_wa; }
  CKriteriumText& Gs() { return m_gs; }
  CKriteriumBereich& Lf() { return m_lf; }
  CKriteriumBereich& Ls() { return m_ls; }
  const CKriteriumText& Vs() const { return m_vs; }
  const CKriteriumBereich& Lg() const { return m_lg; }
  const CKriteriumBereich& Ln() const { return m_ln; }
  const CKriteriumBereich& Lx() const { return m_lx; }
  const CKriteriumZahl& We() const { return m_we; }
  const CKriteriumText& Us() const { return m_us; }
  const CKriteriumText& Rr() const { return m_rr; }
  const CKriteriumZahl& Sw() const { return m_sw; }
  const CKriteriumStunden& Wa() const { return m_wa; }
  const CKriteriumText& Gs() const { return m_gs; }
  const CKriteriumBereich& Lf() const { return m_lf; }
  const CKriteriumBereich& Ls() const { return m_ls; }

  // Calls aktion(index, criterion) for the twelve in index order, each
  // criterion as its own kind.
  template <class Aktion>
  void FuerJedes(Aktion&& aktion) {
    Besuche(*this, aktion);
  }
  template <class Aktion>
  void FuerJedes(Aktion&& aktion) const {
    Besuche(*this, aktion);
  }

  // One criterion string per criterion with a rank above 0, in index order.
  std::vector<std::string> GetKriteriumStrings() const;

 private:
  template <class Kriterien, class Aktion>
  static void Besuche(Kriterien& k, Aktion& aktion) {
    aktion(vs, k.m_vs);
    aktion(lg, k.m_lg);
    aktion(ln, k.m_ln);
    aktion(lx, k.m_lx);
    aktion(we, k.m_we);
    aktion(us, k.m_us);
    aktion(rr, k.m_rr);
    aktion(sw, k.m_sw);
    aktion(wa, k.m_wa);
    aktion(gs, k.m_gs);
    aktion(lf, k.m_lf);
    aktion(ls, k.m_ls);
  }

  CKriteriumText m_vs{"vs"};
  CKriteriumBereich m_lg{"lg"};
  CKriteriumBereich m_ln{"ln"};
  CKriteriumBereich m_lx{"lx"};
  CKriteriumZahl m_we{"we"};
  CKriteriumText m_us{"us"};
  CKriteriumText m_rr{"rr"};
  CKriteriumZahl m_sw{"sw"};
  CKriteriumStunden m_wa{"wa"};
  CKriteriumText m_gs{"gs"};
  CKriteriumBereich m_lf{"lf"};
  CKriteriumBereich m_ls{"ls"};
};
