// The report list of the two rating dialogs: four left-aligned columns and
// one row per criterion, in the fixed criteria order (no sorting).
#pragma once

#include <vector>

#include "Bewertungsliste.h"

class wxListCtrl;
class wxWindow;

// A bordered report list with the given id and size in dialog units.
wxListCtrl* ErzeugeBewertungsListe(wxWindow* parent, int id, int breite, int hoehe);

// Columns with the headings, then the rows; columns 0 and 3 as wide as the
// larger of heading and content, columns 1 and 2 as their content.
void FuelleBewertungsListe(wxListCtrl& liste, const CBewertungsliste::Koepfe& koepfe,
                           const std::vector<CBewertungsZeile>& zeilen);
