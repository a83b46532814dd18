/*
 * Builds the five wizard pages, moves data between them and a CKelvaranDaten object, and runs them
 * modally. The pages share the panel m_info, whose address they get when created. A caller fills
 * the pages with LadeAusDokument(), calls DoModal() and stores the input with
 * SchreibeInDokument(); that method does not check how the run ended, so the caller has to test
 * for ID_WIZFINISH first.
 */
#include "SchichtSheet.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

#include "DialogBausteine.h"
#include "FertigPage.h"
#include "GrunddatenPage.h"
#include "GtkFenster.h"
#include "KelvaranDaten.h"
#include "KriterienPage.h"
#include "ProgramPath.h"
#include "SchichtbedarfPage.h"
#include "VorbelegungsplanPage.h"
#include "WxText.h"

namespace {

const char* const kTitel[CSchichtSheet::kAnzahlSeiten] = {
    "Grunddaten", "Schichtbedarf", "Vorbelegungsplan", "Kriterien festlegen", "Schichtplan berechnen",
};

}  // namespace

CSchichtSheet::CSchichtSheet(const std::string& titel, wxWindow* parent)
    : wxWizard(parent, wxID_ANY, FromCp1252(titel)), m_info(ProgramFolder()) {
  // The order matters: the demand page needs the basic-data page, and the plan page needs both. As
  // children of the wizard the pages are destroyed with it.
  m_grunddaten = new CGrunddatenPage(this, &m_info);
  m_bedarf = new CSchichtbedarfPage(this, *m_grunddaten, &m_info);
  m_vorbelegung = new CVorbelegungsplanPage(this, *m_grunddaten, *m_bedarf, &m_info);
  m_kriterien = new CKriterienPage(this, &m_info);
  m_fertig = new CFertigPage(this, &m_info);
  m_seiten = {m_grunddaten, m_bedarf, m_vorbelegung, m_kriterien, m_fertig};
  for (std::size_t i = 1; i < m_seiten.size(); ++i) wxWizardPageSimple::Chain(m_seiten[i - 1], m_seiten[i]);
  for (CWizardSeite* seite : m_seiten) GetPageAreaSizer()->Add(seite);

  m_nextLabel = "Weiter >";
  m_finishLabel = "Fertig stellen";
  SetzeKnoepfe();
  Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
    event.Skip();
    m_info.Positioniere();
  });
  Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
    event.Skip();
    if (event.GetActive()) m_info.SheetAktiviert();
  });
  // Before each showing: sheet and panel side by side on the screen.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    event.Skip();
    m_info.PlatziereMitSheet();
  });
}

CSchichtSheet::~CSchichtSheet() = default;

std::string CSchichtSheet::GetSeitenTitel(int schritt) {
  return schritt >= 0 && schritt < kAnzahlSeiten ? kTitel[schritt] : std::string();
}

// m_page is still null when the constructor calls this, so the button then reads "Weiter >"; on
// the page without a successor it becomes "Fertig stellen".
void CSchichtSheet::SetzeKnoepfe() {
  SetzeKnopfText(m_btnPrev, wxString::FromUTF8("\u2039 Zur\u00fcck"));
  SetzeKnopfText(m_btnNext, m_page != nullptr && !HasNextPage(m_page) ? m_finishLabel : m_nextLabel);
  SetzeKnopfText(FindWindow(wxID_CANCEL), "Abbrechen");
}

bool CSchichtSheet::Show(bool show) {
  if (show) GibErsteGroesse(*this);
  return wxWizard::Show(show);
}

bool CSchichtSheet::ShowPage(wxWizardPage* page, bool goingForward) {
  const bool gezeigt = wxWizard::ShowPage(page, goingForward);
  // The title follows m_page and not the page asked for: a page that refuses to be left stays the
  // current one, and past the last page m_page is null.
  if (m_page != nullptr) {
    for (int i = 0; i < kAnzahlSeiten; ++i) {
      if (m_seiten[static_cast<std::size_t>(i)] == m_page) SetTitle(FromCp1252(kTitel[i]));
    }
    SetzeKnoepfe();
  }
  return gezeigt;
}

bool CSchichtSheet::LadeAusDokument(const CKelvaranDaten& daten) {
  m_bedarf->SetZeitWerte(daten.GetZeiten());
  m_grunddaten->SetNotiz(daten.GetHinweise());
  for (const CSchichttyp& typ : daten.GetSchichttypen()) {
    m_grunddaten->AddZeile(typ);
    m_bedarf->AddSchichttyp(typ);
  }
  m_bedarf->SetGruppenzahl(daten.GetAnzahlWochen());
  for (int i = 0; i < daten.GetAnzahlWochen(); ++i) m_vorbelegung->AddWoche(daten.GetWochenZeile(i));
  m_kriterien->GetKriterien() = daten.GetKriterien();
  return true;
}

void CSchichtSheet::SchreibeInDokument(CKelvaranDaten& daten) const {
  daten.SetHinweise(m_grunddaten->GetNotiz());

  std::vector<CSchichttyp> typen;
  // The types come from the rows of the demand page, not from the basic-data page, because these
  // rows carry the demand as well.
  for (const CSchichtBedarf& zeile : m_bedarf->GetZeilen()) typen.push_back(CSchichttyp(zeile));
  daten.SetSchichttypen(std::move(typen));

  const std::size_t wochen = static_cast<std::size_t>(std::max(m_bedarf->GetGruppenzahl(), 0));
  const std::vector<CWochenZeile>& zeilen = m_vorbelegung->GetWochen();
  // Cut or padded to the number of weeks: with 3 weeks and 8 rows the first 3 are copied; with 6
  // weeks and 4 rows min() limits the copy to 4, and resize() adds 2 default rows. A negative
  // number counts as 0.
  std::vector<CWochenZeile> plan(zeilen.begin(),
                                 zeilen.begin() + static_cast<std::ptrdiff_t>(std::min(wochen, zeilen.size())));
  plan.resize(wochen);
  daten.SetWochenZeilen(std::move(plan));

  daten.SetKriterien(m_kriterien->GetKriterien());
}

int CSchichtSheet::DoModal() {
  // Every run starts on page 1: the page of an earlier run is left without
  // its leave handling, which ran when that run ended.
  if (m_page != nullptr) {
    m_page->Hide();
    m_page = nullptr;
  }
  for (CWizardSeite* seite : m_seiten) seite->Initialisiere();
  // True only when the last page was finished; cancelling gives false.
  const bool fertig = RunWizard(m_grunddaten);
  m_info.Verberge();
  return fertig ? ID_WIZFINISH : wxID_CANCEL;
}
