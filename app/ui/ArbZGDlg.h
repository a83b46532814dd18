// Dialog "Arbeitszeitgesetz (ArbZG)": the working-time-law notes
// AnlageTobrik.rtf beside the program, read-only, through our RTF reader.
#pragma once

#include <filesystem>
#include <string>

#include <wx/dialog.h>

class wxCheckBox;
class wxRichTextCtrl;

class CArbZGDlg : public wxDialog {
 public:
  enum { IDC_NICHT_MEHR = 1238, IDC_TEXT = 1247 };

  // ordner: where the notes lie (the program's folder); empty keeps the
  // dialog's own caption and shows an empty control.
  explicit CArbZGDlg(wxWindow* parent, const std::filesystem::path& ordner);

  wxRichTextCtrl* GetTextCtrl() const { return m_text; }
  // The bytes given to the RTF reader: the file, or the message why it could
  // not be read (Windows-1252).
  const std::string& GetText() const { return m_rohtext; }

  // The file's bytes; false with a German message when it cannot be read.
  static bool LeseDatei(const std::filesystem::path& pfad, std::string& inhalt);

 private:
  void ZeigeText();

  wxRichTextCtrl* m_text;
  wxCheckBox* m_nichtMehr;
  std::string m_rohtext;
};
