/*
 * The text in the control is the only state, so each read parses it anew. It leaves through Text
 * in code page 1252 and goes either to CCivilDate::FromText, for GetDatum and the tidying on focus
 * loss, or to CDatumEingabe, for LiesDatum and the arrow keys. Dates come back through SetDatum,
 * whose ChangeValue raises no text event.
 */
#include "DatumFeld.h"

#include "DatumEingabe.h"
#include "PromptService.h"
#include "WxText.h"

CDatumFeld::CDatumFeld(wxWindow* parent, int id) : wxTextCtrl(parent, id) {
  SetMaxLength(12);
  SetMinSize(GetSizeFromTextSize(GetTextExtent("00.00.00000").x));
  Bind(wxEVT_KEY_DOWN, &CDatumFeld::OnKeyDown, this);
  Bind(wxEVT_KILL_FOCUS, &CDatumFeld::OnKillFocus, this);
}

void CDatumFeld::SetDatum(const CCivilDate& datum) { ChangeValue(FromCp1252(datum.ToText())); }

bool CDatumFeld::Text(std::string& text) const { return ToCp1252(GetValue(), text); }

bool CDatumFeld::GetDatum(CCivilDate& datum) const {
  std::string text;
  return Text(text) && CCivilDate::FromText(text, datum);
}

bool CDatumFeld::LiesDatum(CCivilDate& datum) {
  std::string text;
  // Stands when Text fails, since Lies, which can replace it, is then not called.
  std::string meldung = CDatumEingabe::kMeldungUngueltig;
  if (Text(text)) {
    if (const auto gelesen = CDatumEingabe::Lies(text, meldung)) {
      datum = *gelesen;
      return true;
    }
  }
  Prompt().MessageBox(meldung, PromptButtons::Ok, PromptIcon::Exclamation);
  SetFocus();
  SelectAll();
  return false;
}

void CDatumFeld::OnKeyDown(wxKeyEvent& event) {
  const int schritt = event.GetKeyCode() == WXK_UP ? 1 : event.GetKeyCode() == WXK_DOWN ? -1 : 0;
  std::string text;
  const auto datum =
      schritt != 0 && !event.HasAnyModifiers() && Text(text) ? CDatumEingabe::Schritt(text, schritt) : std::nullopt;
  if (!datum) {
    // Other keys, and arrows that yield no date, must reach the control's own handling.
    event.Skip();
    return;
  }
  SetDatum(*datum);
  SetInsertionPointEnd();
}

void CDatumFeld::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  CCivilDate datum;
  if (GetDatum(datum) && GetValue() != FromCp1252(datum.ToText())) SetDatum(datum);
}
