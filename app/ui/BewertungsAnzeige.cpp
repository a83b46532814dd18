/*
 * Lays out a rating dialog, fills its report list and sizes both to the content.
 * LegeBewertungsDialogAn creates the list once; FuelleBewertungsListe can run again for new rows
 * and ends with ZeigeAlleZeilen, which needs the final column widths.
 */
#include "BewertungsAnzeige.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "DialogBausteine.h"
#include "WxText.h"

wxListCtrl* ErzeugeBewertungsListe(wxWindow* parent, int id, int breite, int hoehe) {
  return new wxListCtrl(parent, id, wxDefaultPosition, parent->ConvertDialogToPixels(wxSize(breite, hoehe)),
                        wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
}

wxListCtrl* LegeBewertungsDialogAn(wxDialog* dialog, wxSizer* gruppe, int listeId, int breite, int hoehe) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  auto* oben = new wxBoxSizer(wxHORIZONTAL);
  oben->Add(gruppe, 0, wxRIGHT, 8);
  oben->AddStretchSpacer();
  oben->Add(ErzeugeStandardKnopf(dialog, wxID_OK, "Fertig"), 0, wxALIGN_TOP);
  haupt->Add(oben, 0, wxEXPAND | wxALL, 8);
  wxListCtrl* liste = ErzeugeBewertungsListe(dialog, listeId, breite, hoehe);
  haupt->Add(liste, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dialog->SetSizerAndFit(haupt);
  dialog->CentreOnParent();
  return liste;
}

void FuelleBewertungsListe(wxListCtrl& liste, const CBewertungsliste::Koepfe& koepfe,
                           const std::vector<CBewertungsZeile>& zeilen) {
  // Removes the columns along with the rows, so filling again does not append a second set.
  liste.ClearAll();
  for (const std::string& kopf : koepfe) liste.AppendColumn(FromCp1252(kopf), wxLIST_FORMAT_LEFT);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const CBewertungsZeile& z = zeilen[i];
    const long zeile = liste.InsertItem(static_cast<long>(i), FromCp1252(z.rang));
    liste.SetItem(zeile, 1, FromCp1252(z.kriterium));
    liste.SetItem(zeile, 2, FromCp1252(z.parameter));
    liste.SetItem(zeile, 3, FromCp1252(z.wert));
  }
  // The headings must supply four columns. For 0 and 3 both widths are measured: content 40 and
  // heading 60 give 60.
  for (int spalte = 0; spalte < 4; ++spalte) {
    liste.SetColumnWidth(spalte, wxLIST_AUTOSIZE);
    if (spalte == 0 || spalte == 3) {
      const int inhalt = liste.GetColumnWidth(spalte);
      liste.SetColumnWidth(spalte, wxLIST_AUTOSIZE_USEHEADER);
      liste.SetColumnWidth(spalte, std::max(inhalt, liste.GetColumnWidth(spalte)));
    }
  }
  ZeigeAlleZeilen(liste);
}

void ZeigeAlleZeilen(wxListCtrl& liste) {
  const long zeilen = liste.GetItemCount();
  if (zeilen == 0) return;
  wxRect letzte;
  // Without a rectangle for the last row the height is unknown, and the list keeps its size.
  if (!liste.GetItemRect(zeilen - 1, letzte)) return;
  int breite = 0;
  for (int s = 0; s < liste.GetColumnCount(); ++s) breite += liste.GetColumnWidth(s);
  // The item rectangles count from the top of the list, its header included.
  const wxSize rahmen = liste.GetSize() - liste.GetClientSize();
  // Columns of 290 pixels in all, a frame of 4 and a reserve of 4 ask for a width of 298.
  wxSize soll(breite + rahmen.x + liste.FromDIP(4), letzte.GetBottom() + 1 + rahmen.y + liste.FromDIP(4));
  soll.IncTo(liste.GetMinSize());
  // The minimum never shrinks, and when it does not grow either, the dialog is neither resized nor
  // centred again.
  if (soll == liste.GetMinSize()) return;
  liste.SetMinSize(soll);
  if (wxWindow* dialog = wxGetTopLevelParent(&liste); dialog != nullptr && dialog->GetSizer() != nullptr) {
    dialog->GetSizer()->SetSizeHints(dialog);
    dialog->Layout();
    dialog->CentreOnParent();
  }
}
