/*
 * Builds the criteria rows as a grid of label, rank list and value controls, and later reaches the
 * input controls through a map from id to window. Leaving a text field puts its id into m_offen; a
 * call deferred through the parent then works the queue off with the owner's check. PruefeOffenes
 * does the same at once and adds the focused field, so the owner calls it before reading values
 * with GetText. While a check runs, m_imPruefen keeps the focus changes it causes out of the
 * queue.
 */
#include "KriterienFelder.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Cp1252.h"
#include "KriterienEdit.h"
#include "WxText.h"
#include "WxUpperCase.h"

namespace {

using E = CKriterienEdit;

wxChoice* Liste(wxWindow* parent, int id) {
  wxArrayString eintraege;
  for (const std::string& e : E::GetListenEintraege(id)) eintraege.Add(FromCp1252(e));
  return new wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, eintraege);
}

wxStaticText* Label(wxWindow* parent, const char* text) { return new wxStaticText(parent, wxID_ANY, FromCp1252(text)); }

}  // namespace

// The controls are children of parent, which destroys them; this object holds plain pointers to
// them. The finished sizer is handed over through GetSizer, and the owner has to install it.
CKriterienFelder::CKriterienFelder(wxWindow* parent, std::function<bool(int)> pruefe)
    : m_parent(parent), m_pruefe(std::move(pruefe)) {
  auto* gitter = new wxFlexGridSizer(3, wxSize(8, 4));
  gitter->AddGrowableCol(2, 1);
  // The two spacers fill the first and third cells of the heading row, so that the heading stands
  // above the rank lists.
  gitter->AddSpacer(0);
  gitter->Add(Label(parent, "Rang"), 0, wxALIGN_CENTER_HORIZONTAL);
  gitter->AddSpacer(0);

  // Widths are in dialog units, so they follow the parent's font; -1 leaves the height to the
  // control.
  const wxSize zahl = parent->ConvertDialogToPixels(wxSize(24, -1));
  const wxSize text = parent->ConvertDialogToPixels(wxSize(150, -1));
  for (int i = 0; i < CKriterien::kAnzahl; ++i) {
    const E::CZeile& z = E::GetZeile(i);
    gitter->Add(Label(parent, z.label), 0, wxALIGN_CENTER_VERTICAL);
    wxChoice* rang = Liste(parent, z.rang);
    m_felder[z.rang] = rang;
    gitter->Add(rang, 0, wxALIGN_CENTER_VERTICAL);

    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    // Empty texts are skipped, so a row without a text before or after its field gets no blank
    // label with margins.
    auto neben = [&](const char* t) {
      if (*t != '\0') zeile->Add(Label(parent, t), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    };
    // muster: the widest value a number field shows, which must fit.
    auto feld = [&](int id, const wxSize& groesse, bool gross, const char* muster = "") {
      auto* ctrl = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, groesse);
      if (*muster != '\0') {
        wxSize passend = ctrl->GetSizeFromTextSize(ctrl->GetTextExtent(muster));
        // IncTo only enlarges: a pattern needing 40 pixels against a groesse of 36 keeps 40, while
        // a narrower one is raised to 36.
        passend.IncTo(groesse);
        ctrl->SetMinSize(passend);
      }
      if (gross) ForceUpperCase(*ctrl);
      ctrl->Bind(wxEVT_KILL_FOCUS, &CKriterienFelder::OnKillFocus, this);
      m_felder[id] = ctrl;
      // Upper-case text fields also take the row's spare width; number fields keep theirs.
      zeile->Add(ctrl, gross ? 1 : 0, wxALIGN_CENTER_VERTICAL);
    };
    neben(z.vor);
    switch (z.art) {
      case E::Feldart::Text:
        feld(z.feld, text, true);
        break;
      case E::Feldart::Bereich:
        feld(z.feld, zahl, false, "000");
        neben("bis");
        feld(z.feld2, zahl, false, "000");
        break;
      case E::Feldart::Tage: {
        wxChoice* tage = Liste(parent, z.feld);
        // The list is reachable by id like the text fields, but has no focus handler, so leaving
        // it queues no check.
        m_felder[z.feld] = tage;
        zeile->Add(tage, 0, wxALIGN_CENTER_VERTICAL);
        break;
      }
      case E::Feldart::Anzahl:
        feld(z.feld, zahl, false, "000");
        break;
      case E::Feldart::Stunden:
        feld(z.feld, zahl, false, "000.00");
        break;
    }
    neben(z.nach);
    gitter->Add(zeile, 1, wxEXPAND);
  }
  m_sizer = gitter;
}

