// Dialog 134 "Schichtpläne werden berechnet...": runs one computation on a
// worker thread, shows its progress on every tick of timer 160 and closes
// when the run has ended; "Abbrechen", Escape and the close box only ask the
// engine to stop. Closing takes the plans into the document.
#pragma once

#include <chrono>
#include <memory>

#include <wx/dialog.h>
#include <wx/timer.h>

class CBerechnungslauf;
class CKelvaranDoc;
class wxGauge;
class wxStaticText;

class CBerechnungDlg : public wxDialog {
 public:
  static constexpr int kDialogId = 134;
  static constexpr int kTimerId = 160;
  static constexpr int kTimerPeriodeMs = 250;
  enum : int {
    IDC_FORTSCHRITT = 1152,
    IDC_GESAMT = 1153,
    IDC_BISHER = 1154,
    IDC_VERBLEIBEND = 1155,
    IDC_ABBRUCH = 1260,
  };

  // The document is not owned; the run is.
  CBerechnungDlg(wxWindow* parent, CKelvaranDoc* doc, std::unique_ptr<CBerechnungslauf> lauf);
  ~CBerechnungDlg() override;

  // True once the run's plans were taken into the document.
  bool HatPlaeneGeholt() const { return m_geholt; }
  // The engine's error code of the finished run.
  int GetFehler() const { return m_fehler; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnTimer(wxTimerEvent& event);
  void OnAbbrechen(wxCommandEvent& event);
  void OnAbbruch(wxCommandEvent& event);
  void OnOk(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  // Shows the progress texts of the current poll.
  void ZeigeFortschritt();
  // After the run: stop the timer, report a failure, take the plans, close.
  void Beende();
  void HolePlaene();

  CKelvaranDoc* m_doc;
  std::unique_ptr<CBerechnungslauf> m_lauf;
  wxTimer m_timer;
  std::chrono::steady_clock::time_point m_start;
  wxGauge* m_fortschritt = nullptr;
  wxStaticText* m_gesamt = nullptr;
  wxStaticText* m_bisher = nullptr;
  wxStaticText* m_verbleibend = nullptr;
  bool m_beendet = false;
  bool m_geholt = false;
  int m_fehler = 0;

  wxDECLARE_EVENT_TABLE();
};
