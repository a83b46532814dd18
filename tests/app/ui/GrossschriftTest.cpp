// Fields that turn input to capitals, typed into with real keys under the
// window manager: the text stays in the order typed and the caret where a
// typist expects it (typing, editing in the middle, replacing a selection,
// pasting), and what reaches the document is what was typed, in capitals.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/wizard.h>

#include "BefehlsIds.h"
#include "BerechnungDlg.h"
#include "BerechnungsTestDokument.h"
#include "FertigPage.h"
#include "Fields.h"
#include "GrunddatenPage.h"
#include "GuiTest.h"
#include "KelvaranDoc.h"
#include "KriterienPage.h"
#include "MemoryProfile.h"
#include "RealInput.h"
#include "SchichtSheet.h"
#include "SchichttypDlg.h"
#include "SchichttypenDlg.h"
#include "ScriptedPrompt.h"
#include "VorbelegungsplanPage.h"
#include "VorgabenDlg.h"
#include "WxUpperCase.h"
#include "ZeitKonfiguration.h"

namespace {

using E = CKriterienEdit;
using G = CGrunddatenModell;

// Everything in the field selected with the keyboard, then keys typed over it.
void Ueberschreibe(wxTextCtrl& feld, const std::string& tasten) {
  ClickAt(feld);
  SettleUntil([&] { return wxWindow::FindFocus() == &feld; }, 1000);
  PressKey('a', wxMOD_CONTROL);
  if (tasten.empty()) {
    PressKey(WXK_BACK);
  } else {
    TypeKeys(tasten);
  }
}

class GrossschriftTest : public ::testing::Test {
 protected:
  GrossschriftTest() {
    CZeitKonfiguration::Vergiss();
    CVorgabenDlg::GemerkteSchichtfolge().clear();
    CKriterienPage::GemerkteSchichtfolge().clear();
    FuelleTestDokument(m_doc.GetDaten());
    m_doc.Modify(false);
  }
  ~GrossschriftTest() override {
    m_doc.Modify(false);
    CZeitKonfiguration::Vergiss();
  }

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CKelvaranDoc m_doc;
};

}  // namespace

TEST_F(GrossschriftTest, TypingEditingAndPastingKeepOrderAndCaret) {
  wxFrame rahmen(nullptr, wxID_ANY, "Eingabe", wxDefaultPosition, wxSize(360, 140));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* feld = new wxTextCtrl(&rahmen, wxID_ANY);
  auto* kurz = new wxTextCtrl(&rahmen, wxID_ANY);
  kurz->SetMaxLength(2);
  sizer->Add(feld, 0, wxEXPAND | wxALL, 4);
  sizer->Add(kurz, 0, wxALL, 4);
  rahmen.SetSizer(sizer);
  ForceUpperCase(*feld);
  ForceUpperCase(*kurz);
  ASSERT_TRUE(ShowActive(rahmen));

  TypeInto(*feld, "nf,sf");
  EXPECT_EQ(feld->GetValue().utf8_string(), "NF,SF");
  EXPECT_EQ(feld->GetInsertionPoint(), 5);
  // In front and in the middle: each key lands behind the one before.
  PressKey(WXK_HOME);
  TypeKeys("x");
  EXPECT_EQ(feld->GetValue().utf8_string(), "XNF,SF");
  EXPECT_EQ(feld->GetInsertionPoint(), 1);
  PressKey(WXK_RIGHT);
  PressKey(WXK_RIGHT);
  TypeKeys("ab");
  EXPECT_EQ(feld->GetValue().utf8_string(), "XNFAB,SF");
  EXPECT_EQ(feld->GetInsertionPoint(), 5);
  // A selection is replaced by what is typed.
  PressKey(WXK_END);
  for (int i = 0; i < 3; ++i) PressKey(WXK_LEFT, wxMOD_SHIFT);
  TypeKeys("q");
  EXPECT_EQ(feld->GetValue().utf8_string(), "XNFABQ");
  EXPECT_EQ(feld->GetInsertionPoint(), 6);
  // Pasted text turns to capitals in place, Windows-1252 letters included;
  // ß has no capital there and stays.
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8("äöß,é")));
  wxTheClipboard->Close();
  PressKey(WXK_HOME);
  PressKey(WXK_RIGHT);
  PressKey('v', wxMOD_CONTROL);
  EXPECT_EQ(feld->GetValue().utf8_string(), "XÄÖß,ÉNFABQ");
  EXPECT_EQ(feld->GetInsertionPoint(), 6);
  TypeKeys("z");
  EXPECT_EQ(feld->GetValue().utf8_string(), "XÄÖß,ÉZNFABQ");
  // Pasted over a selection.
  feld->SetSelection(0, 1);
  PressKey('v', wxMOD_CONTROL);
  EXPECT_EQ(feld->GetValue().utf8_string(), "ÄÖß,ÉÄÖß,ÉZNFABQ");
  EXPECT_EQ(feld->GetInsertionPoint(), 5);

  // A field of two characters takes two.
  TypeInto(*kurz, "t1x");
  EXPECT_EQ(kurz->GetValue().utf8_string(), "T1");
  EXPECT_EQ(kurz->GetInsertionPoint(), 2);
}