CKriterienFelder::~CKriterienFelder() {
  // The controls outlive this object by a little: their last focus events find no handler.
  for (const auto& [id, feld] : m_felder) {
    if (E::IstGeprueftesFeld(id)) feld->Unbind(wxEVT_KILL_FOCUS, &CKriterienFelder::OnKillFocus, this);
  }
}

wxWindow* CKriterienFelder::GetFeld(int id) const {
  // An unknown id gives null, and the casts in the callers pass null on: GetText then returns an
  // empty string, SetText and Goto do nothing.
  const auto it = m_felder.find(id);
  return it == m_felder.end() ? nullptr : it->second;
}

std::string CKriterienFelder::GetText(int id) const {
  wxString wert;
  if (auto* liste = dynamic_cast<wxChoice*>(GetFeld(id))) {
    wert = liste->GetStringSelection();
  } else if (auto* text = dynamic_cast<wxTextCtrl*>(GetFeld(id))) {
    wert = text->GetValue();
  }
  std::string out;
  // The whole text is converted in one go first. Only if that fails is out emptied and refilled
  // character by character.
  if (ToCp1252(wert, out)) return out;
  out.clear();
  for (const wxUniChar ch : wert) {
    char byte = '?';
    if (!CodePointToCp1252(static_cast<char32_t>(ch.GetValue()), byte)) byte = '?';
    out.push_back(byte);
  }
  return out;
}

void CKriterienFelder::SetText(int id, const std::string& text) {
  if (auto* liste = dynamic_cast<wxChoice*>(GetFeld(id))) {
    // The search is case-sensitive. A text not found gives wxNOT_FOUND, which clears the
    // selection.
    liste->SetSelection(liste->FindString(FromCp1252(text), true));
  } else if (auto* feld = dynamic_cast<wxTextCtrl*>(GetFeld(id))) {
    // ChangeValue, unlike SetValue, sends no text event.
    feld->ChangeValue(FromCp1252(text));
  }
}

void CKriterienFelder::Goto(int id, int von, int bis) {
  auto* feld = dynamic_cast<wxTextCtrl*>(GetFeld(id));
  if (feld == nullptr) return;
  feld->SetFocus();
  // Negative positions are raised to 0, because wxTextCtrl reads the pair -1, -1 as "select all".
  feld->SetSelection(std::max(von, 0), std::max(bis, 0));
}

void CKriterienFelder::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  // Focus changes made by a check (its message, the way back) are no leave.
  if (m_imPruefen) return;
  const int id = event.GetId();
  // An id waits in the queue once at most, however often the field is left before the deferred
  // call runs.
  if (std::find(m_offen.begin(), m_offen.end(), id) != m_offen.end()) return;
  m_offen.push_back(id);
  // Deferred because a check may show a message or move the focus, which must not happen inside a
  // focus change. If PruefeOffenes empties the queue first, this call finds nothing to do.
  m_parent->CallAfter([this] { PruefeAusstehende(); });
}

bool CKriterienFelder::PruefeAusstehende() {
  while (!m_offen.empty()) {
    const int id = m_offen.front();
    // Taken out before its check, so a nested call during a message does not check the same field
    // again.
    m_offen.erase(m_offen.begin());
    if (!Pruefe(id)) {
      // The first error drops the rest: with A, B and C waiting and B wrong, C is not checked
      // until it is left again or has the focus in PruefeOffenes.
      m_offen.clear();
      return false;
    }
  }
  return true;
}

bool CKriterienFelder::Pruefe(int id) {
  m_imPruefen = true;
  const bool gut = m_pruefe(id);
  m_imPruefen = false;
  return gut;
}

bool CKriterienFelder::PruefeOffenes() {
  // Copied because PruefeAusstehende empties the queue. A focused field found in the copy has just
  // passed and is not checked twice.
  const std::vector<int> verlassen = m_offen;
  if (!PruefeAusstehende()) return false;
  // Asked only after the queue is done, since a check can move the focus.
  wxWindow* fokus = wxWindow::FindFocus();
  for (const auto& [id, feld] : m_felder) {
    if (feld != fokus || !E::IstGeprueftesFeld(id)) continue;
    if (std::find(verlassen.begin(), verlassen.end(), id) != verlassen.end()) return true;
    return Pruefe(id);
  }
  return true;
}
