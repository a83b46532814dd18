// Building blocks the dialogs share: their default button, the OK/cancel
// pairs and the layout of the two start-up dialogs.
#pragma once

class wxButton;
class wxCheckBox;
class wxSizer;
class wxString;
class wxWindow;

// A button of the dialog, marked as its default.
wxButton* ErzeugeStandardKnopf(wxWindow* dialog, int id, const wxString& text);

// "OK" (the default) above "Abbrechen".
wxSizer* ErzeugeOkAbbrechenSpalte(wxWindow* dialog);
// "OK" (the default) and "Abbrechen" in the platform's order.
wxSizer* ErzeugeOkAbbrechenZeile(wxWindow* dialog);

// inhalt with "OK" (the default) beside it and below them the box
// "Diesen Dialog in Zukunft bei Programmstart nicht mehr anzeigen" (id
// boxId): the dialog's sizer; ok and box are the new controls.
wxSizer* ErzeugeStartDialogLayout(wxWindow* dialog, wxWindow* inhalt, int boxId, wxButton*& ok, wxCheckBox*& box);
