// The editing logic of the twelve criteria, shared by the wizard's criteria
// page and the preset dialog: the set into the controls and back, and the
// checks of the parameter fields when they are left. The controls are
// reached by id through the operations a dialog supplies; lists are set and
// read by the text of their selected item.
#pragma once

#include <string>
#include <vector>

#include "Kriterien.h"

class CKriterienEdit {
 public:
  // The control ids, the same in the page and the preset dialog.
  enum : int {
    IDC_LG_VON = 1002,
    IDC_LG_BIS = 1003,
    IDC_LN_VON = 1004,
    IDC_LN_BIS = 1005,
    IDC_LX_VON = 1006,
    IDC_LX_BIS = 1007,
    IDC_US = 1008,
    IDC_RR = 1009,
    IDC_SW = 1010,
    IDC_WA = 1011,
    IDC_GS = 1012,
    IDC_LF_VON = 1016,
    IDC_LF_BIS = 1017,
    IDC_LS_VON = 1018,
    IDC_LS_BIS = 1019,
    IDC_RANG_VS = 1054,  // the rank lists 1054 .. 1065 in criteria order
    IDC_RANG_LS = 1065,
    IDC_WE = 1066,
    IDC_SCHICHTFOLGEN = 1148,  // vs
  };

  // How the parameter of one row is edited.
  enum class Feldart { Text, Bereich, Tage, Anzahl, Stunden };

  // One row of the criteria table, in criteria order. Texts are Windows-1252.
  struct CZeile {
    const char* label;
    int rang;  // id of the rank list
    Feldart art;
    int feld;          // the text, the "von", the days list, the count or the hours
    int feld2;         // the "bis", else 0
    const char* vor;   // text before the field ("von", "max.", ...), may be empty
    const char* nach;  // text after the last field, may be empty
  };
  static const CZeile& GetZeile(int index);  // 0 .. 11

  // The items of a list control (rank lists "0" .. "12", the days list
  // "2", "3"); empty for any other id.
  static const std::vector<std::string>& GetListenEintraege(int id);
  // True for the fields that have a check when they are left.
  static bool IstGeprueftesFeld(int id);

  CKriterienEdit();
  virtual ~CKriterienEdit();
  CKriterienEdit(const CKriterienEdit&) = delete;
  CKriterienEdit& operator=(const CKriterienEdit&) = delete;

  CKriterien& GetKriterien() { return m_kriterien; }
  const CKriterien& GetKriterien() const { return m_kriterien; }
  void SetErlaubteBuchstaben(std::string buchstaben) { m_erlaubt = std::move(buchstaben); }
  const std::string& GetErlaubteBuchstaben() const { return m_erlaubt; }

  void ZeigeKriterien();
  void LeseKriterien();

  // The field checks. Each returns false when it left a wrong text in the
  // field (after its message, with the focus back on the field).
  bool PruefeGanzzahl(int id);
  bool PruefeStunden(int id);
  bool PruefeBuchstaben(int id, bool kommas);
  // The forbidden-sequence check: pairs of allowed letters separated by
  // commas. gemerkt is the owning dialog class's remembered text; leaving
  // an unchanged wrong text a second time empties the field. meldung is the
  // string id of the position message.
  bool PruefeSchichtfolgen(int id, std::string& gemerkt, int meldung);
  // The check bound to a field (none: true).
  bool PruefeFeld(int id);

  // Hours as the hours field takes them: whole hours before the first comma
  // or point, the decimal fraction after it. Empty or unreadable: 0.
  static double LeseStunden(const std::string& text);

 protected:
  // The control operations. A list's text is that of its selected item
  // (empty when none is selected); setting it selects the item of that
  // text, or none.
  virtual std::string GetDlgItemText(int id) const = 0;
  virtual void SetDlgItemText(int id, const std::string& text) = 0;
  // The focus to the field, its characters from von to bis (exclusive) selected.
  virtual void GotoDlgCtrl(int id, int von, int bis) = 0;
  // The owning dialog's check of field 1148.
  virtual bool OnKillfocusSchichtfolgen() = 0;

  // The field's number as the dialogs read it: leading blanks, a sign when
  // vorzeichen, digits. ok (may be null) says whether a number was there.
  int GetDlgItemInt(int id, bool* ok, bool vorzeichen) const;
  void SetDlgItemInt(int id, int wert, bool vorzeichen);

 private:
  // A criterion's parameter into its row's fields and back.
  void ZeigeParameter(const CZeile& z, const CKriteriumText& k);
  void ZeigeParameter(const CZeile& z, const CKriteriumBereich& k);
  void ZeigeParameter(const CZeile& z, const CKriteriumZahl& k);
  void ZeigeParameter(const CZeile& z, const CKriteriumStunden& k);
  void LeseParameter(const CZeile& z, CKriteriumText& k);
  void LeseParameter(const CZeile& z, CKriteriumBereich& k);
  void LeseParameter(const CZeile& z, CKriteriumZahl& k);
  void LeseParameter(const CZeile& z, CKriteriumStunden& k);

  CKriterien m_kriterien;
  std::string m_erlaubt;
};
