// The toolkit's own texts (wx's dialogs and messages) in German, from wx's
// installed catalog, whatever the process locale. Our buttons must not rely
// on them: see ErzeugeKnopf in the application's dialogs.
#pragma once

// Installs the German catalog unless translations are already set.
void LoadGermanToolkitTexts();
