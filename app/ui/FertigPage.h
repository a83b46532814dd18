// Step 5 of the input wizard, "Schichtplan berechnen": what finishing does.
#pragma once

#include "WizardSeite.h"

class CFertigPage : public CWizardSeite {
 public:
  CFertigPage(wxWizard* parent, CInfoWnd* info);

 protected:
  void InitialisiereSeite() override {}
  void Aktiviert() override {}
  bool Verlassen() override { return true; }
};
