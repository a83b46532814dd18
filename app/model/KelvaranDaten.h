// The data of one planning document: shift types, pre-assignment, criteria,
// notes, demand values, time definitions, computed plans with their averages
// and the year plan; with the document file's reader and writer. The
// wxDocument wraps it; questions go through the prompt service.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Jahresschichtplan.h"
#include "Kriterien.h"
#include "Schichtplan.h"
#include "Schichttyp.h"
#include "WochenStatistik.h"
#include "WochenZeile.h"
#include "Wochenzeit.h"
#include "ZeitKonfiguration.h"
#include "ZeitWerte.h"

class CArchive;
class CArchiveReader;
class CArchiveWriter;

// The values of the personnel-demand tool.
struct CBedarfWerte {
  std::array<double, kTageProWoche> betriebsstunden{};  // Monday .. Sunday
  double fehlwochen = 0.0;
  double wochenstunden = 0.0;
  double besetzung = 0.0;
  std::int32_t arbeitsplaetze = 0;

  bool operator==(const CBedarfWerte&) const = default;
};

class CKelvaranDaten {
 public:
  // "ZopKelvaran" followed by the version.
  static constexpr std::string_view kDateikennung = "ZopKelvaran";
  static constexpr int kDateiversion = 30;

  // A new document: the configured times, the default criteria, nothing else.
  CKelvaranDaten();
  ~CKelvaranDaten();
  // The year plan points at the shift types: the data never move.
  CKelvaranDaten(const CKelvaranDaten&) = delete;
  CKelvaranDaten& operator=(const CKelvaranDaten&) = delete;

  // ---- shift types, pre-assignment, notes, criteria -------------------
  int GetAnzahlSchichttypen() const { return static_cast<int>(m_schichttypen.size()); }
  CSchichttyp GetSchichttyp(int i) const { return m_schichttypen.at(static_cast<std::size_t>(i)); }
  const std::vector<CSchichttyp>& GetSchichttypen() const { return m_schichttypen; }
  void AddSchichttyp(const CSchichttyp& typ) { m_schichttypen.push_back(typ); }
  void SetSchichttypen(std::vector<CSchichttyp> typen) { m_schichttypen = std::move(typen); }
  // "* " is the free shift: short name "* " and description "Freischicht",
  // the other fields as passed. Else the first shift type of that short
  // name is copied; false when there is none.
  bool FindeSchichttyp(std::string_view code, CSchichttyp& typ) const;

  int GetAnzahlWochen() const { return static_cast<int>(m_vorbelegung.size()); }
  CWochenZeile GetWochenZeile(int i) const { return m_vorbelegung.at(static_cast<std::size_t>(i)); }
  void SetWochenZeilen(std::vector<CWochenZeile> zeilen) { m_vorbelegung = std::move(zeilen); }

  std::string GetHinweise() const { return m_hinweise; }
  void SetHinweise(std::string text) { m_hinweise = std::move(text); }

  // Null outside 0-11.
  CKriterium* GetKriterium(int index) { return m_kriterien.GetKriterium(index); }
  const CKriterium* GetKriterium(int index) const { return m_kriterien.GetKriterium(index); }
  // Criteria with a rank above 0.
  int GetAnzahlKriterien() const { return m_kriterien.GetAnzahlVerwendet(); }
  CKriterien& GetKriterien() { return m_kriterien; }
  const CKriterien& GetKriterien() const { return m_kriterien; }
  // Replaces the criteria. A plan's title is its rating by the criterion
  // strings it was rated with: when they change (ranks included), every
  // plan is left without rating ("???") until it is rated again. Mark group
  // k belongs to the k-th used criterion: when the used criteria or their
  // parameters change, every plan's marks are cleared (no information); a
  // change of ranks alone keeps them.
  void SetKriterien(const CKriterien& kriterien);

  // ---- plans ----------------------------------------------------------
  // Every operation that can change plan 0 renews the averages.
  int GetAnzahlPlaene() const { return static_cast<int>(m_plaene.size()); }
  CSchichtplan GetSchichtplan(int i) const { return m_plaene.at(static_cast<std::size_t>(i)); }
  // Plan i's own number of weeks, which can differ from the document's when
  // the planning data changed after the plans were computed; 0 outside.
  int GetAnzahlPlanWochen(int i) const;
  void AddPlan(const CSchichtplan& plan);
  // Replaces plan i (an index inside the array).
  void SetSchichtplan(int i, const CSchichtplan& plan);
  void LoeschePlaene();
  // Keeps only plan i; false (nothing changed) for an index outside the array.
  bool SeparierePlan(int i);
  // Bubble sort by title: two numbers by value, else the shorter title
  // first and equal lengths by bytes; equal titles keep their order. True
  // when any plan moved.
  bool SortierePlaene();
  // True when title a sorts strictly after title b.
  static bool TitelGroesser(const std::string& a, const std::string& b);

