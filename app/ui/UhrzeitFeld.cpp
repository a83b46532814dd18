/*
 * Puts a text control in front of the parsing, stepping and formatting in CUhrzeitEingabe. Reading
 * takes the control's text through Text to Lies, and a failure at either stage leaves the caller's
 * time untouched. Writing goes through SetUhrzeit, both for callers and for the field's own key
 * and focus handlers.
 */
#include "UhrzeitFeld.h"

#include "PromptService.h"
#include "UhrzeitEingabe.h"
#include "WxText.h"

CUhrzeitFeld::CUhrzeitFeld(wxWindow* parent, int id) : wxTextCtrl(parent, id) {
  SetMaxLength(5);
  SetMinSize(GetSizeFromTextSize(GetTextExtent("00:000").x));
  Bind(wxEVT_KEY_DOWN, &CUhrzeitFeld::OnKeyDown, this);
  Bind(wxEVT_KILL_FOCUS, &CUhrzeitFeld::OnKillFocus, this);
}

// ChangeValue raises no text event, unlike SetValue, so handlers for typed changes do not run.
void CUhrzeitFeld::SetUhrzeit(const CUhrzeit& zeit) { ChangeValue(FromCp1252(CUhrzeitEingabe::Text(zeit))); }

bool CUhrzeitFeld::Text(std::string& text) const { return ToCp1252(GetValue(), text); }

bool CUhrzeitFeld::GetUhrzeit(CUhrzeit& zeit) const {
  std::string text;
  if (!Text(text)) return false;
  const auto gelesen = CUhrzeitEingabe::Lies(text);
  if (!gelesen) return false;
  zeit = *gelesen;
  return true;
}

bool CUhrzeitFeld::LiesUhrzeit(CUhrzeit& zeit) {
  if (GetUhrzeit(zeit)) return true;
  Prompt().MessageBox(CUhrzeitEingabe::kMeldungUngueltig, PromptButtons::Ok, PromptIcon::Exclamation);
  SetFocus();
  SelectAll();
  return false;
}

void CUhrzeitFeld::OnKeyDown(wxKeyEvent& event) {
  const int schritt = event.GetKeyCode() == WXK_UP ? 1 : event.GetKeyCode() == WXK_DOWN ? -1 : 0;
  std::string text;
  const long caret = GetInsertionPoint();
  const auto zeit = schritt != 0 && !event.HasAnyModifiers() && Text(text)
                        ? CUhrzeitEingabe::Schritt(text, caret, schritt)
                        : std::nullopt;
  // Another key, a held modifier or a text that cannot be stepped goes on to the control's own
  // handling; a successful step is consumed.
  if (!zeit) {
    event.Skip();
    return;
  }
  // The caret stays in the part it stepped ("7:30" becomes "07:30").
  const bool minuten = CUhrzeitEingabe::InDenMinuten(text, caret);
  // minuten had to be settled before this, on the old text: caret 2 stands behind the colon in
  // "7:30" but in front of it in "07:30".
  SetUhrzeit(*zeit);
  SetInsertionPoint(minuten ? 5 : 2);
}

void CUhrzeitFeld::OnKillFocus(wxFocusEvent& event) {
  // The base control must see the loss of focus too. A text that is no time stays as typed,
  // without a message; LiesUhrzeit is what reports it.
  event.Skip();
  CUhrzeit zeit;
  if (GetUhrzeit(zeit) && GetValue() != FromCp1252(CUhrzeitEingabe::Text(zeit))) SetUhrzeit(zeit);
}
