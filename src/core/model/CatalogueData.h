#pragma once
// The tables tools/catalogue writes into the build's model/CatalogueData.cpp; read them
// through model/Catalogue.h.
#include <cstdint>

#include "model/TextIds.h"

namespace tarvik::catalogue {

struct LanguageRow {
  const char* code;
  const char* menuName;
  const char* helpPage;
  const char* alsoFor;  // other desktop languages it serves, blank-separated
};

extern const char* const kTexts[kLanguageCount][kTextCount];
extern const int16_t kPluralSlot[kTextCount];  // -1 for a text without plural forms
extern const char* const kPluralTexts[kLanguageCount][kPluralTextCount][kMaxPluralForms];
extern const LanguageRow kLanguages[kLanguageCount];
int PluralForm(int language, unsigned long n);

}  // namespace tarvik::catalogue
