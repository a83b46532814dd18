// The report list of the two rating dialogs: four left-aligned columns and
// one row per criterion, in the fixed criteria order (no sorting).
#pragma once

#include <vector>

#include "Bewertungsliste.h"

class wxDialog;
class wxListCtrl;
class wxSizer;
class wxWindow;

// A bordered report list with the given id and size in dialog units.
wxListCtrl* ErzeugeBewertungsListe(wxWindow* parent, int id, int breite, int hoehe);

// A rating dialog's layout: gruppe with "Fertig" (the default) at the right,
// below them the report list; the dialog's sizer set and the dialog centred.
// Returns the list.
wxListCtrl* LegeBewertungsDialogAn(wxDialog* dialog, wxSizer* gruppe, int listeId, int breite, int hoehe);

// Columns with the headings, then the rows; columns 0 and 3 as wide as the
// larger of heading and content, columns 1 and 2 as their content.
// The list then grows to show every row and column, and its dialog with it.
void FuelleBewertungsListe(wxListCtrl& liste, const CBewertungsliste::Koepfe& koepfe,
                           const std::vector<CBewertungsZeile>& zeilen);
void ZeigeAlleZeilen(wxListCtrl& liste);