  // The five statistics of plan 0 averaged over plan 0's own weeks; all 0
  // without plans or for a plan without weeks.
  void BerechneMittelwerte();
  const CWochenStatistik& GetMittelwerte() const { return m_mittelwerte; }

  // ---- demand values and shift lengths -------------------------------
  const CBedarfWerte& GetBedarfWerte() const { return m_bedarf; }
  void SetBedarfWerte(const CBedarfWerte& werte) { m_bedarf = werte; }
  // Sum of the seven operating hours.
  double GetBetriebszeit() const;
  // Average working hours plus the pauses of all demanded shifts per week
  // spread over plan 0's weeks, "%.2f"; "0.00" without plans or for a plan
  // without weeks.
  std::string GetBruttoWochenarbeitszeit() const;
  // The averages' working-hours text.
  std::string GetNettoWochenarbeitszeit() const { return m_mittelwerte.GetArbeitsstundenText(); }
  // One "%.2f (%s)" per shift type: gross (net + pause) or net hours and short name.
  std::vector<std::string> FuelleBruttoSchichtlaengen() const;
  std::vector<std::string> FuelleNettoSchichtlaengen() const;

  // ---- time definitions ----------------------------------------------
  // The six values := the program configuration's.
  void LadeZeiten() { m_zeiten = CZeitKonfiguration::Get(); }
  const CZeitWerte& GetZeiten() const { return m_zeiten; }
  void SetZeiten(const CZeitWerte& zeiten) { m_zeiten = zeiten; }

  // ---- year plan ------------------------------------------------------
  bool HatJahresplan() const { return m_jahresplan != nullptr; }
  CJahresschichtplan* GetJahresplan() { return m_jahresplan.get(); }
  const CJahresschichtplan* GetJahresplan() const { return m_jahresplan.get(); }
  // Builds the year plan from plan 0, asking first when one exists. True
  // when the document counts as modified. A plan without weeks is reported
  // and changes nothing.
  bool ErstelleJahresplan(int jahr, double jahresSoll, double monatsSoll, double wochenSoll);
  // Asks, and on Yes deletes the year plan; true when it was deleted.
  bool LoescheJahresplan();

  // ---- computation ----------------------------------------------------
  // The questions before a computation: the recomputation question when
  // plans exist, the refusal without criteria. True when it may start.
  bool PruefeBerechnung() const;

  // ---- document file --------------------------------------------------
  // Sections 1 to 9 of the file, version 30. plaeneSpeichern is asked only
  // when the document holds plans; false stores a plan count of 0.
  void Schreibe(CArchiveWriter& writer, const std::function<bool()>& plaeneSpeichern);
  // A whole document from the file's bytes. Throws CKelvaranException for a
  // wrong mark and CArchiveException for a file cut short or corrupt. The
  // time deviation question (files of version 20 and later) is asked once
  // the whole file was read; zeitenUebernommen says whether it was
  // confirmed (the document then counts as modified).
  static std::unique_ptr<CKelvaranDaten> Lese(CArchiveReader& reader, const CZeitKonfiguration::Rueckfrage& frage,
                                              bool& zeitenUebernommen);

 private:
  void SerialisiereBedarf(CArchive& ar);

  CWochenStatistik m_mittelwerte;
  CZeitWerte m_zeiten;
  CBedarfWerte m_bedarf;
  std::unique_ptr<CJahresschichtplan> m_jahresplan;
  std::vector<CSchichtplan> m_plaene;
  CKriterien m_kriterien;
  std::vector<CWochenZeile> m_vorbelegung;
  std::vector<CSchichttyp> m_schichttypen;
  std::string m_hinweise;
};

// The document file as a whole. Reading: a file of 0 bytes gives a new
// document; any failure throws CKelvaranException with the German message.
std::unique_ptr<CKelvaranDaten> LeseDokumentDatei(const std::filesystem::path& pfad,
                                                  const CZeitKonfiguration::Rueckfrage& frage, bool& zeitenUebernommen);
// Writing goes to a temporary file renamed over the old one; a failure
// throws CKelvaranException and leaves the old file as it was.
void SchreibeDokumentDatei(const std::filesystem::path& pfad, CKelvaranDaten& daten,
                           const std::function<bool()>& plaeneSpeichern);

// The message for a document file with another mark.
inline constexpr const char* kMeldungDateiformat = "Fehler: Ung\xFCltiges Dateiformat";
