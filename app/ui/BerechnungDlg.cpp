/*
 * Builds a modal progress dialog around one computation run and stays open until that run has
 * ended. OnInitDialog starts the run and the timer, each tick refreshes the texts and asks whether
 * the run is done, and Beende then waits for it, reports an error, takes the plans and ends the
 * dialog. The cancel button and the close box only request the stop, so that path leads through
 * Beende as well. m_beendet marks the finished state and keeps late events from repeating the
 * ending.
 */
#include "BerechnungDlg.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Berechnungslauf.h"
#include "DialogBausteine.h"
#include "Fortschrittsanzeige.h"
#include "KelvaranDoc.h"
#include "PromptService.h"
#include "StringIds.h"
#include "StringTable.h"
#include "WxText.h"

wxBEGIN_EVENT_TABLE(CBerechnungDlg, wxDialog)
  EVT_INIT_DIALOG(CBerechnungDlg::OnInitDialog)
  EVT_TIMER(CBerechnungDlg::kTimerId, CBerechnungDlg::OnTimer)
  EVT_BUTTON(wxID_CANCEL, CBerechnungDlg::OnAbbrechen)
  EVT_BUTTON(CBerechnungDlg::IDC_ABBRUCH, CBerechnungDlg::OnAbbruch)
  EVT_BUTTON(wxID_OK, CBerechnungDlg::OnOk)
  EVT_CLOSE(CBerechnungDlg::OnClose)
wxEND_EVENT_TABLE()

