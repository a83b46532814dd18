// The program's entry: the application object.
#include "KelvaranApp.h"

wxIMPLEMENT_APP(CKelvaranApp);
