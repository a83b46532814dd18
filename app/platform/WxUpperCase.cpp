/*
 * Turns a text field's input to capitals with two handlers on the field. The key handler swaps a
 * typed letter before it is inserted; the text handler rewrites whatever arrived in another way,
 * such as pasted text.
 */
#include "WxUpperCase.h"

#include <wx/textctrl.h>

#include "Cp1252.h"

namespace {

wxUniChar Upper(wxUniChar c) { return wxUniChar(static_cast<wxUint32>(UpperCaseCp1252(c.GetValue()))); }

void OnChar(wxTextCtrl& field, wxKeyEvent& event) {
  const wxChar key = event.GetUnicodeKey();
  if (key == WXK_NONE || event.HasAnyModifiers() || !field.IsEditable()) {
    event.Skip();
    return;
  }
  const wxUniChar upper = Upper(key);
  // A character that is its own capital, such as a digit, takes the control's normal path.
  if (upper == wxUniChar(key)) {
    event.Skip();
    return;
  }
  // Replaces the selection and leaves the caret behind the new character.
  field.WriteText(wxString(upper));
}

void OnText(wxTextCtrl& field, wxCommandEvent& event) {
  event.Skip();
  const wxString text = field.GetValue();
  wxString upper;
  upper.reserve(text.length());
  for (const wxUniChar c : text) upper += Upper(c);
  if (upper == text) return;
  // One character for one: caret and selection keep their places.
  long from = 0;
  long to = 0;
  // Read before the text is replaced, because replacing it moves the caret.
  field.GetSelection(&from, &to);
  const long caret = field.GetInsertionPoint();
  // ChangeValue sends no text event; SetValue would call this handler again.
  field.ChangeValue(upper);
  if (from != to) {
    field.SetSelection(from, to);
  } else {
    field.SetInsertionPoint(caret);
  }
}

}  // namespace

void ForceUpperCase(wxTextCtrl& field) {
  field.Bind(wxEVT_CHAR, [&field](wxKeyEvent& event) { OnChar(field, event); });
  field.Bind(wxEVT_TEXT, [&field](wxCommandEvent& event) { OnText(field, event); });
}
