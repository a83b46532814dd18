// The criteria controls on real windows: the preset dialog with its presets
// and files, and the wizard's criteria page with its buttons and checks.
#include <fstream>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/wizard.h>

#include "ArbZGDlg.h"
#include "Fields.h"
#include "GuiTest.h"
#include "KriterienFelder.h"
#include "KriterienPage.h"
#include "KriterienVorgaben.h"
#include "ScriptedPrompt.h"
#include "TempFolder.h"
#include "VorgabenDlg.h"

namespace {

using E = CKriterienEdit;

// The result of FindControl is dereferenced at once, so id has to belong to a wxRadioButton under
// w.
bool Gewaehlt(wxWindow& w, int id) { return FindControl<wxRadioButton>(w, id)->GetValue(); }

// Googletest builds a new fixture for each test, so queued answers and recorded messages start
// empty every time. Dialogs are locals of the test bodies and are gone before the prompt and the
// folder are destroyed.
class KriterienDlgTest : public ::testing::Test {
 protected:
  // The remembered shift sequence outlives a dialog, and the dialog and the page are cleared
  // separately. Without this, a wrong text left by one test could count as the second leave in the
  // next, which empties the field instead of showing the message.
  KriterienDlgTest() {
    CVorgabenDlg::GemerkteSchichtfolge().clear();
    CKriterienPage::GemerkteSchichtfolge().clear();
  }
  CScriptedPrompt m_prompt;
  CTempFolder m_ordner;
};

}  // namespace

// The dialog is never shown here: its constructor alone has to fill the controls, and the handlers
// are called directly.
TEST_F(KriterienDlgTest, PresetDialogStartsWithOccupationalMedicine) {
  CVorgabenDlg dlg(nullptr);
  EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Vorgaben für Schichtkriterien"));
  EXPECT_TRUE(Gewaehlt(dlg, CVorgabenDlg::IDC_ARBEITSMEDIZINISCH));
  EXPECT_EQ(FieldText(dlg, E::IDC_SCHICHTFOLGEN), "NF,SF,NS");
  EXPECT_EQ(FieldText(dlg, E::IDC_US), "N*F,N*N,N**N,*F*");
  EXPECT_EQ(FieldText(dlg, E::IDC_WA), "48.00");
  EXPECT_EQ(FindControl<wxChoice>(dlg, E::IDC_RANG_VS)->GetStringSelection(), "1");
  EXPECT_EQ(FindControl<wxChoice>(dlg, E::IDC_RANG_VS)->GetCount(), 13u);
  EXPECT_EQ(FindControl<wxChoice>(dlg, E::IDC_WE)->GetStringSelection(), "3");

  // Personal: a fresh set; then the preset again on what was typed.
  dlg.OnPersoenlich();
  EXPECT_TRUE(Gewaehlt(dlg, CVorgabenDlg::IDC_PERSOENLICH));
  EXPECT_EQ(FieldText(dlg, E::IDC_SCHICHTFOLGEN), "");
  EXPECT_EQ(FieldText(dlg, E::IDC_LG_VON), "0");
  EXPECT_EQ(FindControl<wxChoice>(dlg, 1063)->GetStringSelection(), "0");
  // A fresh set leaves this choice without any selection, while the rank choice above shows an
  // entry "0".
  EXPECT_EQ(FindControl<wxChoice>(dlg, E::IDC_WE)->GetSelection(), wxNOT_FOUND);
  // ChangeValue sends no text event, so the typed text reaches the dialog's set only if the preset
  // handler reads the controls first.
  FindControl<wxTextCtrl>(dlg, E::IDC_US)->ChangeValue("S*F");
  dlg.OnArbeitsmedizinisch();
  // The preset adds to what is there: the typed S*F stays in front and the four preset patterns
  // follow. The emptied sequence field simply takes the preset's three pairs.
  EXPECT_EQ(FieldText(dlg, E::IDC_US), "S*F,N*F,N*N,N**N,*F*");
  EXPECT_EQ(FieldText(dlg, E::IDC_SCHICHTFOLGEN), "NF,SF,NS");
}

