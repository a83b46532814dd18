// The rules of the wizard's shift-demand page: the demand of every shift
// type of the basic-data page per weekday, the hours it means per week and
// the number of weeks of the plan with its five candidates. The page window
// moves the field texts in and out around every handler, as on the
// basic-data page.
//
// The page keeps the demand of every code it has seen while it lives. The
// sheet fills it with AddSchichttyp, SetGruppenzahl and SetZeitWerte (the
// document's night and weekend windows) and reads back GetZeilen and
// GetGruppenzahl.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LaufzeitParameter.h"
#include "SchichtBedarf.h"
#include "SeitenFeld.h"
#include "SeitenFokus.h"
#include "Wochenzeit.h"
#include "ZeitWerte.h"

class CGrunddatenModell;

class CSchichtbedarfModell {
 public:
  static constexpr int kSichtbar = 5;
  static constexpr int kKandidaten = 5;
  static constexpr int kMaxBedarf = 99;  // two digits in the engine's shift record
  // Columns of a candidate row.
  enum Wert : int { kGesamt = 0, kNacht, kWochenende, kSonntag, kFaktor, kAnzahlWerte };
  // The three share fields.
  enum Anteil : int { kAnteilNacht = 0, kAnteilWochenende, kAnteilSonntag };

  struct CZeilenFelder {
    std::string titel;
    std::array<std::string, kTageProWoche> bedarf;
    bool aktiv = false;
  };
  struct CKandidatFelder {
    std::string titel;
    std::array<std::string, kAnzahlWerte> werte;
  };

  // Reads the rule's parameters from the profile; the destructor writes
  // them back when one was edited.
  explicit CSchichtbedarfModell(const CGrunddatenModell& grunddaten);
  ~CSchichtbedarfModell();
  CSchichtbedarfModell(const CSchichtbedarfModell&) = delete;
  CSchichtbedarfModell& operator=(const CSchichtbedarfModell&) = delete;

  // Data, for the sheet and the pre-assignment page.
  void SetZeitWerte(const CZeitWerte& zeiten) { m_zeiten = zeiten; }
  bool AddSchichttyp(const CSchichttyp& typ);
  void SetGruppenzahl(int n);
  int GetGruppenzahl() const { return m_wochen; }
  // The demand of the first row with exactly that code; all seven 0 and
  // false when there is none.
  bool GetBedarf(std::string_view kurz, std::array<std::int32_t, kTageProWoche>& bedarf) const;
  const std::vector<CSchichtBedarf>& GetZeilen() const { return m_zeilen; }
  const CLaufzeitParameter& GetParameter() const { return m_parameter; }

  // Totals per week.
  int GetSchichten() const { return m_schichten; }
  double GetGesamtstunden() const { return m_gesamt; }
  double GetNachtstunden() const { return m_nacht; }
  double GetWochenendstunden() const { return m_wochenende; }
  double GetSonntagsstunden() const { return m_sonntag; }
  int GetGroessterTagesbedarf() const { return m_groessterTag; }

  // Fields.
  std::array<CZeilenFelder, kSichtbar> m_felder;
  std::array<CKandidatFelder, kKandidaten> m_kandidatFelder;
  std::array<std::string, 3> m_anteile;
  int m_radio = -1;  // the marked candidate 0-4, -1 none
  std::string m_stundenFeld;
  std::string m_faktorFeld;

  int GetErsteZeile() const { return m_erste; }
  int GetZeilenScrollMax() const;
  int GetErsterKandidat() const { return m_versatz; }
  int GetKandidatenScrollMax() const;
  // A message to show once (a refused demand), and where the focus goes.
  std::string NimmMeldung();
  std::optional<CFeldPos> NimmFokusWunsch();

  // Handlers.
  void Initialisiere();
  void Aktiviere();
  void BetreteFeld(int zeile, int tag);
  void VerlasseFeld(int zeile, int tag);
  // Leaving the page: false, with the message, when the focused field was
  // refused or a refusal's message is still to be shown.
  bool Verlasse(std::string& meldung);
  bool ScrolleZeilen(CScrollSchritt schritt, int daumen = 0);
  bool ScrolleKandidaten(CScrollSchritt schritt, int daumen = 0);
  // Candidate k (0-4) clicked.
  void WaehleKandidat(int k);
  // The buttons "manuell", "Wochenarbeitszeit", "Wochenfaktor".
  void SetModus(int modus);
  void VerlasseStunden();
  void VerlasseFaktor();

 private:
  void ZeigeZeilen();
  void ZeigeKandidaten();
  void LeseZeilen();
  void Summen();
  void WendeRegelAn();
  // The rule's field text into wert (held within min .. max), shown again;
  // the rule then applies in that modus.
  void UebernimmRegelwert(std::string& feld, double& wert, double min, double max, int modus);
  void UebernimmFokusfeld();
  int LeseBedarf(int zeile, int tag);

  const CGrunddatenModell& m_grunddaten;
  CZeitWerte m_zeiten;
  CLaufzeitParameter m_parameter;
  std::map<std::string, CSchichtBedarf> m_map;
  std::vector<CSchichtBedarf> m_zeilen;
  int m_erste = 0;
  int m_wochen = 0;
  int m_versatz = 0;
  int m_kandidatMax = 0;
  int m_schichten = 0;
  double m_gesamt = 0;
  double m_nacht = 0;
  double m_wochenende = 0;
  double m_sonntag = 0;
  int m_groessterTag = 0;
  CSeitenFokus m_fokus;
  std::string m_meldung;
};
