// Fields whose input turns to capitals. wxTextCtrl::ForceUpper leaves the
// caret in front of each character on GTK, so typed keys come out reversed;
// this keeps caret and selection where the typist expects them.
#pragma once

class wxTextCtrl;

// Typed letters go in as capitals at the caret (replacing a selection);
// pasted or dropped text is turned to capitals in place. Only letters with a
// capital in Windows-1252 change.
void ForceUpperCase(wxTextCtrl& field);
