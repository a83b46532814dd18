#include "BedarfSeite.h"

#include <utility>

#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "PromptService.h"
#include "WxText.h"

CBedarfSeite::CBedarfSeite(wxWindow* parent, int infoNummer) : wxPanel(parent), m_infoNummer(infoNummer) {}

void CBedarfSeite::Aktiviere() {
  if (m_initialisiert) return;
  m_initialisiert = true;
  InitialisiereSeite();
}

void CBedarfSeite::ZeigeText(wxTextCtrl* feld, const std::string& text) {
  const wxString neu = FromCp1252(text);
  if (feld->GetValue() != neu) feld->ChangeValue(neu);
}

void CBedarfSeite::LeseText(wxTextCtrl* feld, std::string& ziel) {
  if (!ToCp1252(feld->GetValue(), ziel)) m_zeichenFehler = true;
}

void CBedarfSeite::Nachher(wxWindow* fokus) {
  const bool zeichen = std::exchange(m_zeichenFehler, false);
  if (fokus == nullptr && !zeichen) return;
  wxWeakRef<wxWindow> ziel(fokus);
  CallAfter([ziel, zeichen] {
    if (zeichen)
      Prompt().MessageBox("Der Text enth\xE4lt Zeichen, die nicht gespeichert werden k\xF6nnen.", PromptButtons::Ok,
                          PromptIcon::Exclamation);
    if (ziel && ziel->IsEnabled() && ziel->IsShownOnScreen()) ziel->SetFocus();
  });
}
