// The two groups of the time dialogs: "Nacharbeitszeit" (begin, end) and
// "Wochenende" (begin and end, each a time and a weekday). Times are shown
// and typed as HH:MM.
#pragma once

#include <wx/string.h>

#include "ZeitWerte.h"

class CUhrzeitFeld;
class wxChoice;
class wxSizer;
class wxWindow;

struct CZeitenFelderIds {
  int nachtBeginn;
  int nachtEnde;
  int wochenendeBeginn;
  int wochenendeEnde;
  int wochenendeBeginnTag;
  int wochenendeEndeTag;
};

class CZeitenFelder {
 public:
  // Creates the controls as children of parent; the groups go into sizer.
  CZeitenFelder(wxWindow* parent, const CZeitenFelderIds& ids, wxSizer* sizer);

  void Zeige(const CZeitWerte& werte);
  // Times as 1 January 2001 hh:mm local time. A time field whose text is
  // no time is reported and gets the focus; then false (werte unchanged).
  bool Lies(CZeitWerte& werte) const;
  void Sperre();

  CUhrzeitFeld* NachtBeginn() const { return m_nachtBeginn; }
  CUhrzeitFeld* NachtEnde() const { return m_nachtEnde; }
  CUhrzeitFeld* WochenendeBeginn() const { return m_wochenendeBeginn; }
  CUhrzeitFeld* WochenendeEnde() const { return m_wochenendeEnde; }
  wxChoice* WochenendeBeginnTag() const { return m_beginnTag; }
  wxChoice* WochenendeEndeTag() const { return m_endeTag; }

 private:
  CUhrzeitFeld* m_nachtBeginn;
  CUhrzeitFeld* m_nachtEnde;
  CUhrzeitFeld* m_wochenendeBeginn;
  CUhrzeitFeld* m_wochenendeEnde;
  wxChoice* m_beginnTag;
  wxChoice* m_endeTag;
};
