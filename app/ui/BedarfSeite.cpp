/*
 * Moves text between controls and the pages' models, and postpones messages and focus changes.
 * LeseText only notes a failed conversion; Nachher or MeldeJetzt takes that note, clears it and
 * reports it once, however many fields failed.
 */
#include "BedarfSeite.h"

#include <utility>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "PromptService.h"
#include "WxText.h"

CBedarfSeite::CBedarfSeite(wxWindow* parent, int infoNummer) : wxPanel(parent), m_infoNummer(infoNummer) {}

void CBedarfSeite::Aktiviere() {
  if (m_initialisiert) return;
  // Set before the call, so an activation arriving during the initialisation does not start it
  // again.
  m_initialisiert = true;
  InitialisiereSeite();
}

void CBedarfSeite::ZeigeText(wxTextCtrl* feld, const std::string& text) {
  const wxString neu = FromCp1252(text);
  // ChangeValue sends no text event, and skipping equal text leaves caret and selection alone.
  if (feld->GetValue() != neu) feld->ChangeValue(neu);
}

void CBedarfSeite::LeseText(wxTextCtrl* feld, std::string& ziel) {
  if (!ToCp1252(feld->GetValue(), ziel)) m_zeichenFehler = true;
}

namespace {

void Melde(bool zeichen, const std::string& meldung) {
  if (zeichen) TellUnsavableCharacters();
  if (!meldung.empty()) Prompt().MessageBox(meldung, PromptButtons::Ok, PromptIcon::Exclamation);
}

}  // namespace

void CBedarfSeite::Nachher(wxWindow* fokus, const std::string& meldung) {
  const bool zeichen = std::exchange(m_zeichenFehler, false);
  if (fokus == nullptr && !zeichen && meldung.empty()) return;
  // The window may be destroyed before the deferred call runs; the weak reference is then null and
  // only the messages appear.
  wxWeakRef<wxWindow> ziel(fokus);
  CallAfter([ziel, zeichen, meldung] {
    Melde(zeichen, meldung);
    if (ziel && ziel->IsEnabled() && ziel->IsShownOnScreen()) {
      ziel->SetFocus();
      // After a message the field's whole text is selected, so typing replaces it; a plain focus
      // change selects nothing here.
      if (auto* text = dynamic_cast<wxTextCtrl*>(ziel.get()); text != nullptr && !meldung.empty()) text->SelectAll();
    }
  });
}

void CBedarfSeite::MeldeJetzt(const std::string& meldung) { Melde(std::exchange(m_zeichenFehler, false), meldung); }

wxSizer* CBedarfSeite::ErzeugeKnoepfe() {
  auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
  knoepfe->Add(new wxButton(this, IDC_NEU, "Neu"), 0, wxRIGHT, 4);
  knoepfe->Add(new wxButton(this, IDC_LADEN, "Laden..."), 0, wxRIGHT, 4);
  knoepfe->Add(new wxButton(this, IDC_SPEICHERN, "Speichern..."), 0, wxRIGHT, 4);
  auto* drucken = new wxButton(this, IDC_DRUCKEN, "Drucken...");
  drucken->Hide();  // no printed form exists
  knoepfe->Add(drucken);
  return knoepfe;
}

void CBedarfSeite::SetzeInhalt(wxSizer* haupt) {
  auto* rand = new wxBoxSizer(wxVERTICAL);
  rand->Add(haupt, 1, wxEXPAND | wxALL, 6);
  SetSizerAndFit(rand);
}

void CBedarfSeite::BindeFokus(wxTextCtrl* feld, std::function<void()> betrete, std::function<void()> verlasse) {
  feld->Bind(wxEVT_SET_FOCUS, [betrete = std::move(betrete)](wxFocusEvent& event) {
    // Without Skip the native control would miss its own focus handling, such as the caret.
    event.Skip();
    betrete();
  });
  feld->Bind(wxEVT_KILL_FOCUS, [this, verlasse = std::move(verlasse)](wxFocusEvent& event) {
    event.Skip();
    if (!IsBeingDeleted()) verlasse();
  });
}
