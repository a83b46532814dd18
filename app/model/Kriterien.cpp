/*
 * Stores the twelve criteria as separately typed members and lets GetKriterium map an index to its
 * member, so that the other methods can loop over 0 to kAnzahl - 1. A rank above 0 marks a
 * criterion as used, and both the count and the criterion strings filter on that.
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

CKriterium* CKriterien::GetKriterium(int index) {
  // Casting const away is allowed because this overload runs on a non-const object; one switch
  // thus serves both.
  return const_cast<CKriterium*>(static_cast<const CKriterien*>(this)->GetKriterium(index));
}

const CKriterium* CKriterien::GetKriterium(int index) const {
  switch (index) {
    case vs:
      return &m_vs;
    case lg:
      return &m_lg;
    case ln:
      return &m_ln;
    case lx:
      return &m_lx;
    case we:
      return &m_we;
    case us:
      return &m_us;
    case rr:
      return &m_rr;
    case sw:
      return &m_sw;
    case wa:
      return &m_wa;
    case gs:
      return &m_gs;
    case lf:
      return &m_lf;
    case ls:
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
  // Reading goes into a local set, and an exception on the way skips the final assignment.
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
  // The name texts must have consecutive ids in the order of Index: index 2 loads the first id
  // plus 2.
  return LoadString(IDS_VERBOTENE_SCHICHTFOLGEN + index);
}

std::string CKriterien::GetBeschreibung(int index) const {
  const CKriterium* k = GetKriterium(index);
  if (k == nullptr) return LoadString(IDS_UNGUELTIGES_KRITERIUM);
  const std::string name = GetName(index);
  if (k->GetRang() >= 1) {
    // The loaded text is itself the format, so it must take the name first and the integer rank
    // second.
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
