/*
 * Builds the about box wholly in its constructor: the program icon on the left, and a column with
 * title, texts and the OK button on the right. The windows belong to the dialog as their parent,
 * the sizers to it once set.
 */
#include "AboutDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "DialogBausteine.h"
#include "Menues.h"

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Info über Turnora")) {
  auto* haupt = new wxBoxSizer(wxHORIZONTAL);
  const wxIconBundle icons = LadeProgrammIcons();
  // Without an icon the text column stands alone.
  if (!icons.IsEmpty()) {
    // When 32 x 32 is not in the bundle, the next larger icon is taken: of 16 and 48, the 48.
    haupt->Add(new wxStaticBitmap(this, wxID_ANY, icons.GetIcon(wxSize(32, 32), wxIconBundle::FALLBACK_NEAREST_LARGER)),
               0, wxALL, 10);
  }
  auto* texte = new wxBoxSizer(wxVERTICAL);
  auto* titel = new wxStaticText(this, wxID_ANY, "Turnora Version 1.0");
  titel->SetFont(titel->GetFont().Bold());
  texte->Add(titel, 0, wxBOTTOM, 6);
  texte->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Planung rotierender Schichtpläne")), 0, wxBOTTOM, 6);
  texte->Add(new wxStaticText(this, wxID_ANY,
                              wxString::FromUTF8("Alle Rechte vorbehalten. Die Rechenbibliothek Dravenkor ist "
                                                 "Bestandteil des Programms.")),
             0, wxBOTTOM, 10);
  texte->Add(ErzeugeStandardKnopf(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT);
  haupt->Add(texte, 1, wxALL, 10);
  // Fitted first, because centring needs the final size.
  SetSizerAndFit(haupt);
  CentreOnParent();
}
