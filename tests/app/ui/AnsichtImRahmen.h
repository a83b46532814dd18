// A document with its plan view in a frame, for the tests of the view, its
// commands, printing and the dialogs on it; the time configuration is
// forgotten before and after. Sample plans for the report's layout.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>

#include "KelvaranDoc.h"
#include "KelvaranView.h"
#include "ZeitKonfiguration.h"

class CAnsichtImRahmen {
 public:
  // fuelle runs on the new document before its view is made.
  explicit CAnsichtImRahmen(const std::function<void(CKelvaranDoc&)>& fuelle = {}) {
    CZeitKonfiguration::Vergiss();
    m_rahmen = new wxFrame(nullptr, wxID_ANY, "Plan", wxDefaultPosition, wxSize(600, 400));
    m_doc = new CKelvaranDoc;
    if (fuelle) fuelle(*m_doc);
    m_view = new CKelvaranView;
    m_view->SetDocument(m_doc);
    m_view->ErstelleFenster(m_rahmen);
    m_view->OnInitialUpdate();
  }
  ~CAnsichtImRahmen() {
    SchliesseAnsicht();
    m_rahmen->Destroy();
    wxTheApp->ProcessIdle();
    CZeitKonfiguration::Vergiss();
  }
  CAnsichtImRahmen(const CAnsichtImRahmen&) = delete;
  CAnsichtImRahmen& operator=(const CAnsichtImRahmen&) = delete;

  // The view brought up to date and the frame shown.
  void Zeige() {
    m_view->OnUpdate(nullptr);
    m_rahmen->Show();
  }

  // The view deleted, unmodified; the document goes with its last view.
  void SchliesseAnsicht() {
    if (m_view == nullptr) return;
    m_doc->Modify(false);
    delete m_view;
    m_view = nullptr;
    m_doc = nullptr;
  }

  CKelvaranDoc* GetDoc() const { return m_doc; }
  CKelvaranView* GetView() const { return m_view; }

  // Device point of a report point (logical units, y upward).
  wxPoint Geraet(int x, int y) const {
    const double s = m_view->GetSkala();
    const wxPoint o = m_view->GetFenster()->CalcScrolledPosition(wxPoint(0, 0));
    return {o.x + static_cast<int>(std::lround(x * s)), o.y - static_cast<int>(std::lround(y * s))};
  }

 private:
  wxFrame* m_rahmen = nullptr;
  CKelvaranDoc* m_doc = nullptr;
  CKelvaranView* m_view = nullptr;
};

// Shift types FR, SP, NA; week rows cycling through three patterns; plans
// titled 1200, 1201, ... with the patterns shifted by the plan's number and
// the same statistics every week, plan 1's second week violated on
// Wednesday; the averages computed.
inline void FuelleBeispielplaene(CKelvaranDaten& d, int plaene, int wochen) {
  d.AddSchichttyp(CSchichttyp(CSchichtZeit("FR", "Fr\xFCh", 6, 0, 14, 0, 0, 30)));
  d.AddSchichttyp(CSchichttyp(CSchichtZeit("SP", "Sp\xE4t", 14, 0, 22, 0, 0, 15)));
  d.AddSchichttyp(CSchichttyp(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 1, 0)));
  const char* zeilen[] = {"FRFRSPSPNA* * ", "SPNANA* * FRFR", "NA* FRFRSPSP* "};
  std::vector<CWochenZeile> vorbelegung;
  for (int w = 0; w < wochen; ++w) vorbelegung.emplace_back(zeilen[w % 3]);
  d.SetWochenZeilen(vorbelegung);
  for (int p = 0; p < plaene; ++p) {
    CSchichtplan plan;
    const std::string titel = std::to_string(1200 + p);
    plan.SetTitel(titel.data(), titel.size());
    for (int w = 0; w < wochen; ++w) {
      CSchichtplanWoche woche{CWochenZeile(zeilen[(w + p) % 3])};
      woche.GetStatistik().Setze(38.5, 7.0, 8.0, 0.0, 5.0);
      if (p == 0 && w == 1) woche.GetFehler().Setze(0, "  *");
      plan.SetWoche(w, woche);
    }
    d.AddPlan(plan);
  }
  d.BerechneMittelwerte();
}
