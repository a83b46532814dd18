#include "JahresplanDlg.h"

#include <wx/datetime.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogBausteine.h"
#include "WxText.h"

namespace {

using Feld = CJahresplanEingabe::Feld;

// Ties a value to its control and label. Construction, reading, showing and leaving a field all
// walk the one table, so a further field needs an entry there.
struct CFeldInfo {
  Feld feld;
  int id;
  const char* beschriftung;
};

// Top to bottom.
const CFeldInfo kFelder[] = {
    {Feld::kJahr, CJahresplanDlg::IDC_JAHR, "Jahresschichtplan erstellen f\xFCr das Jahr"},
    {Feld::kJahresSoll, CJahresplanDlg::IDC_JAHRES_SOLL, "Jahresarbeitszeit (in Stunden):"},
    {Feld::kWochenSoll, CJahresplanDlg::IDC_WOCHEN_SOLL, "Wochenarbeitszeit (in Stunden):"},
    {Feld::kMonatsSoll, CJahresplanDlg::IDC_MONATS_SOLL, "Monatsarbeitszeit (in Stunden):"},
};

}  // namespace

CJahresplanDlg::CJahresplanDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Schichtplan freigeben / Jahresschichtplan erstellen") {
  auto* haupt = new wxBoxSizer(wxHORIZONTAL);
  auto* gitter = new wxFlexGridSizer(2, 6, 8);
  for (const CFeldInfo& info : kFelder) {
    gitter->Add(new wxStaticText(this, wxID_ANY, FromCp1252(info.beschriftung)), 0, wxALIGN_CENTER_VERTICAL);
    auto* text = new wxTextCtrl(this, info.id, wxEmptyString, wxDefaultPosition, ConvertDialogToPixels(wxSize(50, -1)));
    m_felder[static_cast<std::size_t>(info.feld)] = text;
    gitter->Add(text);
    if (info.feld == Feld::kJahr) continue;
    text->Bind(wxEVT_KILL_FOCUS, [this, id = info.id](wxFocusEvent& event) {
      event.Skip();
      // A message (about the year or a target) waits until the focus change
      // is done.
      LiesFelder();
      if (!m_eingabe.UngueltigesFeld()) {
        VerlasseFeld(id);
      } else {
        CallAfter([this, id] { VerlasseFeld(id); });
      }
    });
  }
  haupt->Add(gitter, 1, wxALL, 8);

  haupt->Add(ErzeugeOkAbbrechenSpalte(this), 0, wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(haupt);
  CentreOnParent();

  ZeigeFelder();
  Bind(wxEVT_BUTTON, &CJahresplanDlg::OnOK, this, wxID_OK);
}

void CJahresplanDlg::SetWerte(const CJahresplanWerte& werte) {
  m_eingabe.SetWerte(werte);
  ZeigeFelder();
}

void CJahresplanDlg::Vorbelegen(const CKelvaranDaten& daten) {
  SetWerte(CJahresplanEingabe::Vorbelegung(daten, wxDateTime::Today().GetYear()));
}

void CJahresplanDlg::LiesFelder() {
  for (const CFeldInfo& info : kFelder) {
    std::string text;
    // A number needs no more than Windows-1252; anything else is unreadable.
    if (!ToCp1252(Feld(info.feld)->GetValue(), text)) text.clear();
    m_eingabe.Text(info.feld) = std::move(text);
  }
}

void CJahresplanDlg::ZeigeFelder() {
  // ChangeValue sends no text event, unlike SetValue.
  for (const CFeldInfo& info : kFelder) Feld(info.feld)->ChangeValue(FromCp1252(m_eingabe.Text(info.feld)));
}

void CJahresplanDlg::VerlasseFeld(int id) {
  for (const CFeldInfo& info : kFelder) {
    if (info.id != id) continue;
    LiesFelder();
    // The texts are written back only when the rule reports a change, so the user's input is
    // otherwise left as typed.
    if (m_eingabe.VerlasseFeld(info.feld)) ZeigeFelder();
    return;
  }
}

void CJahresplanDlg::ZeigeFehler(CJahresplanEingabe::Feld feld) {
  Feld(feld)->SetFocus();
  Feld(feld)->SelectAll();
}

void CJahresplanDlg::OnOK(wxCommandEvent&) {
  LiesFelder();
  const std::optional<CJahresplanEingabe::Feld> ungueltig = m_eingabe.UngueltigesFeld();
  m_eingabe.Uebernimm();
  if (ungueltig) {
    ZeigeFehler(*ungueltig);
    return;
  }
  // OK through the default key leaves no field: the focused target's rule
  // runs first, as a click would have it.
  if (wxWindow* fokus = FindFocus(); fokus != nullptr && fokus->GetParent() == this) VerlasseFeld(fokus->GetId());
  EndModal(wxID_OK);
}
