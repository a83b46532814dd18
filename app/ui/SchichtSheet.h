// The input wizard "Schichtplan einrichten": five pages from the basic data
// to the computation. It is filled from a document's data, and only a
// finished run writes back into them.
#pragma once

#include <array>
#include <string>

#include <wx/wizard.h>

#include "InfoWnd.h"

class CFertigPage;
class CGrunddatenPage;
class CKelvaranDaten;
class CKriterienPage;
class CSchichtbedarfPage;
class CVorbelegungsplanPage;
class CWizardSeite;

class CSchichtSheet : public wxWizard {
 public:
  // The result of a run ended with "Fertig stellen".
  static constexpr int ID_WIZFINISH = 12325;
  static constexpr int kAnzahlSeiten = 5;

  CSchichtSheet(const std::string& titel, wxWindow* parent);
  ~CSchichtSheet() override;

  // Fills the pages, which must be fresh; returns true.
  bool LadeAusDokument(const CKelvaranDaten& daten);
  // The pages' data into the document's data: notes, shift types with
  // their demand, the first weeks up to the number of weeks, the criteria.
  void SchreibeInDokument(CKelvaranDaten& daten) const;

  // Runs the wizard from page 1, the pages keeping what was entered in an
  // earlier run: ID_WIZFINISH after "Fertig stellen", else wxID_CANCEL.
  int DoModal();

  CGrunddatenPage& GetGrunddatenPage() const { return *m_grunddaten; }
  CSchichtbedarfPage& GetSchichtbedarfPage() const { return *m_bedarf; }
  CVorbelegungsplanPage& GetVorbelegungsplanPage() const { return *m_vorbelegung; }
  CKriterienPage& GetKriterienPage() const { return *m_kriterien; }
  CFertigPage& GetFertigPage() const { return *m_fertig; }
  CInfoWnd& GetInfo() { return m_info; }
  // The page title of each step.
  static std::string GetSeitenTitel(int schritt);

  bool ShowPage(wxWizardPage* page, bool goingForward = true) override;
  // Laid out at its own size before it is first shown, so that its panel is
  // placed beside that size.
  bool Show(bool show = true) override;

 private:
  void SetzeKnoepfe();

  CInfoWnd m_info;
  CGrunddatenPage* m_grunddaten;
  CSchichtbedarfPage* m_bedarf;
  CVorbelegungsplanPage* m_vorbelegung;
  CKriterienPage* m_kriterien;
  CFertigPage* m_fertig;
  std::array<CWizardSeite*, kAnzahlSeiten> m_seiten{};
};
