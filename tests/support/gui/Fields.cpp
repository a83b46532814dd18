#include "Fields.h"

#include <wx/event.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "GuiTest.h"

std::string FieldText(wxWindow& window, int id) {
  const wxTextCtrl* field = FindControl<wxTextCtrl>(window, id);
  return field != nullptr ? field->GetValue().utf8_string() : std::string();
}

namespace {

void SendFocus(wxWindow& field, wxEventType type) {
  wxFocusEvent event(type, field.GetId());
  event.SetEventObject(&field);
  field.GetEventHandler()->ProcessEvent(event);
}

}  // namespace

void EnterField(wxWindow& field) { SendFocus(field, wxEVT_SET_FOCUS); }

void LeaveField(wxWindow& field) { SendFocus(field, wxEVT_KILL_FOCUS); }

void LeaveField(wxWindow& window, int id) {
  if (wxWindow* field = FindControl<wxWindow>(window, id)) LeaveField(*field);
}
