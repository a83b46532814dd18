/*
 * Carries data between a wizard page's controls and its model, and reacts to the wizard's page
 * events. Control handlers run through Bearbeite, which reads the controls, runs the action and
 * finishes with Fertig. LeseText only notes text that cannot be converted, in m_zeichenFehler, and
 * Nachher collects that note and reports it once the handler has returned. Messages and focus
 * changes queued there do not interrupt the handler.
 */
#include "WizardSeite.h"

#include <utility>

#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "InfoWnd.h"
#include "PromptService.h"
#include "WxText.h"

CWizardSeite::CWizardSeite(wxWizard* parent, CInfoWnd* info, int infoNummer, bool ersteSeite)
    : wxWizardPageSimple(parent), m_info(info), m_infoNummer(infoNummer), m_ersteSeite(ersteSeite) {
  Bind(wxEVT_WIZARD_PAGE_CHANGED, &CWizardSeite::OnPageChanged, this);
  Bind(wxEVT_WIZARD_PAGE_CHANGING, &CWizardSeite::OnPageChanging, this);
  Bind(wxEVT_WIZARD_CANCEL, &CWizardSeite::OnCancel, this);
}

void CWizardSeite::Initialisiere() {
  // OnPageChanged tests this flag, so a page already filled by the sheet is not filled again when
  // shown. A direct call does refill it.
  m_initialisiert = true;
  InitialisiereSeite();
}

void CWizardSeite::ZeigeText(wxTextCtrl* feld, const std::string& text) {
  const wxString neu = FromCp1252(text);
  // ChangeValue sends no text event, so showing the model does not look like typing. Leaving equal
  // text alone keeps the caret and selection.
  if (feld->GetValue() != neu) feld->ChangeValue(neu);
}

void CWizardSeite::ZeigeText(wxStaticText* feld, const std::string& text) {
  const wxString neu = FromCp1252(text);
  if (feld->GetLabel() != neu) feld->SetLabel(neu);
}

void CWizardSeite::LeseText(wxTextCtrl* feld, std::string& ziel) {
  // Set but not cleared here, so a later field that converts well does not hide an earlier
  // failure.
  if (!ToCp1252(feld->GetValue(), ziel)) m_zeichenFehler = true;
}

void CWizardSeite::SetzeScrollbar(wxScrollBar* leiste, int pos, int max, int seite) {
  // The range counts positions: for max = 9 it is 10, and with a thumb of 1 the last position is
  // 9.
  if (leiste->GetThumbPosition() == pos && leiste->GetRange() == max + 1) return;
  leiste->SetScrollbar(pos, 1, max + 1, seite);
}

bool CWizardSeite::Schritt(const wxScrollEvent& event, CScrollSchritt& schritt) {
  const wxEventType typ = event.GetEventType();
  if (typ == wxEVT_SCROLL_TOP) {
    schritt = CScrollSchritt::Anfang;
  } else if (typ == wxEVT_SCROLL_BOTTOM) {
    schritt = CScrollSchritt::Ende;
  } else if (typ == wxEVT_SCROLL_LINEUP) {
    schritt = CScrollSchritt::ZeileHoch;
  } else if (typ == wxEVT_SCROLL_LINEDOWN) {
    schritt = CScrollSchritt::ZeileRunter;
  } else if (typ == wxEVT_SCROLL_PAGEUP) {
    schritt = CScrollSchritt::SeiteHoch;
  } else if (typ == wxEVT_SCROLL_PAGEDOWN) {
    schritt = CScrollSchritt::SeiteRunter;
  } else if (typ == wxEVT_SCROLL_THUMBTRACK || typ == wxEVT_SCROLL_THUMBRELEASE) {
    schritt = CScrollSchritt::Daumen;
  } else {
    // schritt is not assigned on this path, so callers must check the result before using it.
    return false;
  }
  return true;
}

void CWizardSeite::Bearbeite(const std::function<void()>& aktion) {
  Lese();
  aktion();
  Fertig();
}

void CWizardSeite::BindeFeld(wxTextCtrl* feld, std::function<void()> betrete, std::function<void()> verlasse) {
  if (betrete)
    feld->Bind(wxEVT_SET_FOCUS, [betrete = std::move(betrete)](wxFocusEvent& event) {
      event.Skip();
      betrete();
    });
  feld->Bind(wxEVT_KILL_FOCUS, [this, verlasse = std::move(verlasse)](wxFocusEvent& event) {
    event.Skip();
    // A focus loss can also arrive during destruction, when the controls should no longer be read.
    if (!IsBeingDeleted()) Bearbeite(verlasse);
  });
}

void CWizardSeite::BindeSchritte(wxScrollBar* leiste, std::function<void(CScrollSchritt, int)> scrolle) {
  BindeScrollbar(leiste, [this, scrolle = std::move(scrolle)](wxScrollEvent& event) {
    CScrollSchritt schritt;
    if (!Schritt(event, schritt)) return;
    Bearbeite([&] { scrolle(schritt, event.GetPosition()); });
  });
}

bool CWizardSeite::VerlasseSeite(const std::function<bool(std::string&)>& verlasse) {
  Lese();
  std::string meldung;
  const bool ok = verlasse(meldung);
  // Shown before the message box, also after a refusal, so the page behind the box already matches
  // the model.
  Zeige();
  if (!ok) Melde(meldung);
  return ok;
}

void CWizardSeite::Nachher(std::function<std::string()> meldung, wxWindow* fokus) {
  // Taking and clearing the flag in one step reports each failure once.
  const bool zeichen = std::exchange(m_zeichenFehler, false);
  if (!meldung && fokus == nullptr && !zeichen) return;
  // The window may be destroyed before the queued call runs; the weak reference is then null.
  wxWeakRef<wxWindow> ziel(fokus);
  CallAfter([meldung, ziel, zeichen] {
    if (zeichen) TellUnsavableCharacters();
    const std::string text = meldung ? meldung() : std::string();
    if (!text.empty()) Melde(text);
    // The focus moves last because a message box takes it. A control disabled or hidden in the
    // meantime is left out.
    if (ziel && ziel->IsEnabled() && ziel->IsShownOnScreen()) ziel->SetFocus();
  });
}

void CWizardSeite::Melde(const std::string& meldung) {
  Prompt().MessageBox(meldung, PromptButtons::Ok, PromptIcon::Exclamation);
}

void CWizardSeite::OnPageChanged(wxWizardEvent& event) {
  event.Skip();
  if (event.GetPage() != this) return;
  if (!m_initialisiert) Initialisiere();
  Aktiviert();
  if (m_info == nullptr) return;
  auto* sheet = GetParent();
  if (m_ersteSeite && m_info->GetNummer() == 0) {
    m_info->ErzeugeInfo(m_infoNummer, sheet);
  } else {
    m_info->ZeigeInfo(m_infoNummer);
  }
}

void CWizardSeite::OnPageChanging(wxWizardEvent& event) {
  if (event.GetPage() != this) {
    event.Skip();
    return;
  }
  if (!Verlassen()) {
    event.Veto();
    // Returning without Skip after the veto keeps the wizard on this page.
    return;
  }
  event.Skip();
}

void CWizardSeite::OnCancel(wxWizardEvent& event) {
  // Saved before the event travels on, since a later handler may refuse the cancel and the fields
  // are then shown again.
  if (event.GetPage() == this) SpeichereFelder();
  event.Skip();
}
