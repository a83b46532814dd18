// What the two pages of the personnel-demand sheet share at the window edge:
// texts in and out of controls, the dialog initialisation at the first
// activation, and focus changes and messages that wait until the running
// handler has returned. Each page's rules live in its model (app/model).
#pragma once

#include <functional>
#include <string>

#include <wx/panel.h>

class wxSizer;
class wxTextCtrl;

class CBedarfSeite : public wxPanel {
 public:
  enum : int {
    IDC_NEU = 1193,
    IDC_LADEN = 1194,
    IDC_SPEICHERN = 1195,
    IDC_DRUCKEN = 1196,
  };

  CBedarfSeite(wxWindow* parent, int infoNummer);

  int GetInfoNummer() const { return m_infoNummer; }
  bool IstInitialisiert() const { return m_initialisiert; }
  // The page became the active one: the dialog initialisation the first
  // time.
  void Aktiviere();
  // The page is left (another page, or OK of the sheet).
  virtual void Verlasse() = 0;

 protected:
  virtual void InitialisiereSeite() = 0;

  void ZeigeText(wxTextCtrl* feld, const std::string& text);
  // The control's Windows-1252 text into ziel; a text Windows-1252 cannot
  // write leaves ziel unchanged and is reported once the handler returns.
  void LeseText(wxTextCtrl* feld, std::string& ziel);
  // After the running handler: the character message (if any), then
  // meldung (if any), then the focus to fokus (if any).
  void Nachher(wxWindow* fokus, const std::string& meldung = {});
  // A field check's message now (outside a focus change), with the
  // character message before it.
  void MeldeJetzt(const std::string& meldung);
  // The row "Neu", "Laden...", "Speichern..." (and the hidden "Drucken...").
  wxSizer* ErzeugeKnoepfe();
  // haupt inside the page's margin becomes the page's sizer.
  void SetzeInhalt(wxSizer* haupt);
  // betrete when feld gets the focus, verlasse when it loses it (not while
  // the page is being deleted).
  void BindeFokus(wxTextCtrl* feld, std::function<void()> betrete, std::function<void()> verlasse);

 private:
  int m_infoNummer;
  bool m_initialisiert = false;
  bool m_zeichenFehler = false;
};
