// The criteria controls of the wizard's criteria page and the preset
// dialog: builds the twelve rows into a window and reaches them by id. A
// field that is left gets its check once the focus change is through; the
// owner runs what is still open before it takes the values.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

class wxFocusEvent;
class wxSizer;
class wxWindow;

class CKriterienFelder {
 public:
  // pruefe: the check of a field by id; false when the field holds an error.
  CKriterienFelder(wxWindow* parent, std::function<bool(int)> pruefe);
  ~CKriterienFelder();
  CKriterienFelder(const CKriterienFelder&) = delete;
  CKriterienFelder& operator=(const CKriterienFelder&) = delete;

  // The heading and the twelve rows, for the owner's layout.
  wxSizer* GetSizer() const { return m_sizer; }
  wxWindow* GetFeld(int id) const;

  // Windows-1252; a character the code page cannot write reads as '?'.
  std::string GetText(int id) const;
  // A list selects the item of that text, or none.
  void SetText(int id, const std::string& text);
  void Goto(int id, int von, int bis);

  // The checks of fields left and not yet checked, else the check of the
  // field that has the focus. False when a field holds an error.
  bool PruefeOffenes();

 private:
  void OnKillFocus(wxFocusEvent& event);
  bool PruefeAusstehende();
  bool Pruefe(int id);

  wxWindow* m_parent;
  std::function<bool(int)> m_pruefe;
  wxSizer* m_sizer = nullptr;
  std::map<int, wxWindow*> m_felder;
  std::vector<int> m_offen;
  bool m_imPruefen = false;
};
