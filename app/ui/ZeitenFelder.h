// The two groups of the time dialogs: "Nacharbeitszeit" (begin, end) and
// "Wochenende" (begin and end, each a time and a weekday).
#pragma once

#include <wx/string.h>

#include "ZeitWerte.h"

class wxChoice;
class wxSizer;
class wxTimePickerCtrl;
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
  // Times as 1 January 2001 hh:mm local time.
  CZeitWerte Lies() const;
  void Sperre();

  wxTimePickerCtrl* NachtBeginn() const { return m_nachtBeginn; }
  wxTimePickerCtrl* NachtEnde() const { return m_nachtEnde; }
  wxTimePickerCtrl* WochenendeBeginn() const { return m_wochenendeBeginn; }
  wxTimePickerCtrl* WochenendeEnde() const { return m_wochenendeEnde; }
  wxChoice* WochenendeBeginnTag() const { return m_beginnTag; }
  wxChoice* WochenendeEndeTag() const { return m_endeTag; }

 private:
  wxTimePickerCtrl* m_nachtBeginn;
  wxTimePickerCtrl* m_nachtEnde;
  wxTimePickerCtrl* m_wochenendeBeginn;
  wxTimePickerCtrl* m_wochenendeEnde;
  wxChoice* m_beginnTag;
  wxChoice* m_endeTag;
};
