/*
 * Gives wx a German catalog; wxTranslations::Set takes ownership of the new object.
 */
#include "WxGermanTexts.h"

#include <wx/translation.h>

void LoadGermanToolkitTexts() {
  if (wxTranslations::Get() != nullptr) return;
  auto* translations = new wxTranslations;
  translations->SetLanguage("de");
  translations->AddStdCatalog();
  wxTranslations::Set(translations);
}