CBerechnungDlg::CBerechnungDlg(wxWindow* parent, CKelvaranDoc* doc, std::unique_ptr<CBerechnungslauf> lauf)
    : wxDialog(parent, kDialogId, FromCp1252("Schichtpl\xE4ne werden berechnet...")),
      m_doc(doc),
      m_lauf(std::move(lauf)),
      m_timer(this, kTimerId) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);

  auto* werte = new wxFlexGridSizer(2, wxSize(12, 6));
  auto zeile = [&](const char* text, int id) {
    werte->Add(new wxStaticText(this, wxID_ANY, FromCp1252(text)), 0, wxALIGN_CENTER_VERTICAL);
    // The final fit runs while these labels are still empty, so the width of 140 reserves the room
    // for the texts that come later.
    auto* wert = new wxStaticText(this, id, wxString(), wxDefaultPosition, wxSize(140, -1));
    werte->Add(wert, 0, wxALIGN_CENTER_VERTICAL);
    return wert;
  };
  m_gesamt = zeile("Anzahl der Schichtpl\xE4ne insgesamt:", IDC_GESAMT);
  m_bisher = zeile("Zeit bisher:", IDC_BISHER);
  m_verbleibend = zeile("verbleibende Zeit:", IDC_VERBLEIBEND);
  haupt->Add(werte, 0, wxALL, 12);

  auto* balken = new wxBoxSizer(wxHORIZONTAL);
  balken->Add(new wxStaticText(this, wxID_ANY, "0 %"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_fortschritt = new wxGauge(this, IDC_FORTSCHRITT, 100, wxDefaultPosition, wxSize(280, -1));
  balken->Add(m_fortschritt, 1, wxALIGN_CENTER_VERTICAL);
  balken->Add(new wxStaticText(this, wxID_ANY, "100 %"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
  haupt->Add(balken, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);

  // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
  // and the "c" of the next piece is one.
  auto* hinweis = new wxStaticText(this, wxID_ANY,
                                   FromCp1252("Ber\xFC"
                                              "cksichtigen Sie bitte, dass mit wachsender Komplexit\xE4t und "
                                              "Wochenzahl die Berechnungszeit ansteigt."));
  // Wrapped before the sizer is fitted; otherwise the text on a single line would set the dialog's
  // width.
  hinweis->Wrap(360);
  haupt->Add(hinweis, 0, wxALL, 12);

  auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = ErzeugeStandardKnopf(this, wxID_OK, "OK");
  ok->Hide();
  auto* x = new wxButton(this, IDC_ABBRUCH, "X");
  x->Hide();
  knoepfe->Add(ok);
  knoepfe->Add(x);
  knoepfe->Add(ErzeugeKnopf(this, wxID_CANCEL, "Abbrechen"));
  haupt->Add(knoepfe, 0, wxALIGN_CENTER | wxBOTTOM, 12);

  SetSizerAndFit(haupt);
  CentreOnParent();
}

CBerechnungDlg::~CBerechnungDlg() {
  // No tick may arrive while the destructor waits for the run.
  m_timer.Stop();
  // Destroyed before the run ended: it is stopped, and its plans still taken.
  if (m_lauf && m_lauf->HatEngine()) {
    m_lauf->Abbruch();
    m_lauf->Warte();
    HolePlaene();
  }
}

void CBerechnungDlg::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  // A second init event finds the run started and leaves its clock and timer alone.
  if (!m_lauf || m_lauf->IstGestartet()) return;
  // Set before the first ZeigeFortschritt, which measures the elapsed time from here.
  m_start = std::chrono::steady_clock::now();
  ZeigeFortschritt();
  m_timer.Start(kTimerPeriodeMs);
  m_lauf->Starte();
}

void CBerechnungDlg::OnTimer(wxTimerEvent&) {
  if (m_beendet) return;
  ZeigeFortschritt();
  if (m_lauf->IstFertig()) Beende();
}

void CBerechnungDlg::ZeigeFortschritt() {
  double erledigt = 0;
  double gesamt = 0;
  m_lauf->Status(erledigt, gesamt);
  // Whole seconds, cut off: 1999 ms count as 1. The steady clock keeps a change of the system time
  // out of the result.
  const auto sekunden =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - m_start).count();
  const CFortschrittsanzeige anzeige = CFortschrittsanzeige::Berechne(erledigt, gesamt, static_cast<double>(sekunden));
  m_gesamt->SetLabel(FromCp1252(anzeige.gesamt));
  m_bisher->SetLabel(FromCp1252(anzeige.bisher));
  m_verbleibend->SetLabel(FromCp1252(anzeige.verbleibend));
  m_fortschritt->SetValue(anzeige.balken);
}

void CBerechnungDlg::Beende() {
  if (m_beendet) return;
  // Set before the messages below, so a call that arrives while one is shown returns at once.
  m_beendet = true;
  m_timer.Stop();
  m_lauf->Warte();
  // Once more after the wait, so that the texts and the bar show the run's last state and not that
  // of the previous tick.
  ZeigeFortschritt();
  m_fehler = m_lauf->GetFehler();
  if (m_fehler == 1) {
    Prompt().MessageBox(LoadString(IDS_UEBERGABE_FEHLER), PromptButtons::Ok, PromptIcon::Stop);
  } else if (m_fehler == 2) {
    Prompt().MessageBox(LoadString(IDS_BERECHNUNG_FEHLER), PromptButtons::Ok, PromptIcon::Stop);
  }
  // Plans are asked for after an error too; the error code decides only the message and the
  // dialog's result.
  HolePlaene();
  if (IsModal()) EndModal(m_fehler == 0 ? wxID_OK : wxID_CANCEL);
}

void CBerechnungDlg::HolePlaene() {
  // m_geholt is only ever set, so a later call that yields nothing does not take it back.
  if (m_doc && m_lauf && m_lauf->HolePlaene(m_doc->GetDaten())) m_geholt = true;
}

void CBerechnungDlg::OnAbbrechen(wxCommandEvent&) {
  // The dialog closes once the engine has stopped.
  if (!m_beendet && m_lauf) m_lauf->Abbruch();
}

void CBerechnungDlg::OnAbbruch(wxCommandEvent& event) { OnAbbrechen(event); }

void CBerechnungDlg::OnOk(wxCommandEvent&) {
  // The hidden default button must not close the dialog during the run.
}

void CBerechnungDlg::OnClose(wxCloseEvent& event) {
  if (m_beendet) {
    event.Skip();
    return;
  }
  if (m_lauf) m_lauf->Abbruch();
  // The veto keeps the window open until OnTimer sees the end of the run.
  if (event.CanVeto()) event.Veto();
}
