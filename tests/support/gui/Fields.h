// Text fields in GUI tests: the text a field holds, and the focus events that
// a person's moving into and out of a field makes the toolkit deliver.
#pragma once

#include <string>

class wxWindow;

// The text of the wxTextCtrl with that id inside window, UTF-8; fails the
// test (and gives "") when there is none.
std::string FieldText(wxWindow& window, int id);

// The focus coming into the field, as the toolkit reports it.
void EnterField(wxWindow& field);

// The focus leaving the field, as the toolkit reports it when the focus goes
// elsewhere. What the field's handlers queue for after the focus change (a
// check's message) has not run yet when it returns; the event loop runs it.
void LeaveField(wxWindow& field);
// The same for the control with that id inside window.
void LeaveField(wxWindow& window, int id);
