/*
 * Holds the criteria set as twelve separate members and gives them one index through GetKriterium,
 * which the loops over the set and the listings go through. The index order is also the order of
 * the serialized block and of the criterion strings, so moving a case changes all of them
 * together. A rank above 0 marks a criterion as used; 0 and negative ranks count as unused.
 */
#include "Kriterien.h"

#include "Archive.h"
#include "Numbers.h"
#include "StringIds.h"
#include "StringTable.h"

CKriterien::CKriterien() = default;
CKriterien::~CKriterien() = default;

void CKriterien::SetzeStandard() {
  *this = CKriterien();
  m_vs.SetRang(1);
  m_vs.SetWert("NF,SF,NS");
  m_ln.SetRang(2);
  m_ln.SetBereich(1, 3);
  m_rr.SetRang(3);
  m_rr.SetWert("FSN");
}

// Borrows the lookup of the const overload; casting const away is allowed because this object is
// not const.
CKriterium* CKriterien::GetKriterium(int index) {
  return const_cast<CKriterium*>(static_cast<const CKriterien*>(this)->GetKriterium(index));
}

const CKriterium* CKriterien::GetKriterium(int index) const {
  switch (index) {
    case 0:
      return &m_vs;
    case 1:
      return &m_lg;
    case 2:
      return &m_ln;
    case 3:
      return &m_lx;
    case 4:
      return &m_we;
    case 5:
      return &m_us;
    case 6:
      return &m_rr;
    case 7:
      return &m_sw;
    case 8:
      return &m_wa;
    case 9:
      return &m_gs;
    case 10:
      return &m_lf;
    case 11:
      return &m_ls;
    default:
      return nullptr;
  }
}

void CKriterien::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    for (int i = 0; i < kAnzahl; ++i) GetKriterium(i)->Serialize(ar);
    return;
  }
  // Loading goes into a local set first, so an exception halfway through leaves this one
  // untouched. The block carries no index or count, only the twelve criteria in order.
  CKriterien read;
  for (int i = 0; i < kAnzahl; ++i) read.GetKriterium(i)->Serialize(ar);
  *this = read;
}

int CKriterien::GetAnzahlVerwendet() const {
  int n = 0;
  for (int i = 0; i < kAnzahl; ++i) n += GetKriterium(i)->GetRang() > 0 ? 1 : 0;
  return n;
}

std::string CKriterien::GetName(int index) {
  if (index < 0 || index >= kAnzahl) return std::string();
  // Needs the twelve name ids to be consecutive and in criteria order.
  return LoadString(IDS_VERBOTENE_SCHICHTFOLGEN + index);
}

std::string CKriterien::GetBeschreibung(int index) const {
  const CKriterium* k = GetKriterium(index);
  if (k == nullptr) return LoadString(IDS_UNGUELTIGES_KRITERIUM);
  const std::string name = GetName(index);
  if (k->GetRang() >= 1) {
    return FormatC(LoadString(IDS_KRITERIUM_MIT_RANG).c_str(), name.c_str(), k->GetRang()) + k->GetAnzeige();
  }
  return FormatC(LoadString(IDS_KRITERIUM_OHNE_RANG).c_str(), name.c_str());
}

std::vector<std::string> CKriterien::GetKriteriumStrings() const {
  std::vector<std::string> strings;
  for (int i = 0; i < kAnzahl; ++i) {
    if (GetKriterium(i)->GetRang() > 0) strings.push_back(GetKriterium(i)->GetKriteriumString());
  }
  return strings;
}
