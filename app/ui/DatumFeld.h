// A date field that shows and takes TT.MM.JJJJ whatever the process locale
// (the toolkit's date picker follows the locale and shows 12/19/2026 under
// C). Up and Down step the date by one day; leaving the field writes a
// valid date in its full form.
#pragma once

#include <wx/textctrl.h>

#include "CivilDate.h"

class CDatumFeld : public wxTextCtrl {
 public:
  CDatumFeld(wxWindow* parent, int id);

  void SetDatum(const CCivilDate& datum);
  // The typed date; false (datum unchanged) when the text is none.
  bool GetDatum(CCivilDate& datum) const;
  // As GetDatum, and a text that is no date is reported in German: the
  // field gets the focus with its text selected.
  bool LiesDatum(CCivilDate& datum);

 private:
  void OnKeyDown(wxKeyEvent& event);
  void OnKillFocus(wxFocusEvent& event);
};
