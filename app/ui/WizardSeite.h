// What the input wizard's pages share at the window edge: moving texts in
// and out of controls, the scroll bars, messages and focus changes that wait
// until the running handler has returned, the info panel and the page-change
// events. Each page's rules live in its model (app/model).
#pragma once

#include <functional>
#include <string>

#include <wx/scrolbar.h>
#include <wx/wizard.h>

#include "SeitenFeld.h"

class CInfoWnd;
class wxScrollEvent;
class wxStaticText;
class wxTextCtrl;

class CWizardSeite : public wxWizardPageSimple {
 public:
  // info may be null (no panel); infoNummer is the page's text number. The
  // first page of a sheet creates the panel's window.
  CWizardSeite(wxWizard* parent, CInfoWnd* info, int infoNummer, bool ersteSeite);

  // The page's dialog initialisation: fills the controls from the page's
  // data. The sheet calls it each time before it shows the wizard; a page
  // that was never initialised does it at its first activation.
  void Initialisiere();
  // A cancel attempt: the page's fields into its data, without checks, so
  // that a refused cancel shows them again.
  virtual void SpeichereFelder() {}

 protected:
  virtual void InitialisiereSeite() = 0;
  // Activation (the page has just been shown) and leaving it; false vetoes
  // the page change.
  virtual void Aktiviert() = 0;
  virtual bool Verlassen() = 0;

  void ZeigeText(wxTextCtrl* feld, const std::string& text);
  void ZeigeText(wxStaticText* feld, const std::string& text);
  // The control's Windows-1252 text into ziel; a text Windows-1252 cannot
  // write leaves ziel unchanged and is reported once the handler returns.
  void LeseText(wxTextCtrl* feld, std::string& ziel);
  // Positions 0 .. max; seite is the page size of the thumb.
  static void SetzeScrollbar(wxScrollBar* leiste, int pos, int max, int seite);
  // The step a scroll event asks for; false for events the pages ignore.
  static bool Schritt(const wxScrollEvent& event, CScrollSchritt& schritt);
  // Binds every scroll event of the bar to handler.
  template <class Handler>
  void BindeScrollbar(wxScrollBar* leiste, Handler handler);

  // A page with fields: its controls into its model, and the model shown
  // (Fertig also with the model's focus wish and message).
  virtual void Lese() {}
  virtual void Zeige() {}
  virtual void Fertig() {}
  // A handler's round trip: Lese(), aktion, Fertig().
  void Bearbeite(const std::function<void()>& aktion);
  // betrete (if any) when feld gets the focus; verlasse within Bearbeite when it
  // loses it (not while the page is being deleted).
  void BindeFeld(wxTextCtrl* feld, std::function<void()> betrete, std::function<void()> verlasse);
  // Each step of the bar to scrolle(schritt, thumb position) within Bearbeite.
  void BindeSchritte(wxScrollBar* leiste, std::function<void(CScrollSchritt, int)> scrolle);
  // Leaving the page: Lese(), verlasse, Zeige(), and verlasse's message
  // when it refused.
  bool VerlasseSeite(const std::function<bool(std::string&)>& verlasse);

  // After the running handler: the message that meldung takes from the
  // model then (if any; a page change in between may have shown it
  // already), then the focus to fokus (if any).
  void Nachher(std::function<std::string()> meldung, wxWindow* fokus);
  // A message box with the OK button, now.
  static void Melde(const std::string& meldung);

 private:
  void OnPageChanged(wxWizardEvent& event);
  void OnPageChanging(wxWizardEvent& event);
  void OnCancel(wxWizardEvent& event);

  CInfoWnd* m_info;
  int m_infoNummer;
  bool m_ersteSeite;
  bool m_initialisiert = false;
  bool m_zeichenFehler = false;
};

template <class Handler>
void CWizardSeite::BindeScrollbar(wxScrollBar* leiste, Handler handler) {
  for (const auto typ :
       {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
        wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE})
    leiste->Bind(typ, handler);
}
