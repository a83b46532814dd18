/*
 * Collects the texts for one new shift type and keeps the controls and m_eingabe in step.
 * LiesFelder() copies the controls into m_eingabe, a rule there may change texts, and
 * ZeigeFelder() writes back those that differ from a copy taken before the rule. The duration goes
 * one way only, from m_eingabe to its read-only control. OK runs the same round, then reads again
 * with messages and closes if Bestaetige() agrees.
 */
#include "SchichttypDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogBausteine.h"
#include "Schichttyp.h"
#include "WxText.h"
#include "WxUpperCase.h"

namespace {

using Feld = CSchichttypEingabe::Feld;

struct CFeldInfo {
  Feld feld;
  int id;
  const char* beschriftung;
};

// The order here is the order on screen and the order of reading, so the first unwritable text in
// it gets the focus. m_felder is indexed by the enum value instead and does not depend on it.
const CFeldInfo kFelder[] = {
    {Feld::kKurz, CSchichttypDlg::IDC_KURZ, "Kurzbezeichnung:"},
    {Feld::kBeschreibung, CSchichttypDlg::IDC_BESCHREIBUNG, "Beschreibung:"},
    {Feld::kBeginn, CSchichttypDlg::IDC_BEGINN, "Beginn:"},
    {Feld::kEnde, CSchichttypDlg::IDC_ENDE, "Ende:"},
    {Feld::kPause, CSchichttypDlg::IDC_PAUSE, "Pause:"},
    {Feld::kDauer, CSchichttypDlg::IDC_DAUER, "Schichtdauer:"},
};

bool IstZeit(Feld feld) { return feld == Feld::kBeginn || feld == Feld::kEnde || feld == Feld::kPause; }

}  // namespace

CSchichttypDlg::CSchichttypDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Schichttyp festlegen") {
  auto* haupt = new wxBoxSizer(wxHORIZONTAL);
  auto* gitter = new wxFlexGridSizer(2, 4, 8);
  gitter->AddGrowableCol(1);
  for (const CFeldInfo& info : kFelder) {
    gitter->Add(new wxStaticText(this, wxID_ANY, FromCp1252(info.beschriftung)), 0, wxALIGN_CENTER_VERTICAL);
    const bool breit = info.feld == Feld::kBeschreibung;
    const long stil = info.feld == Feld::kDauer ? wxTE_READONLY : 0;
    auto* text = new wxTextCtrl(this, info.id, wxEmptyString, wxDefaultPosition,
                                ConvertDialogToPixels(wxSize(breit ? 120 : 40, -1)), stil);
    m_felder[static_cast<std::size_t>(info.feld)] = text;
    gitter->Add(text, 0, breit ? wxEXPAND : 0);
    if (info.feld == Feld::kDauer) continue;
    text->Bind(wxEVT_KILL_FOCUS, [this, id = info.id](wxFocusEvent& event) {
      // Without Skip() the control would miss its own handling of the focus loss.
      event.Skip();
      VerlasseFeld(id);
    });
  }
  // Inside the class, Feld( is the member function, while Feld:: still finds the enum, because the
  // lookup of a name before :: ignores functions.
  Feld(Feld::kKurz)->SetMaxLength(2);
  ForceUpperCase(*Feld(Feld::kKurz));
  haupt->Add(gitter, 1, wxEXPAND | wxALL, 8);

  haupt->Add(ErzeugeOkAbbrechenSpalte(this), 0, wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(haupt);
  CentreOnParent();

  for (const CFeldInfo& info : kFelder) Feld(info.feld)->ChangeValue(FromCp1252(m_eingabe.Text(info.feld)));
  Bind(wxEVT_BUTTON, &CSchichttypDlg::OnOK, this, wxID_OK);
}

CSchichttyp CSchichttypDlg::GetSchichttyp() const { return m_eingabe.ErzeugeSchichttyp(); }

bool CSchichttypDlg::LiesFelder(bool melden) {
  for (const CFeldInfo& info : kFelder) {
    if (info.feld == Feld::kDauer) continue;
    std::string text;
    const wxString wert = Feld(info.feld)->GetValue();
    // When not reporting, a short name or description that cannot be converted keeps its last text
    // in m_eingabe.
    if (melden ? TakeCp1252(wert, text) : ToCp1252(wert, text)) {
      m_eingabe.Text(info.feld) = std::move(text);
    } else if (melden) {
      Feld(info.feld)->SetFocus();
      return false;
    } else if (IstZeit(info.feld)) {
      m_eingabe.Text(info.feld).clear();  // unreadable: reads as 0
    }
  }
  return true;
}

void CSchichttypDlg::ZeigeFelder(const CSchichttypEingabe& vorher) {
  for (const CFeldInfo& info : kFelder) {
    if (m_eingabe.Text(info.feld) != vorher.Text(info.feld)) {
      Feld(info.feld)->ChangeValue(FromCp1252(m_eingabe.Text(info.feld)));
    }
  }
}

void CSchichttypDlg::VerlasseFeld(int id) {
  for (const CFeldInfo& info : kFelder) {
    if (info.id != id) continue;
    LiesFelder(false);
    // Copied after reading, so ZeigeFelder() rewrites only what the rule changed and leaves the
    // user's other entries alone.
    const CSchichttypEingabe vorher = m_eingabe;
    m_eingabe.VerlasseFeld(info.feld);
    ZeigeFelder(vorher);
    return;
  }
}

void CSchichttypDlg::OnOK(wxCommandEvent&) {
  // OK through the default key leaves no field: the focused one's rule
  // runs first, as a click would have it.
  if (wxWindow* fokus = FindFocus(); fokus != nullptr && fokus->GetParent() == this) VerlasseFeld(fokus->GetId());
  if (!LiesFelder(true)) return;
  const CSchichttypEingabe vorher = m_eingabe;
  if (!m_eingabe.Bestaetige()) return;
  ZeigeFelder(vorher);
  EndModal(wxID_OK);
}
