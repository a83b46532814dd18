/*
 * Supplies the buttons, groups and button rows from which the dialogs are put together. The button
 * makers all go through ErzeugeKnopf, which gives the label under a neutral id and the real id
 * afterwards. Sizers are returned without being set on the dialog, which is left to the caller.
 */
#include "DialogBausteine.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {

// Not a stock id: a button that is labelled under it keeps its text.
constexpr int kKeinStockId = wxID_HIGHEST + 1;

}  // namespace

wxWindow* Hauptfenster() { return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr; }

wxButton* ErzeugeKnopf(wxWindow* parent, int id, const wxString& text) {
  auto* knopf = new wxButton(parent, kKeinStockId, text);
  // Only now, with the label already in place; the events carry this id.
  knopf->SetId(id);
  return knopf;
}

void SetzeKnopfText(wxWindow* knopf, const wxString& text) {
  if (knopf == nullptr) return;
  const int id = knopf->GetId();
  // The real id is put aside while the label changes and restored below, so handlers bound to it
  // keep working.
  knopf->SetId(kKeinStockId);
  knopf->SetLabel(text);
  knopf->SetId(id);
}

wxButton* ErzeugeStandardKnopf(wxWindow* dialog, int id, const wxString& text) {
  auto* knopf = ErzeugeKnopf(dialog, id, text);
  knopf->SetDefault();
  return knopf;
}

wxStaticBoxSizer* ErzeugeGruppe(wxWindow* parent, int richtung, const wxString& titel) {
  return ErzeugeGruppe(new wxStaticBox(parent, wxID_ANY, titel), richtung);
}

wxStaticBoxSizer* ErzeugeGruppe(wxStaticBox* box, int richtung) {
  auto* gruppe = new wxStaticBoxSizer(box, richtung);
  int oben = 0;
  int rand = 0;
  box->GetBordersForSizer(&oben, &rand);
  // The frame's own padding beside the title: a few pixels each side.
  const int titel = box->GetTextExtent(wxControl::RemoveMnemonics(box->GetLabel())).x;
  // A title of 150 pixels with side borders of 5 gives 150 + 10 + 16 = 176. The height of -1
  // leaves that side to the content. Mnemonic marks were removed before measuring, since they are
  // not drawn.
  if (titel > 0) gruppe->SetMinSize(wxSize(titel + 2 * rand + box->FromDIP(16), -1));
  return gruppe;
}

wxSizer* ErzeugeOkAbbrechenSpalte(wxWindow* dialog) {
  auto* knoepfe = new wxBoxSizer(wxVERTICAL);
  knoepfe->Add(ErzeugeStandardKnopf(dialog, wxID_OK, "OK"), 0, wxEXPAND | wxBOTTOM, 4);
  knoepfe->Add(ErzeugeKnopf(dialog, wxID_CANCEL, "Abbrechen"), 0, wxEXPAND);
  return knoepfe;
}

wxSizer* ErzeugeOkAbbrechenZeile(wxWindow* dialog) {
  auto* knoepfe = new wxStdDialogButtonSizer;
  knoepfe->AddButton(ErzeugeStandardKnopf(dialog, wxID_OK, "OK"));
  knoepfe->AddButton(ErzeugeKnopf(dialog, wxID_CANCEL, "Abbrechen"));
  // Arranges the buttons in the platform's order, so it has to follow the last AddButton.
  knoepfe->Realize();
  return knoepfe;
}

wxSizer* ErzeugeStartDialogLayout(wxWindow* dialog, wxWindow* inhalt, int boxId, wxButton*& ok, wxCheckBox*& box) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  auto* oben = new wxBoxSizer(wxHORIZONTAL);
  // The content takes all extra space in both directions; the button and the box below keep their
  // size.
  oben->Add(inhalt, 1, wxEXPAND | wxALL, 7);
  ok = ErzeugeStandardKnopf(dialog, wxID_OK, "OK");
  oben->Add(ok, 0, wxTOP | wxRIGHT, 7);
  haupt->Add(oben, 1, wxEXPAND);
  box = new wxCheckBox(dialog, boxId,
                       wxString::FromUTF8("Diesen Dialog in Zukunft bei Programmstart nicht mehr anzeigen"));
  haupt->Add(box, 0, wxLEFT | wxRIGHT | wxBOTTOM, 7);
  return haupt;
}
