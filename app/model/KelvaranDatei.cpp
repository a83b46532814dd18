// The document file: reading and writing of CKelvaranDaten.

#include <exception>
#include <string>

#include "Archive.h"
#include "ArchiveException.h"
#include "KelvaranDaten.h"
#include "KelvaranException.h"
#include "LoadVersion.h"
#include "Numbers.h"
#include "Wochenzeit.h"

namespace {

// Smallest records, for checking counts against the bytes left: a shift type
// (two empty texts, seven demands, three times), a week row, a plan (week
// count and an empty title).
constexpr std::size_t kMinSchichttyp = 2 + kTageProWoche * 4 + 3 * 8;
constexpr std::size_t kMinWochenZeile = CWochenZeile::kZeichen;
constexpr std::size_t kMinPlan = 4 + 1;

constexpr const char* kMeldungSpeichern =
    "Beim Speichern der Datei ist ein Fehler aufgetreten. Die bisherige Datei bleibt unver\xE4ndert.";
constexpr const char* kMeldungLesen = "Die Datei konnte nicht gelesen werden.";

}  // namespace

// Serves both directions, so reading and writing cannot differ in the order of these fields.
void CKelvaranDaten::SerialisiereBedarf(CArchive& ar) {
  for (double& h : m_bedarf.betriebsstunden) ar.Exchange(h);
  ar.Exchange(m_bedarf.fehlwochen);
  ar.Exchange(m_bedarf.wochenstunden);
  ar.Exchange(m_bedarf.besetzung);
  ar.Exchange(m_bedarf.arbeitsplaetze);
}

// Writes the sections without names or lengths, so their order here must match the order in which
// Lese reads them. A new section also needs a higher file version and a version test there.
void CKelvaranDaten::Schreibe(CArchiveWriter& writer, const std::function<bool()>& plaeneSpeichern) {
  CLoadVersionScope keinLesen(-1);
  CArchive ar(writer);
  // The version follows the mark as at least three digits, for example 030 for version 30.
  ar << (std::string(kDateikennung) + FormatC("%03d", kDateiversion));
  ar << m_hinweise;
  ar << static_cast<std::int32_t>(m_schichttypen.size());
  for (CSchichttyp& typ : m_schichttypen) typ.Serialize(ar);
  ar << static_cast<std::int32_t>(m_vorbelegung.size());
  for (CWochenZeile& zeile : m_vorbelegung) zeile.Serialize(ar);
  // The callback is asked only when there are plans, and without a callback they are written.
  const bool mitPlaenen = !m_plaene.empty() && (!plaeneSpeichern || plaeneSpeichern());
  if (mitPlaenen) {
    ar << static_cast<std::int32_t>(m_plaene.size());
    for (CSchichtplan& plan : m_plaene) plan.Serialize(ar);
  } else {
    // A count of 0 stands in for plans left out, so the following sections are still found in
    // their place.
    ar << std::int32_t{0};
  }
  SerialisiereBedarf(ar);
  m_zeiten.Serialize(ar);
  ar << std::int32_t{HatJahresplan() ? 1 : 0};
  if (HatJahresplan()) m_jahresplan->Serialize(ar);
  m_kriterien.Serialize(ar);
}

