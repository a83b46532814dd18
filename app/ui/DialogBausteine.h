// Building blocks the dialogs share: their parent, their default button, the
// OK/cancel pairs and the layout of the two start-up dialogs.
#pragma once

class wxButton;
class wxCheckBox;
class wxSizer;
class wxStaticBox;
class wxStaticBoxSizer;
class wxString;
class wxWindow;

// The main window, parent of the dialogs that a document or a file opens;
// null without one.
wxWindow* Hauptfenster();

// A button that shows its text as given, whatever the id. wxGTK draws a
// button of a stock id (wxID_CANCEL, wxID_HELP, ...) whose text equals the
// toolkit's translated stock label as the stock item, in the process locale:
// "Cancel" for "Abbrechen" under the C locale. So these buttons never become
// stock items; their id, and so Escape, Enter and the dialog's handling of
// it, stay as usual.
wxButton* ErzeugeKnopf(wxWindow* parent, int id, const wxString& text);
// A new text for such a button (also one the toolkit made, as a wizard's
// or a sheet's), kept as given in the same way.
void SetzeKnopfText(wxWindow* knopf, const wxString& text);

// A button of the dialog, marked as its default.
wxButton* ErzeugeStandardKnopf(wxWindow* dialog, int id, const wxString& text);

// A group box with its sizer, at least as wide as its title: GTK cuts a
// title longer than the box's content ("Selektierter Schichtplan" showed
// as ":tierter Schich").
wxStaticBoxSizer* ErzeugeGruppe(wxWindow* parent, int richtung, const wxString& titel);
wxStaticBoxSizer* ErzeugeGruppe(wxStaticBox* box, int richtung);

// "OK" (the default) above "Abbrechen".
wxSizer* ErzeugeOkAbbrechenSpalte(wxWindow* dialog);
// "OK" (the default) and "Abbrechen" in the platform's order.
wxSizer* ErzeugeOkAbbrechenZeile(wxWindow* dialog);

// inhalt with "OK" (the default) beside it and below them the box
// "Diesen Dialog in Zukunft bei Programmstart nicht mehr anzeigen" (id
// boxId): the dialog's sizer; ok and box are the new controls.
wxSizer* ErzeugeStartDialogLayout(wxWindow* dialog, wxWindow* inhalt, int boxId, wxButton*& ok, wxCheckBox*& box);
