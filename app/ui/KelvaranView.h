// The document window's only view: the whole document drawn as one report
// on a scrolled canvas, with the selection the mouse sets.
#pragma once

#include <memory>
#include <vector>

#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

class wxMenu;

#include "PlanBericht.h"

class CKelvaranDoc;
class CWxReportObjects;
class CBerichtFenster;
class CBerichtPuffer;

class CKelvaranView : public wxView {
 public:
  CKelvaranView();
  ~CKelvaranView() override;

  // Makes the document window and the canvas in it.
  bool OnCreate(wxDocument* doc, long flags) override;
  // The canvas inside the given window (its sole child).
  void ErstelleFenster(wxWindow* parent);
  // Makes the drawing objects; the first update calls it.
  void OnInitialUpdate();
  // Clamps the selection to the document, sets the scroll sizes and repaints.
  void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
  // The screen report on any device context, at the canvas's scroll
  // position, all of the context's area.
  void OnDraw(wxDC* dc) override;
  bool OnClose(bool deleteWindow) override;

  CKelvaranDoc* GetKelvaranDoc() const;
  wxScrolledCanvas* GetFenster() const;

  // Pixels per logical unit (device ppi / 100).
  double GetSkala() const { return m_skala; }
  static int GetKopfHoehe(const CKelvaranDoc& doc);

  // Sets the selection from a client point at the scroll position now;
  // repaints the frames when it changed.
  void TrefferTest(const wxPoint& punkt);
  void LoescheAuswahl(bool neuZeichnen);
  void WaehleJahresTag(int tag, int gruppe);
  const CPlanAuswahl& GetPlanAuswahl() const { return m_bericht.GetPlanAuswahl(); }
  const CJahresAuswahl& GetJahresAuswahl() const { return m_bericht.GetJahresAuswahl(); }
  CPlanBericht& GetBericht() { return m_bericht; }

  // Invalidates the canvas and repaints it at once.
  void NeuZeichnen();
  // Repaints at once what lies in these client rectangles.
  void NeuZeichnen(const std::vector<wxRect>& bereiche);
  // The canvas's visible area as the next paint shows it: kept from the
  // last paint, moved with the scroll position, with what was uncovered or
  // invalidated since drawn anew.
  wxBitmap AktualisiereBild();
  // The client rectangles the selection's frames touch on the screen.
  std::vector<wxRect> GetAuswahlBereiche() const;

  // Printing: the page count, and one page drawn on a printer or preview
  // context (info is the printout's CDruckInfo).
  int OnPreparePrinting() const;
  void OnPrint(wxDC* dc, wxObject* info) override;
  wxPrintout* OnCreatePrintout() override;
  // Prints the document, through the print dialog or straight to the
  // printer last set up.
  void Drucke(bool mitDialog);
  // Opens the print preview (or brings the open one to the front).
  void ZeigeSeitenansicht();
  wxFrame* GetSeitenansicht() const { return m_seitenansicht.get(); }
  // Right button: the hit test, then the context menu at that client point;
  // the chosen command goes through the view's command routing.
  void OnRechteMaustaste(const wxPoint& punkt);
  // The context menu as the selection offers its items.
  std::unique_ptr<wxMenu> ErzeugeKontextmenue() const;
  // Whether the view's command with that id is offered now (the rule of its
  // update handler); false for other ids.
  bool IstMoeglich(int id) const;
  // Runs a command as the menus would: through the view and its document.
  void FuehreAus(int id);

 private:
  friend class CBerichtFenster;
  // The canvas's paint: the kept visible area, brought up to date.
  void MaleFenster(wxDC& dc);
  void AktualisierePuffer();
  // The report with its origin at that device point, clipped to the update
  // rectangle, onto a white ground there.
  void Zeichne(wxDC& dc, const wxRect& update, const wxPoint& ursprung);
  void FensterWeg() { m_fenster = nullptr; }
  wxPoint Ursprung() const;
  void BindeDruckBefehle();
  void SchliesseSeitenansicht();
  // The window the view's dialogs belong to.
  wxWindow* Elternfenster() const;

  void OnEinzelschichtbewertung(wxCommandEvent& event);
  void OnSchichttypBearbeiten(wxCommandEvent& event);
  void OnPlanbewertung(wxCommandEvent& event);
  void OnSortieren(wxCommandEvent& event);
  void OnSeparieren(wxCommandEvent& event);
  void OnFreigeben(wxCommandEvent& event);
  void OnBericht(wxCommandEvent& event);
  void OnUpdatePlanAusgewaehlt(wxUpdateUIEvent& event);
  void OnUpdateBericht(wxUpdateUIEvent& event);

  CPlanBericht m_bericht;
  CBerichtFenster* m_fenster = nullptr;
  std::unique_ptr<CWxReportObjects> m_objekte;
  std::unique_ptr<CBerichtPuffer> m_puffer;
  double m_skala = 0.96;
  // The open print preview; it draws through this view.
  wxWeakRef<wxFrame> m_seitenansicht;

  wxDECLARE_DYNAMIC_CLASS(CKelvaranView);
  wxDECLARE_EVENT_TABLE();
};
