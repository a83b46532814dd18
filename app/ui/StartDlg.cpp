/*
 * Builds a dialog with two captioned buttons, New and Open, and turns each click into a menu
 * command for the parent window. Keys from the shared accelerator table take the same route, so
 * both paths meet in AnDasHauptfenster. That method queues the command instead of running it, and
 * drops it when there is no parent.
 */
#include "StartDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "GtkFenster.h"
#include "Menues.h"
#include "RahmenButton.h"

namespace {

// The literals hold umlauts in UTF-8; a plain conversion from char* would depend on the current
// locale.
wxString Text(const char* utf8) { return wxString::FromUTF8(utf8); }

}  // namespace

CStartDlg::CStartDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBORDER_RAISED) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  haupt->Add(new wxStaticText(this, wxID_ANY, Text("Wählen Sie eine Aktion aus:")), 0, wxALL, 10);
  const int umbruch = ConvertDialogToPixels(wxSize(120, 0)).x;
  auto zeile = [&](wxWindowID id, const char* knopf, const char* hinweis) {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* button = new CRahmenButton(this, id, Text(knopf));
    button->SetMinSize(ConvertDialogToPixels(wxSize(56, 56)));
    sizer->Add(button, 0, wxRIGHT, 10);
    auto* text = new wxStaticText(this, wxID_ANY, Text(hinweis));
    // Wrap wants pixels: umbruch is 120 dialog units converted, so the line width grows with the
    // dialog's font.
    text->Wrap(umbruch);
    sizer->Add(text, 0, wxALIGN_CENTER_VERTICAL);
    haupt->Add(sizer, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    return button;
  };
  m_neu = zeile(wxID_NEW, "Ein neues Dokument erstellen",
                "Wenn Sie einen neuen Schichtplan erstellen wollen, klicken Sie hier.");
  m_oeffnen = zeile(wxID_OPEN, "Ein vorhandenes Dokument öffnen",
                    "Wenn Sie einen vorhandenen Schichtplan ändern wollen, klicken Sie hier.");
  SetSizerAndFit(haupt);
  Bind(wxEVT_BUTTON, &CStartDlg::OnButton, this, wxID_NEW);
  Bind(wxEVT_BUTTON, &CStartDlg::OnButton, this, wxID_OPEN);
  // The main frame's keys work here too: they go to the main frame.
  SetAcceleratorTable(ErzeugeTastenkuerzel());
  // Bound without an id, so that each command of the accelerator table arrives here, not just New
  // and Open.
  Bind(wxEVT_MENU, &CStartDlg::OnTaste, this);
}

bool CStartDlg::Show(bool show) {
  if (show) GibErsteGroesse(*this);
  return wxDialog::Show(show);
}

void CStartDlg::OnButton(wxCommandEvent& event) { AnDasHauptfenster(event.GetId()); }

void CStartDlg::OnTaste(wxCommandEvent& event) { AnDasHauptfenster(event.GetId()); }

void CStartDlg::AnDasHauptfenster(int id) {
  wxWindow* ziel = GetParent();
  if (ziel == nullptr) return;
  // A dialog keeps command events from rising to its parent, so a new one is addressed to the
  // parent directly. AddPendingEvent stores a copy, which lets this local go out of scope.
  wxCommandEvent befehl(wxEVT_MENU, id);
  befehl.SetEventObject(ziel);
  // After the click or key has been handled: New or Open may hide this dialog.
  ziel->GetEventHandler()->AddPendingEvent(befehl);
}
