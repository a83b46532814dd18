/*
 * Fills a criteria set with fixed ranks and values, and turns a set into the bytes of a preset
 * file and back. Both reading functions end in Lese, which checks the header and then lets the set
 * deserialize itself; they differ only in where the bytes come from. Writing puts the same header
 * first and uses the same Serialize, so the two directions stay in step.
 */
#include "KriterienVorgaben.h"

#include <initializer_list>

#include "Archive.h"
#include "ArchiveException.h"
#include "Kriterien.h"

namespace {

constexpr std::string_view kKennung = "TNKrit";

// Appends each missing part, separated by commas.
void Ergaenze(CKriteriumText& k, std::initializer_list<const char*> teile) {
  std::string wert = k.GetWert();
  for (const char* teil : teile) {
    // The search covers the whole text, so a part also counts as present inside a longer entry.
    // From "SF" and the parts NF, SF, NS the result is "SF,NF,NS"; an empty text becomes
    // "NF,SF,NS" without a leading comma.
    if (wert.find(teil) != std::string::npos) continue;
    if (!wert.empty()) wert += ',';
    wert += teil;
  }
  k.SetWert(wert);
}

void SetzeBereich(CKriteriumBereich& k, int rang, int von, int bis) {
  k.SetRang(rang);
  k.SetBereich(von, bis);
}

void SetzeZahl(CKriteriumZahl& k, int rang, int wert) {
  k.SetRang(rang);
  k.SetWert(wert);
}

void SetzeText(CKriteriumText& k, int rang, const char* wert) {
  k.SetRang(rang);
  k.SetWert(wert);
}

}  // namespace

void SetzeArbeitsmedizinisch(CKriterien& kriterien) {
  kriterien.Vs().SetRang(1);
  Ergaenze(kriterien.Vs(), {"NF", "SF", "NS"});
  SetzeBereich(kriterien.Lg(), 4, 3, 5);
  SetzeBereich(kriterien.Ln(), 2, 1, 3);
  SetzeBereich(kriterien.Lx(), 9, 1, 3);
  SetzeZahl(kriterien.We(), 7, 3);
  kriterien.Us().SetRang(5);
  Ergaenze(kriterien.Us(), {"N*F", "N*N", "N**N", "*F*"});
  SetzeText(kriterien.Rr(), 3, "FSN");
  // Rank 0 switches the criterion off in the listings, yet its value is still set and stored.
  SetzeZahl(kriterien.Sw(), 0, 2);
  kriterien.Wa().SetRang(6);
  kriterien.Wa().SetWert(48.0);
  SetzeText(kriterien.Gs(), 10, "FSN");
  SetzeBereich(kriterien.Lf(), 8, 1, 4);
  SetzeBereich(kriterien.Ls(), 0, 1, 4);
}

namespace {

CKriterienLesen Lese(CArchiveReader& reader, CKriterien& kriterien) {
  try {
    // The header is the first text of the stream and must be consumed before the criteria. Only
    // its first six characters are compared.
    if (reader.ReadText().compare(0, kKennung.size(), kKennung) != 0) return CKriterienLesen::Ungueltig;
    // The criteria go into a local set first: an exception halfway through leaves the caller's set
    // as it was.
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
    // Lese handles its own archive exceptions, so the handler below only sees those from opening
    // the file.
    return Lese(reader, kriterien);
  } catch (const CArchiveException&) {
    return CKriterienLesen::NichtOffen;
  }
}

std::string KriterienDateiBytes(const CKriterien& kriterien) {
  CArchiveWriter writer;
  writer.WriteText(kKennung);
  // Serialize serves both directions and is not const, hence the copy.
  CKriterien kopie = kriterien;
  CArchive ar(writer);
  kopie.Serialize(ar);
  return writer.GetBytes();
}

void SchreibeKriterienDatei(const std::filesystem::path& pfad, const CKriterien& kriterien) {
  WriteFileReplacing(pfad, KriterienDateiBytes(kriterien));
}