std::unique_ptr<CKelvaranDaten> CKelvaranDaten::Lese(CArchiveReader& reader,
                                                     const CZeitKonfiguration::Rueckfrage& frage,
                                                     bool& zeitenUebernommen) {
  zeitenUebernommen = false;
  CArchive ar(reader);

  std::string kopf;
  try {
    ar >> kopf;
  } catch (const CArchiveException&) {
    // Not even the mark can be read: not a document file.
    throw CKelvaranException(kMeldungDateiformat);
  }
  // A text shorter than the mark compares unequal and is refused too, so the substr below always
  // starts within the text.
  if (kopf.compare(0, kDateikennung.size(), kDateikennung) != 0) throw CKelvaranException(kMeldungDateiformat);
  const int version = ParseLeadingInt(std::string_view(kopf).substr(kDateikennung.size()));
  // Lives until the function returns and so spans every Serialize call below.
  CLoadVersionScope lesen(version);

  auto daten = std::make_unique<CKelvaranDaten>();
  ar >> daten->m_hinweise;

  const std::int32_t nTypen = reader.ReadCount(kMinSchichttyp);
  for (std::int32_t i = 0; i < nTypen; ++i) {
    CSchichttyp typ;
    typ.Serialize(ar);
    daten->m_schichttypen.push_back(std::move(typ));
  }

  const std::int32_t nZeilen = reader.ReadCount(kMinWochenZeile);
  for (std::int32_t i = 0; i < nZeilen; ++i) {
    CWochenZeile zeile;
    zeile.Serialize(ar);
    daten->m_vorbelegung.push_back(zeile);
  }

  // Sections an older file does not have are skipped and keep their defaults. A version 15 file,
  // for example, yields plans and demand, but no times and no year plan.
  if (version >= 10) {
    const std::int32_t nPlaene = reader.ReadCount(kMinPlan);
    for (std::int32_t i = 0; i < nPlaene; ++i) {
      CSchichtplan plan;
      plan.Serialize(ar);
      daten->m_plaene.push_back(std::move(plan));
    }
  }
  if (version >= 12) daten->SerialisiereBedarf(ar);
  if (version >= 20) daten->m_zeiten.Serialize(ar);
  if (version >= 30) {
    std::int32_t hatJahresplan = 0;
    ar >> hatJahresplan;
    if (hatJahresplan != 0) {
      // The year plan keeps a pointer to the shift types inside the document. It stays valid when
      // the unique_ptr is returned, because the document itself does not move.
      auto jahresplan = std::make_unique<CJahresschichtplan>(&daten->m_schichttypen);
      jahresplan->Serialize(ar);
      daten->m_jahresplan = std::move(jahresplan);
    }
  }
  daten->BerechneMittelwerte();
  // Read for every version, and last, as in Schreibe.
  daten->m_kriterien.Serialize(ar);

  // Asked only for a file that was read whole.
  if (version >= 20) {
    // An empty callback must not be passed on, so the overload without one is used instead.
    zeitenUebernommen = frage ? CZeitKonfiguration::PruefeAbweichung(daten->m_zeiten, frage)
                              : CZeitKonfiguration::PruefeAbweichung(daten->m_zeiten);
  }
  return daten;
}

std::unique_ptr<CKelvaranDaten> LeseDokumentDatei(const std::filesystem::path& pfad,
                                                  const CZeitKonfiguration::Rueckfrage& frage,
                                                  bool& zeitenUebernommen) {
  // Reset first, so the caller also gets false for an empty file or after an exception.
  zeitenUebernommen = false;
  try {
    CArchiveReader reader = CArchiveReader::FromFile(pfad);
    // A file of zero bytes opens as a new, empty document instead of failing the check for the
    // mark.
    if (reader.GetSize() == 0) return std::make_unique<CKelvaranDaten>();
    return CKelvaranDaten::Lese(reader, frage, zeitenUebernommen);
  } catch (const CKelvaranException&) {
    // Passed on unchanged, so the message about the file format is not replaced by the general one
    // below.
    throw;
  } catch (const CArchiveException& e) {
    throw CKelvaranException(e.GetMessage());
  } catch (const std::exception&) {
    throw CKelvaranException(kMeldungLesen);
  }
}

void SchreibeDokumentDatei(const std::filesystem::path& pfad, CKelvaranDaten& daten,
                           const std::function<bool()>& plaeneSpeichern) {
  try {
    CArchiveWriter writer;
    daten.Schreibe(writer, plaeneSpeichern);
    // The path comes into play only here, after the whole document has been serialised into the
    // writer. An error before this point, even one thrown by the callback, leaves the existing
    // file untouched.
    writer.SaveToFile(pfad);
  } catch (const std::exception&) {
    throw CKelvaranException(kMeldungSpeichern);
  }
}
