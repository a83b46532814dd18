/*
 * Fills a criteria set with the occupational-medicine preset and converts sets to and from the
 * bytes of a preset file. Reading and writing both let CKriterien::Serialize handle the block
 * after the header, so the two directions share one field order. The file functions only add file
 * access to the byte handling, and a failed read is reported through CKriterienLesen instead of an
 * exception.
 */
#include "KriterienVorgaben.h"

#include <initializer_list>

#include "Archive.h"
#include "ArchiveException.h"
#include "Kriterien.h"

namespace {

constexpr std::string_view kKennung = "TNKrit";

// Appends each missing part, separated by commas.
void Ergaenze(CKriterium* k, std::initializer_list<const char*> teile) {
  auto* text = static_cast<CKriteriumText*>(k);
  std::string wert = text->GetWert();
  for (const char* teil : teile) {
    // Presence is a substring search. "NF,AB" with the parts NF, SF and NS becomes "NF,AB,SF,NS",
    // and applying the preset again adds nothing.
    if (wert.find(teil) != std::string::npos) continue;
    if (!wert.empty()) wert += ',';
    wert += teil;
  }
  text->SetWert(wert);
}

void Setze(CKriterium* k, int rang) { k->SetRang(rang); }

void SetzeBereich(CKriterium* k, int rang, int von, int bis) {
  k->SetRang(rang);
  static_cast<CKriteriumBereich*>(k)->SetBereich(von, bis);
}

void SetzeZahl(CKriterium* k, int rang, int wert) {
  k->SetRang(rang);
  static_cast<CKriteriumZahl*>(k)->SetWert(wert);
}

void SetzeText(CKriterium* k, int rang, const char* wert) {
  k->SetRang(rang);
  static_cast<CKriteriumText*>(k)->SetWert(wert);
}

}  // namespace

// The indexes must match the criterion kinds, because the helpers cast without a check. Ranks 1 to
// 10 are each given once; criteria 7 and 11 get rank 0 but still receive values, which show up in
// their fields.
void SetzeArbeitsmedizinisch(CKriterien& kriterien) {
  Setze(kriterien.GetKriterium(0), 1);
  Ergaenze(kriterien.GetKriterium(0), {"NF", "SF", "NS"});
  SetzeBereich(kriterien.GetKriterium(1), 4, 3, 5);
  SetzeBereich(kriterien.GetKriterium(2), 2, 1, 3);
  SetzeBereich(kriterien.GetKriterium(3), 9, 1, 3);
  SetzeZahl(kriterien.GetKriterium(4), 7, 3);
  Setze(kriterien.GetKriterium(5), 5);
  Ergaenze(kriterien.GetKriterium(5), {"N*F", "N*N", "N**N", "*F*"});
  SetzeText(kriterien.GetKriterium(6), 3, "FSN");
  SetzeZahl(kriterien.GetKriterium(7), 0, 2);
  kriterien.GetKriterium(8)->SetRang(6);
  static_cast<CKriteriumStunden*>(kriterien.GetKriterium(8))->SetWert(48.0);
  SetzeText(kriterien.GetKriterium(9), 10, "FSN");
  SetzeBereich(kriterien.GetKriterium(10), 8, 1, 4);
  SetzeBereich(kriterien.GetKriterium(11), 0, 1, 4);
}

namespace {

CKriterienLesen Lese(CArchiveReader& reader, CKriterien& kriterien) {
  try {
    // Only the beginning of the first text has to match; a shorter text fails the comparison.
    if (reader.ReadText().compare(0, kKennung.size(), kKennung) != 0) return CKriterienLesen::Ungueltig;
    CKriterien gelesen;
    CArchive ar(reader);
    gelesen.Serialize(ar);
    kriterien = gelesen;
    return CKriterienLesen::Gelesen;
  } catch (const CArchiveException&) {
    return CKriterienLesen::Ungueltig;
  }
}

}  // namespace

CKriterienLesen LeseKriterienBytes(std::string bytes, CKriterien& kriterien) {
  CArchiveReader reader(std::move(bytes));
  return Lese(reader, kriterien);
}

CKriterienLesen LeseKriterienDatei(const std::filesystem::path& pfad, CKriterien& kriterien) {
  try {
    CArchiveReader reader = CArchiveReader::FromFile(pfad);
    return Lese(reader, kriterien);
  } catch (const CArchiveException&) {
    return CKriterienLesen::NichtOffen;
  }
}

std::string KriterienDateiBytes(const CKriterien& kriterien) {
  CArchiveWriter writer;
  writer.WriteText(kKennung);
  // Serialize serves both directions and is therefore not const, so a copy is written.
  CKriterien kopie = kriterien;
  CArchive ar(writer);
  kopie.Serialize(ar);
  return writer.GetBytes();
}

void SchreibeKriterienDatei(const std::filesystem::path& pfad, const CKriterien& kriterien) {
  WriteFileReplacing(pfad, KriterienDateiBytes(kriterien));
}