TEST_F(GrossschriftTest, ShiftTypeDialogStoresTheShortNameAsTyped) {
  CSchichttypenDlg liste(nullptr, m_doc);
  RunModal(liste, [](wxDialog& l) {
    EXPECT_TRUE(ShowActive(l));
    ExpectModal([](wxDialog& d) {
      EXPECT_TRUE(ShowActive(d));
      TypeInto(*FindControl<wxTextCtrl>(d, CSchichttypDlg::IDC_KURZ), "t1");
      EXPECT_EQ(FieldText(d, CSchichttypDlg::IDC_KURZ), "T1");
      TypeInto(*FindControl<wxTextCtrl>(d, CSchichttypDlg::IDC_BEGINN), "6");
      TypeInto(*FindControl<wxTextCtrl>(d, CSchichttypDlg::IDC_ENDE), "14");
      ClickButton(d, wxID_OK);
    });
    ClickButton(l, CSchichttypenDlg::IDC_NEU);
    ClickButton(l, wxID_OK);
  });
  const CKelvaranDaten& daten = m_doc.GetDaten();
  ASSERT_EQ(daten.GetAnzahlSchichttypen(), 4);
  EXPECT_EQ(daten.GetSchichttyp(3).GetKurzbezeichnung(), "T1");
}

TEST_F(GrossschriftTest, WizardAndPresetDialogTakeTheTypedTexts) {
  ExpectModal([this](wxDialog& d) {
    auto& sheet = dynamic_cast<CSchichtSheet&>(d);
    ASSERT_TRUE(ShowActive(sheet));
    // Basic data: the code of the entry row.
    wxWindow& grunddaten = *sheet.GetCurrentPage();
    wxTextCtrl* code = FindControl<wxTextCtrl>(grunddaten, CGrunddatenPage::kFeldIds[3][G::kKurz]);
    TypeInto(*code, "t1");
    EXPECT_EQ(code->GetValue().utf8_string(), "T1");
    Ueberschreibe(*code, "");
    ClickButton(d, wxID_FORWARD);
    ClickButton(d, wxID_FORWARD);
    // Pre-assignment: a cell.
    wxTextCtrl* zelle = FindControl<wxTextCtrl>(*sheet.GetCurrentPage(), CVorbelegungsplanPage::kZellenIds[0][0]);
    Ueberschreibe(*zelle, "fr");
    EXPECT_EQ(zelle->GetValue().utf8_string(), "FR");
    Ueberschreibe(*zelle, "");
    ClickButton(d, wxID_FORWARD);
    wxTheApp->ProcessPendingEvents();

    // Criteria: the preset dialog first, typed into and confirmed.
    wxWindow& kriterien = *sheet.GetCurrentPage();
    ASSERT_EQ(&kriterien, static_cast<wxWizardPage*>(&sheet.GetKriterienPage()));
    ExpectModal([](wxDialog& v) {
      EXPECT_TRUE(ShowActive(v));
      EXPECT_EQ(FieldText(v, E::IDC_SCHICHTFOLGEN), "NF,SF,NS");
      Ueberschreibe(*FindControl<wxTextCtrl>(v, E::IDC_SCHICHTFOLGEN), "nf,sf");
      EXPECT_EQ(FieldText(v, E::IDC_SCHICHTFOLGEN), "NF,SF");
      ClickButton(v, wxID_OK);
    });
    ClickButton(d, CKriterienPage::IDC_VORGABEN);
    EXPECT_EQ(FieldText(kriterien, E::IDC_SCHICHTFOLGEN), "NF,SF");
    // Then on the page itself.
    Ueberschreibe(*FindControl<wxTextCtrl>(kriterien, E::IDC_SCHICHTFOLGEN), "sf,nf");
    EXPECT_EQ(FieldText(kriterien, E::IDC_SCHICHTFOLGEN), "SF,NF");
    Ueberschreibe(*FindControl<wxTextCtrl>(kriterien, E::IDC_RR), "fsn");
    EXPECT_EQ(FieldText(kriterien, E::IDC_RR), "FSN");
    Ueberschreibe(*FindControl<wxTextCtrl>(kriterien, E::IDC_GS), "nsf");
    EXPECT_EQ(FieldText(kriterien, E::IDC_GS), "NSF");
    PressKey(WXK_TAB);
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(m_prompt.GetMessages().empty()) << m_prompt.GetLastTextUtf8();
    while (d.IsModal() && sheet.GetCurrentPage() != static_cast<wxWizardPage*>(&sheet.GetFertigPage())) {
      ClickButton(d, wxID_FORWARD);
      wxTheApp->ProcessPendingEvents();
    }
    // Fertig stellen, and the computation under its progress dialog.
    ExpectModal([](wxDialog& b) {
      EXPECT_NE(dynamic_cast<CBerechnungDlg*>(&b), nullptr);
      EXPECT_TRUE(SettleUntil([&b] { return !b.IsModal(); }, 120000)) << "the run did not end";
    });
    ClickButton(d, wxID_FORWARD);
  });
  wxCommandEvent eigenschaften(wxEVT_MENU, ID_EIGENSCHAFTEN);
  EXPECT_TRUE(m_doc.ProcessEvent(eigenschaften));

  const CKelvaranDaten& daten = m_doc.GetDaten();
  EXPECT_EQ(daten.GetAnzahlSchichttypen(), 3);
  EXPECT_NE(daten.GetWochenZeile(0).GetSchicht(0), "FR");
  EXPECT_EQ(daten.GetKriterien().Vs().GetWert(), "SF,NF");
  EXPECT_EQ(daten.GetKriterien().Rr().GetWert(), "FSN");
  EXPECT_EQ(daten.GetKriterien().Gs().GetWert(), "NSF");
}