TEST_F(KriterienDlgTest, OkTakesTheControlsAfterTheOpenCheck) {
  CVorgabenDlg dlg(nullptr);
  const int ergebnis = RunModal(dlg, [](wxDialog& d) {
    FindControl<wxTextCtrl>(d, E::IDC_WA)->ChangeValue("38,5");
    // The focus stays in this field, so OK has to take a value that was never checked by leaving
    // the field. The decimal comma is read as 38.5.
    FindControl<wxTextCtrl>(d, E::IDC_WA)->SetFocus();
    FindControl<wxTextCtrl>(d, E::IDC_LX_BIS)->ChangeValue("7");
    // This choice holds the rank of Lx. Its index is what comes back, so entry 11 gives rank 11.
    FindControl<wxChoice>(d, 1057)->SetSelection(11);
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(ergebnis, wxID_OK);
  const CKriterien& k = dlg.GetKriterien();
  EXPECT_DOUBLE_EQ(k.Wa().GetWert(), 38.5);
  EXPECT_EQ(k.Lx().GetBis(), 7);
  EXPECT_EQ(k.Lx().GetRang(), 11);
}

TEST_F(KriterienDlgTest, OkStaysWhileAFieldHoldsAnError) {
  CVorgabenDlg dlg(nullptr);
  // One answer for each expected message: the wrong sequence and the wrong "F,S". The final OK
  // asks nothing, which the count of two messages confirms.
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  const int ergebnis = RunModal(dlg, [](wxDialog& d) {
    // After the pair NF a comma has to follow, so the S at position 3, counted from 1, is the
    // error. The first leave reports it and keeps the text.
    FindControl<wxTextCtrl>(d, E::IDC_SCHICHTFOLGEN)->ChangeValue("NFS");
    LeaveField(d, E::IDC_SCHICHTFOLGEN);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(FieldText(d, E::IDC_SCHICHTFOLGEN), "NFS");
    FindControl<wxTextCtrl>(d, E::IDC_SCHICHTFOLGEN)->ChangeValue("NF,SF");
    // Unlike the sequence field, this one accepts FSN without separators and rejects the comma at
    // position 2.
    FindControl<wxTextCtrl>(d, E::IDC_GS)->ChangeValue("F,S");
    FindControl<wxTextCtrl>(d, E::IDC_GS)->SetFocus();
    // OK runs the focused field's check first and stays.
    ClickButton(d, wxID_OK);
    EXPECT_TRUE(d.IsModal());
    EXPECT_EQ(FieldText(d, E::IDC_GS), "F,S");
    FindControl<wxTextCtrl>(d, E::IDC_GS)->ChangeValue("FSN");
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(ergebnis, wxID_OK);
  ASSERT_EQ(m_prompt.GetMessages().size(), 2u);
  // These texts are compared as stored, with the umlaut as the single byte FC; GetLastTextUtf8 in
  // the other tests needs UTF-8 literals.
  EXPECT_EQ(m_prompt.GetMessages()[0].text, "Ung\xFCltiges Zeichen an Position 3.\nKomma erwartet.");
  EXPECT_EQ(m_prompt.GetMessages()[1].text, "Ung\xFCltiges Zeichen an Position 2.\n");
  EXPECT_EQ(dlg.GetKriterien().Gs().GetWert(), "FSN");
}

TEST_F(KriterienDlgTest, LeavingFieldsRunsTheirChecks) {
  CVorgabenDlg dlg(nullptr);
  FindControl<wxTextCtrl>(dlg, E::IDC_WA)->ChangeValue("38,5");
  LeaveField(dlg, E::IDC_WA);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(FieldText(dlg, E::IDC_WA), "38.50");
  // A negative number is emptied without a message, so no answer is queued for it.
  FindControl<wxTextCtrl>(dlg, E::IDC_SW)->ChangeValue("-2");
  LeaveField(dlg, E::IDC_SW);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(FieldText(dlg, E::IDC_SW), "");
  // Blanks go but commas stay: " F, S N" becomes "F,SN".
  FindControl<wxTextCtrl>(dlg, E::IDC_RR)->ChangeValue(" F, S N");
  LeaveField(dlg, E::IDC_RR);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(FieldText(dlg, E::IDC_RR), "F,SN");
  FindControl<wxTextCtrl>(dlg, E::IDC_SCHICHTFOLGEN)->ChangeValue("nf, sf");
  LeaveField(dlg, E::IDC_SCHICHTFOLGEN);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(FieldText(dlg, E::IDC_SCHICHTFOLGEN), "NF,SF");

  // The second leave of the same wrong text empties the field, also in
  // another dialog of the same class.
  FindControl<wxTextCtrl>(dlg, E::IDC_SCHICHTFOLGEN)->ChangeValue("N");
  // The text has one character, so the missing second shift type is reported at position 2.
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  LeaveField(dlg, E::IDC_SCHICHTFOLGEN);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Ungültiges Zeichen an Position 2.\nFolgeschichttyp erwartet.");
  CVorgabenDlg zweiter(nullptr);
  FindControl<wxTextCtrl>(zweiter, E::IDC_SCHICHTFOLGEN)->ChangeValue("N");
  LeaveField(zweiter, E::IDC_SCHICHTFOLGEN);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(FieldText(zweiter, E::IDC_SCHICHTFOLGEN), "");
  // A single message in total shows that neither the corrections above nor the second leave of "N"
  // asked anything.
  EXPECT_EQ(m_prompt.GetMessages().size(), 1u);
}

TEST_F(KriterienDlgTest, StoreAndLoadPresetFiles) {
  // Stored without extension: ".TNK" is added; the occupational preset is 145 bytes.
  {
    CVorgabenDlg dlg(nullptr);
    m_prompt.QueueFile(m_ordner.Path() / "Meine");
    dlg.OnSpeichern();
    const auto& anfrage = m_prompt.GetFileRequests().back();
    EXPECT_TRUE(anfrage.save);
    EXPECT_TRUE(anfrage.overwritePrompt);
    EXPECT_EQ(anfrage.defaultExtension, "TNK");
    EXPECT_EQ(anfrage.filter, "Turnora-Kriterien-Datei (*.TNK)|*.TNK;*.tnk|Alle Dateien (*.*)|*.*||");
  }
  const auto datei = m_ordner.Path() / "Meine.TNK";
  ASSERT_TRUE(std::filesystem::exists(datei));
  CKriterien arbeitsmedizinisch;
  SetzeArbeitsmedizinisch(arbeitsmedizinisch);
  // The expected bytes come from a set built without the dialog, so this covers the way from the
  // controls through the set to the file.
  EXPECT_EQ(ReadWholeFile(datei), KriterienDateiBytes(arbeitsmedizinisch));
  EXPECT_EQ(std::filesystem::file_size(datei), 145u);

  CVorgabenDlg dlg(nullptr);
  dlg.OnPersoenlich();
  // A file of another kind: IDS_UNGUELTIGES_DATEIFORMAT, nothing changes.
  const auto fremd = m_ordner.Path() / "fremd.TNK";
  // The literal is split because B is a hexadecimal digit and would otherwise be drawn into the
  // \x05 escape. The temporary stream closes at the end of the statement, so the file is complete
  // before OnLaden reads it.
  std::ofstream(fremd, std::ios::binary) << "\x05"
                                            "BSD01"
                                         << std::string(120, '\0');
  m_prompt.QueueFile(fremd);
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  dlg.OnLaden();
  EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Ungültiges Dateiformat.");
  EXPECT_EQ(FieldText(dlg, E::IDC_SCHICHTFOLGEN), "");
  // A cut file: the same.
  const auto kurz = m_ordner.Path() / "kurz.TNK";
  // The first 60 of the 145 bytes are genuine, so the start of the file gives no reason to reject
  // it.
  std::ofstream(kurz, std::ios::binary) << ReadWholeFile(datei).substr(0, 60);
  m_prompt.QueueFile(kurz);
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  dlg.OnLaden();
  EXPECT_EQ(FieldText(dlg, E::IDC_SCHICHTFOLGEN), "");
  // The set is checked as well as the control: nothing from the readable part may have reached it.
  EXPECT_EQ(dlg.GetKriterien().Vs().GetRang(), 0);
  // A missing file: silently nothing; a cancelled dialog: nothing.
  m_prompt.QueueFile(m_ordner.Path() / "fehlt.TNK");
  dlg.OnLaden();
  m_prompt.QueueFile(std::nullopt);
  dlg.OnLaden();
  // The two messages belong to the foreign and the cut file; the missing file and the cancelled
  // dialog added none.
  EXPECT_EQ(m_prompt.GetMessages().size(), 2u);
  // The stored file: loaded, personal chosen.
  dlg.OnArbeitsmedizinisch();
  // Loading replaces the typed "SN", whereas choosing the preset would keep typed text. The
  // occupational preset is chosen first so that the switch to personal can be seen.
  FindControl<wxTextCtrl>(dlg, E::IDC_SCHICHTFOLGEN)->ChangeValue("SN");
  m_prompt.QueueFile(datei);
  dlg.OnLaden();
  EXPECT_EQ(FieldText(dlg, E::IDC_SCHICHTFOLGEN), "NF,SF,NS");
  EXPECT_EQ(FieldText(dlg, E::IDC_WA), "48.00");
  EXPECT_TRUE(Gewaehlt(dlg, CVorgabenDlg::IDC_PERSOENLICH));
  EXPECT_FALSE(m_prompt.GetFileRequests().back().save);
}

TEST_F(KriterienDlgTest, CriteriaPageInAWizard) {
  wxWizard wizard(nullptr, wxID_ANY, "Schichtplan einrichten");
  // The wizard is the parent and deletes the page, so the test must not.
  auto* page = new CKriterienPage(&wizard);
  CKriterien k;
  k.SetzeStandard();
  // GetKriterien gives access to the page's own set. It has to be filled before OnSetActive, which
  // carries it into the controls.
  page->GetKriterien() = k;
  page->OnSetActive();
  EXPECT_EQ(FieldText(*page, E::IDC_SCHICHTFOLGEN), "NF,SF,NS");
  EXPECT_EQ(FindControl<wxChoice>(*page, 1056)->GetStringSelection(), "2");
  EXPECT_EQ(FieldText(*page, E::IDC_LN_BIS), "3");

  // "Vorgaben...": OK copies the dialog's set; Abbrechen keeps the page's.
  ExpectModal([](wxDialog& d) {
    EXPECT_NE(dynamic_cast<CVorgabenDlg*>(&d), nullptr);
    ClickButton(d, wxID_CANCEL);
  });
  ClickButton(*page, CKriterienPage::IDC_VORGABEN);
  EXPECT_EQ(FieldText(*page, E::IDC_US), "");
  ExpectModal([](wxDialog& d) { ClickButton(d, wxID_OK); });
  ClickButton(*page, CKriterienPage::IDC_VORGABEN);
  // The preset dialog was confirmed untouched, so its starting preset is what arrives here. The
  // page's standard set had no such patterns.
  EXPECT_EQ(FieldText(*page, E::IDC_US), "N*F,N*N,N**N,*F*");
  EXPECT_EQ(page->GetKriterien().Gs().GetRang(), 10);

  // "Arbeitszeitgesetz...": the working-time-law notes.
  ExpectModal([](wxDialog& d) {
    EXPECT_NE(dynamic_cast<CArbZGDlg*>(&d), nullptr);
    EXPECT_EQ(d.GetTitle(), "Arbeitszeitgesetz (ArbZG)");
    ClickButton(d, wxID_OK);
  });
  ClickButton(*page, CKriterienPage::IDC_ARBEITSZEITGESETZ);

  // Leaving the page: the focused field is checked first; an error keeps the page.
  FindControl<wxTextCtrl>(*page, E::IDC_SCHICHTFOLGEN)->ChangeValue("NF,");
  FindControl<wxTextCtrl>(*page, E::IDC_SCHICHTFOLGEN)->SetFocus();
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(page->OnKillActive());
  EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Ungültiges Zeichen an Position 4.\nAusgangsschichttyp erwartet.");
  FindControl<wxTextCtrl>(*page, E::IDC_SCHICHTFOLGEN)->ChangeValue("NF,SN");
  // The sequence is corrected before the focus moves on, and the comma value is valid, so leaving
  // the page needs no further queued answer.
  FindControl<wxTextCtrl>(*page, E::IDC_WA)->ChangeValue("40,25");
  FindControl<wxTextCtrl>(*page, E::IDC_WA)->SetFocus();
  EXPECT_TRUE(page->OnKillActive());
  EXPECT_EQ(page->GetKriterien().Vs().GetWert(), "NF,SN");
  EXPECT_DOUBLE_EQ(page->GetKriterien().Wa().GetWert(), 40.25);
  wizard.Destroy();
}
