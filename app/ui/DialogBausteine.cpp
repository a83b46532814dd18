#include "DialogBausteine.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

wxButton* ErzeugeStandardKnopf(wxWindow* dialog, int id, const wxString& text) {
  auto* knopf = new wxButton(dialog, id, text);
  knopf->SetDefault();
  return knopf;
}

wxSizer* ErzeugeOkAbbrechenSpalte(wxWindow* dialog) {
  auto* knoepfe = new wxBoxSizer(wxVERTICAL);
  knoepfe->Add(ErzeugeStandardKnopf(dialog, wxID_OK, "OK"), 0, wxEXPAND | wxBOTTOM, 4);
  knoepfe->Add(new wxButton(dialog, wxID_CANCEL, "Abbrechen"), 0, wxEXPAND);
  return knoepfe;
}

wxSizer* ErzeugeOkAbbrechenZeile(wxWindow* dialog) {
  auto* knoepfe = new wxStdDialogButtonSizer;
  knoepfe->AddButton(ErzeugeStandardKnopf(dialog, wxID_OK, "OK"));
  knoepfe->AddButton(new wxButton(dialog, wxID_CANCEL, "Abbrechen"));
  knoepfe->Realize();
  return knoepfe;
}

wxSizer* ErzeugeStartDialogLayout(wxWindow* dialog, wxWindow* inhalt, int boxId, wxButton*& ok, wxCheckBox*& box) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  auto* oben = new wxBoxSizer(wxHORIZONTAL);
  oben->Add(inhalt, 1, wxEXPAND | wxALL, 7);
  ok = ErzeugeStandardKnopf(dialog, wxID_OK, "OK");
  oben->Add(ok, 0, wxTOP | wxRIGHT, 7);
  haupt->Add(oben, 1, wxEXPAND);
  box = new wxCheckBox(dialog, boxId,
                       wxString::FromUTF8("Diesen Dialog in Zukunft bei Programmstart nicht mehr anzeigen"));
  haupt->Add(box, 0, wxLEFT | wxRIGHT | wxBOTTOM, 7);
  return haupt;
}
