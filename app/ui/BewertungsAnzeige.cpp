#include "BewertungsAnzeige.h"

#include <algorithm>

#include <wx/listctrl.h>

#include "WxText.h"

wxListCtrl* ErzeugeBewertungsListe(wxWindow* parent, int id, int breite, int hoehe) {
  return new wxListCtrl(parent, id, wxDefaultPosition, parent->ConvertDialogToPixels(wxSize(breite, hoehe)),
                        wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
}

void FuelleBewertungsListe(wxListCtrl& liste, const CBewertungsliste::Koepfe& koepfe,
                           const std::vector<CBewertungsZeile>& zeilen) {
  liste.ClearAll();
  for (const std::string& kopf : koepfe) liste.AppendColumn(FromCp1252(kopf), wxLIST_FORMAT_LEFT);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const CBewertungsZeile& z = zeilen[i];
    const long zeile = liste.InsertItem(static_cast<long>(i), FromCp1252(z.rang));
    liste.SetItem(zeile, 1, FromCp1252(z.kriterium));
    liste.SetItem(zeile, 2, FromCp1252(z.parameter));
    liste.SetItem(zeile, 3, FromCp1252(z.wert));
  }
  for (int spalte = 0; spalte < 4; ++spalte) {
    liste.SetColumnWidth(spalte, wxLIST_AUTOSIZE);
    if (spalte == 0 || spalte == 3) {
      const int inhalt = liste.GetColumnWidth(spalte);
      liste.SetColumnWidth(spalte, wxLIST_AUTOSIZE_USEHEADER);
      liste.SetColumnWidth(spalte, std::max(inhalt, liste.GetColumnWidth(spalte)));
    }
  }
}
