/*
 * Shows an RTF file from a given folder in a read-only control. The constructor lays out the
 * dialog, loads the file into m_rohtext and has ZeigeText pass it through the RTF reader, whose
 * runs go into the control one by one. A failed load takes the same path, with its message in
 * place of the file's bytes.
 */
#include "ArbZGDlg.h"

#include <cerrno>
#include <fstream>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>

#include "DialogBausteine.h"
#include "RtfReader.h"
#include "WxText.h"

CArbZGDlg::CArbZGDlg(wxWindow* parent, const std::filesystem::path& ordner)
    : wxDialog(parent, wxID_ANY, "Willkommen bei Turnora") {
  m_text = new wxRichTextCtrl(this, IDC_TEXT, wxEmptyString, wxDefaultPosition, ConvertDialogToPixels(wxSize(367, 184)),
                              wxRE_READONLY | wxRE_MULTILINE | wxVSCROLL | wxBORDER_SUNKEN);
  wxButton* ok = nullptr;
  wxSizer* haupt = ErzeugeStartDialogLayout(this, m_text, IDC_NICHT_MEHR, ok, m_nichtMehr);

  if (!ordner.empty()) {
    SetTitle("Arbeitszeitgesetz (ArbZG)");
    m_nichtMehr->Hide();
    const std::filesystem::path pfad = ordner / "AnlageTobrik.rtf";
    LeseDatei(pfad, m_rohtext);  // on failure its message stands in the control
    ZeigeText();
  }
  SetSizerAndFit(haupt);
  CentreOnParent();
  ok->SetFocus();
}

bool CArbZGDlg::LeseDatei(const std::filesystem::path& pfad, std::string& inhalt) {
  const std::string name = "Die Datei \"" + pfad.string() + "\" ";
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) {
    // The literal is split after \xF6 because a hex escape takes in every hex digit that follows,
    // and the two letters f would join it.
    inhalt = name + (errno == ENOENT ? "wurde nicht gefunden."
                                     : "konnte nicht ge\xF6"
                                       "ffnet werden.");
    return false;
  }
  std::error_code fehler;
  // The overload with an error code reports failure through it instead of throwing.
  const auto groesse = std::filesystem::file_size(pfad, fehler);
  if (fehler) {
    inhalt = name + "konnte nicht gelesen werden.";
    return false;
  }
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (groesse > CRtfReader::kMaxInput) {
    inhalt = name + "ist zu gro\xDF, um angezeigt zu werden.";
    return false;
  }
  std::string bytes(static_cast<std::size_t>(groesse), '\0');
  datei.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Fewer bytes than the size promised count as a failed read. An empty file passes, with 0 bytes
  // read of 0.
  if (datei.bad() || static_cast<std::size_t>(datei.gcount()) != bytes.size()) {
    inhalt = name + "konnte nicht gelesen werden.";
    return false;
  }
  inhalt = std::move(bytes);
  return true;
}

void CArbZGDlg::ZeigeText() {
  const CRtfReader::Result ergebnis = CRtfReader::Read(m_rohtext);
  m_text->Freeze();
  m_text->BeginSuppressUndo();
  m_text->Clear();
  for (const CRtfReader::Run& run : ergebnis.runs) {
    if (run.bold) m_text->BeginBold();
    if (run.italic) m_text->BeginItalic();
    if (run.underline) m_text->BeginUnderline();
    m_text->WriteText(FromCp1252(run.text));
    // Each End call takes the style begun last off the control's stack, hence the reverse order.
    if (run.underline) m_text->EndUnderline();
    if (run.italic) m_text->EndItalic();
    if (run.bold) m_text->EndBold();
  }
  m_text->EndSuppressUndo();
  // Writing leaves the caret at the end; this brings the start of the text into view.
  m_text->SetInsertionPoint(0);
  m_text->ShowPosition(0);
  m_text->Thaw();
}
