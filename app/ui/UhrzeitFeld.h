// A time-of-day field that shows and takes HH:MM (the toolkit's time picker
// shows seconds and follows the locale); what it takes is CUhrzeitEingabe's.
// Up and Down step the hours or the minutes, whichever the caret stands in;
// leaving the field writes a valid time in its full form.
#pragma once

#include <wx/textctrl.h>

#include "Uhrzeit.h"

class CUhrzeitFeld : public wxTextCtrl {
 public:
  CUhrzeitFeld(wxWindow* parent, int id);

  void SetUhrzeit(const CUhrzeit& zeit);
  // The typed time; false (zeit unchanged) when the text is none.
  bool GetUhrzeit(CUhrzeit& zeit) const;
  // As GetUhrzeit, and a text that is no time is reported in German: the
  // field gets the focus with its text selected.
  bool LiesUhrzeit(CUhrzeit& zeit);

 private:
  bool Text(std::string& text) const;
  void OnKeyDown(wxKeyEvent& event);
  void OnKillFocus(wxFocusEvent& event);
};
