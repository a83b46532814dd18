/*
 * Shows the document's shift types in a report list and adds new ones. m_zeilen holds the row
 * texts and m_liste displays them, both in the same order. OnNeu() writes a confirmed type to the
 * document at once and then to both, so closing the dialog has nothing left to store.
 */
#include "SchichttypenDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "DialogBausteine.h"
#include "KelvaranDoc.h"
#include "SchichttypDlg.h"
#include "WxText.h"

CSchichttypenDlg::CSchichttypenDlg(wxWindow* parent, CKelvaranDoc& doc)
    : wxDialog(parent, wxID_ANY, "Schichttypen festlegen"), m_doc(doc), m_zeilen(doc.GetDaten().GetSchichttypen()) {
  auto* haupt = new wxBoxSizer(wxHORIZONTAL);
  m_liste = new wxListCtrl(this, IDC_LISTE, wxDefaultPosition, ConvertDialogToPixels(wxSize(260, 120)),
                           wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
  for (const char* kopf : CSchichttypenListe::Spaltenkoepfe()) m_liste->AppendColumn(FromCp1252(kopf));
  haupt->Add(m_liste, 1, wxEXPAND | wxALL, 8);

  auto* knoepfe = new wxBoxSizer(wxVERTICAL);
  knoepfe->Add(ErzeugeStandardKnopf(this, wxID_OK, "Fertig"), 0, wxEXPAND | wxBOTTOM, 4);
  knoepfe->Add(new wxButton(this, IDC_NEU, "Neu..."), 0, wxEXPAND | wxBOTTOM, 4);
  // Existing shift types are edited in the input wizard only.
  auto* bearbeiten = new wxButton(this, IDC_BEARBEITEN, "Bearbeiten...");
  bearbeiten->Hide();
  knoepfe->Add(bearbeiten, 0, wxEXPAND);
  haupt->Add(knoepfe, 0, wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(haupt);
  // Escape and the close box act like "Fertig"; there is no cancel, as added types are already in
  // the document.
  SetEscapeId(wxID_OK);
  CentreOnParent();

  const auto& zeilen = m_zeilen.GetZeilen();
  for (std::size_t i = 0; i < zeilen.size(); ++i) FuegeZeileEin(i, zeilen[i]);
  // Runs after the rows are in, since wxLIST_AUTOSIZE measures the items present.
  PasseSpaltenAn();
  Bind(wxEVT_BUTTON, &CSchichttypenDlg::OnNeu, this, IDC_NEU);
}

void CSchichttypenDlg::FuegeZeileEin(std::size_t index, const CSchichttypenListe::Zeile& zeile) {
  // InsertItem() sets column 0 only; the other columns need the row it returns.
  const long z = m_liste->InsertItem(static_cast<long>(index), FromCp1252(zeile[0]));
  for (int s = 1; s < CSchichttypenListe::kSpalten; ++s) {
    m_liste->SetItem(z, s, FromCp1252(zeile[static_cast<std::size_t>(s)]));
  }
}

void CSchichttypenDlg::PasseSpaltenAn() {
  for (int s = 0; s < CSchichttypenListe::kSpalten; ++s) {
    m_liste->SetColumnWidth(s, wxLIST_AUTOSIZE_USEHEADER);
    if (s != 1) continue;
    // The description: the larger of its content and its header.
    const int kopf = m_liste->GetColumnWidth(s);
    m_liste->SetColumnWidth(s, wxLIST_AUTOSIZE);
    // With a header of 70 pixels, content of 150 gives 150 and content of 40 gives 70.
    m_liste->SetColumnWidth(s, std::max(kopf, m_liste->GetColumnWidth(s)));
  }
}

void CSchichttypenDlg::OnNeu(wxCommandEvent&) {
  CSchichttypDlg dialog(this);
  if (dialog.ShowModal() != wxID_OK) return;
  const CSchichttyp typ = dialog.GetSchichttyp();
  m_doc.AddSchichttyp(typ);
  // The returned index places the new row in the control where m_zeilen has it.
  const std::size_t index = m_zeilen.Hinzu(typ);
  FuegeZeileEin(index, m_zeilen.GetZeilen()[index]);
}
