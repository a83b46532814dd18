// The program's entry: the German locale, then the application object.
#include <wx/app.h>

#include "GermanLocale.h"
#include "KelvaranApp.h"

wxIMPLEMENT_APP_NO_MAIN(CKelvaranApp);

int main(int argc, char** argv) {
  // Before the toolkit starts: its texts and dialogs follow the locale.
  UseGermanLocale();
  return wxEntry(argc, argv);
}
