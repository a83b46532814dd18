/*
 * Lays out the launcher's pictures and three buttons and turns each press into a LaunchFile call
 * on the starter. A started program ends the modal dialog, while an opened document leaves it up.
 * A timer calls ReapChildren as long as the dialog lives, which is how a document opener's later
 * failure reaches the user.
 */
#include "LumbrixDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include "DateiStarter.h"
#include "LumbrixBilder.h"

namespace {

constexpr int kReapTimerId = 1;
// Short enough that an opener's failure is reported without a noticeable delay.
constexpr int kReapIntervalMs = 200;

}  // namespace

wxBEGIN_EVENT_TABLE(CLumbrixDlg, wxDialog)
  EVT_BUTTON(IDC_INSTALLIEREN, CLumbrixDlg::OnInstall)
  EVT_BUTTON(IDC_VON_CD_STARTEN, CLumbrixDlg::OnStartFromCd)
  EVT_BUTTON(IDC_LIZENZ_LESEN, CLumbrixDlg::OnReadConditions)
  EVT_CHAR_HOOK(CLumbrixDlg::OnCharHook)
  EVT_TIMER(kReapTimerId, CLumbrixDlg::OnReapTimer)
wxEND_EVENT_TABLE()

CLumbrixDlg::CLumbrixDlg(CDateiStarter& starter, wxWindow* parent)
    : wxDialog(parent, IDD_LUMBRIX_DIALOG, "Turnora", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_starter(starter),
      m_reapTimer(this, kReapTimerId) {
  SetIcon(LumbrixIcon());

  auto* choices =
      new wxStaticBoxSizer(wxHORIZONTAL, this, wxString::FromUTF8("Bitte wählen Sie eine der folgenden Optionen aus"));
  // The buttons are children of the box, not of the dialog, as wx expects for controls inside a
  // static box.
  wxStaticBox* box = choices->GetStaticBox();
  choices->Add(new wxButton(box, IDC_INSTALLIEREN, "Turnora lokal installieren"), 1, wxALL, 5);
  choices->Add(new wxButton(box, IDC_VON_CD_STARTEN, "Turnora von CD starten"), 1, wxALL, 5);
  choices->Add(new wxButton(box, IDC_LIZENZ_LESEN, "Lizenzbedingungen lesen..."), 1, wxALL, 5);

  // The pictures span the width the choices need.
  constexpr int kMargin = 8;
  // The buttons must exist by now, as their size sets the width: choices needing 500 pixels give
  // 516, and 400 give the lower limit of 480.
  const int width = std::max(480, choices->GetMinSize().x + 2 * kMargin);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticBitmap(this, wxID_ANY, LumbrixBanner(width)));
  top->Add(new wxStaticBitmap(this, wxID_ANY, LumbrixBild(width)));
  top->Add(choices, 0, wxEXPAND | wxALL, kMargin);

  SetSizerAndFit(top);
  Centre();
  m_reapTimer.Start(kReapIntervalMs);
}

void CLumbrixDlg::OnInstall(wxCommandEvent&) {
  // After a failure LaunchFile has shown its message, and the dialog stays for another choice.
  if (m_starter.LaunchFile(CDateiStarter::kSetupPath, CDateiStarter::Art::Programm)) EndModal(wxID_OK);
}

void CLumbrixDlg::OnStartFromCd(wxCommandEvent&) {
  if (m_starter.LaunchFile(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm)) EndModal(wxID_OK);
}

void CLumbrixDlg::OnReadConditions(wxCommandEvent&) {
  m_starter.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument);
}

void CLumbrixDlg::OnCharHook(wxKeyEvent& event) {
  // EndModal is valid only while the dialog is modal; other keys go on to wx through Skip.
  if (event.GetKeyCode() == WXK_ESCAPE && IsModal()) {
    EndModal(wxID_CANCEL);
    return;
  }
  event.Skip();
}

void CLumbrixDlg::OnReapTimer(wxTimerEvent&) { m_starter.ReapChildren(); }
