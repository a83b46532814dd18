/*
 * Wraps a text field around date conversion: the typed text is the only state, and GetDatum parses
 * it anew for key steps, focus loss and LiesDatum.
 */
#include "DatumFeld.h"

#include "PromptService.h"
#include "WxText.h"

CDatumFeld::CDatumFeld(wxWindow* parent, int id) : wxTextCtrl(parent, id) {
  SetMaxLength(12);
  SetMinSize(GetSizeFromTextSize(GetTextExtent("00.00.00000").x));
  Bind(wxEVT_KEY_DOWN, &CDatumFeld::OnKeyDown, this);
  Bind(wxEVT_KILL_FOCUS, &CDatumFeld::OnKillFocus, this);
}

void CDatumFeld::SetDatum(const CCivilDate& datum) { ChangeValue(FromCp1252(datum.ToText())); }

bool CDatumFeld::GetDatum(CCivilDate& datum) const {
  std::string text;
  // Text that does not fit code page 1252 counts as no date.
  return ToCp1252(GetValue(), text) && CCivilDate::FromText(text, datum);
}

bool CDatumFeld::LiesDatum(CCivilDate& datum) {
  if (GetDatum(datum)) return true;
  Prompt().MessageBox(
      "Das Datum ist ung\xFCltig. Bitte geben Sie es in der Form TT.MM.JJJJ ein, zum Beispiel 24.12.2026.",
      PromptButtons::Ok, PromptIcon::Exclamation);
  SetFocus();
  SelectAll();
  return false;
}

void CDatumFeld::OnKeyDown(wxKeyEvent& event) {
  const int schritt = event.GetKeyCode() == WXK_UP ? 1 : event.GetKeyCode() == WXK_DOWN ? -1 : 0;
  CCivilDate datum;
  // Other keys, modified arrows and arrows on an invalid text go on to the normal handling.
  if (schritt == 0 || event.HasAnyModifiers() || !GetDatum(datum)) {
    event.Skip();
    return;
  }
  SetDatum(datum.AddDays(schritt));
  SetInsertionPointEnd();
}

void CDatumFeld::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  CCivilDate datum;
  // Rewrites only a valid date in another spelling; invalid text stays for correction.
  if (GetDatum(datum) && GetValue() != FromCp1252(datum.ToText())) SetDatum(datum);
}
