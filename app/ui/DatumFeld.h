// A date field that shows and takes TT.MM.JJJJ whatever the process locale
// (the toolkit's date picker follows the locale and shows 12/19/2026 under
// C), within the dates the program can keep (CDatumEingabe). Up and Down
// step the date by one day and stop at the ends; leaving the field writes a
// date in its full form.
#pragma once

#include <wx/textctrl.h>

#include "CivilDate.h"

class CDatumFeld : public wxTextCtrl {
 public:
  CDatumFeld(wxWindow* parent, int id);

  void SetDatum(const CCivilDate& datum);
  // The typed date, whatever its year; false (datum unchanged) when the
  // text is none.
  bool GetDatum(CCivilDate& datum) const;
  // As GetDatum within the field's range; a text that is no date or a date
  // outside the range is reported in German: the field gets the focus with
  // its text selected.
  bool LiesDatum(CCivilDate& datum);

 private:
  bool Text(std::string& text) const;
  void OnKeyDown(wxKeyEvent& event);
  void OnKillFocus(wxFocusEvent& event);
};
