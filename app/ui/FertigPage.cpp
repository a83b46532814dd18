/*
 * Builds a page of fixed text only: four paragraphs, each wrapped to a width of 380 dialog units
 * and stacked in one vertical sizer.
 */
#include "FertigPage.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "WxText.h"

CFertigPage::CFertigPage(wxWizard* parent, CInfoWnd* info) : CWizardSeite(parent, info, 5, false) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  // The byte \xE4 is "ä" in Windows-1252, so these strings must pass through FromCp1252; as UTF-8
  // they would be invalid.
  const char* texte[] = {
      "Sie haben jetzt alle Daten zur Berechnung der Schichtpl\xE4ne eingegeben.",
      "Zur Berechnung der Schichtpl\xE4ne w\xE4hlen Sie <Fertig stellen>.",
      "Es werden 5 Schichtpl\xE4ne berechnet in optimaler Reihenfolge.",
      "Klicken Sie einen geeigneten, berechneten Schichtplan an, bet\xE4tigen Sie die rechte Maustaste. "
      "Es ergeben sich weitere Bearbeitungsm\xF6glichkeiten. ",
  };
  const int breite = ConvertDialogToPixels(wxSize(380, -1)).GetWidth();
  for (const char* text : texte) {
    auto* zeile = new wxStaticText(this, wxID_ANY, FromCp1252(text));
    zeile->Wrap(breite);
    haupt->Add(zeile, 0, wxALL, 10);
  }
  SetSizerAndFit(haupt);
}
