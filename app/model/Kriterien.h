// The twelve rating criteria of one planning problem in their fixed order;
// the index is a criterion's place everywhere in the program.
#pragma once

#include <string>
#include <vector>

#include "Kriterium.h"

class CArchive;

class CKriterien {
 public:
  static constexpr int kAnzahl = 12;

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

  // One criterion string per criterion with a rank above 0, in index order.
  std::vector<std::string> GetKriteriumStrings() const;

 private:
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
