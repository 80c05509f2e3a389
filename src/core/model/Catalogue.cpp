/*
 * Serves the compiled text tables by language number and text id, matches desktop locale names to
 * a language and fills placeholders. Table lookups pass the language through Known, so a number
 * outside the table reads English instead of running off an array. The strings returned belong to
 * the program and are not to be freed. FillText writes into the caller's buffer and uses
 * DropCutCharacter to end it on a whole UTF-8 character.
 */
#include "model/Catalogue.h"

#include <cstring>

#include "model/CatalogueData.h"

namespace tarvik {

namespace {

int Known(int language) { return IsLanguage(language) ? language : kEnglishLanguage; }

}  // namespace

bool IsLanguage(int language) { return language >= 0 && language < kLanguageCount; }

const char* Text(int language, TextId id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < kTextCount ? catalogue::kTexts[Known(language)][i] : "";
}

const char* PluralText(int language, TextId id, long n) {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= kTextCount) return "";
  const int slot = catalogue::kPluralSlot[i];
  const int lang = Known(language);
  if (slot < 0) return catalogue::kTexts[lang][i];
  // Negated as unsigned, because -n would overflow for the smallest long; -3 becomes 3.
  const unsigned long magnitude = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  return catalogue::kPluralTexts[lang][slot][catalogue::PluralForm(lang, magnitude)];
}

int NextLanguage(int language) { return IsLanguage(language + 1) ? language + 1 : 0; }

const char* LanguageCode(int language) { return catalogue::kLanguages[Known(language)].code; }
const char* LanguageMenuName(int language) {
  return catalogue::kLanguages[Known(language)].menuName;
}
const char* HelpPage(int language) { return catalogue::kLanguages[Known(language)].helpPage; }

int LanguageOfLocale(std::string_view entry) {
  const std::string_view code = entry.substr(0, entry.find_first_of("_-.@"));
  if (code.empty()) return -1;
  for (int l = 0; l < kLanguageCount; ++l)
    if (code == catalogue::kLanguages[l].code) return l;
  // Own codes are tried across the whole table first, so a language with its own row wins over one
  // that only lists the code in alsoFor.
  for (int l = 0; l < kLanguageCount; ++l) {
    std::string_view also = catalogue::kLanguages[l].alsoFor;
    while (!also.empty()) {
      const size_t blank = also.find(' ');
      if (also.substr(0, blank) == code) return l;
      also = blank == std::string_view::npos ? std::string_view() : also.substr(blank + 1);
    }
  }
  return -1;
}

void DropCutCharacter(char* text) {
  const size_t n = std::strlen(text);
  size_t start = n;
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return;
  const auto lead = static_cast<unsigned char>(text[start - 1]);
  // The lead byte tells the character's length: "9" and two of the three bytes of a suit sign need
  // 3, have 2, and are cut back to "9".
  const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (n - (start - 1) < need) text[start - 1] = 0;
}

void FillText(const char* text, const Filling* fillings, size_t count, char* out, size_t size) {
  if (size == 0) return;
  size_t at = 0;
  auto put = [&](const char* from, size_t n) {
    for (size_t k = 0; k < n && at + 1 < size; ++k) out[at++] = from[k];
  };
  // Values are not scanned again, so braces inside them stay; a name without a filling is copied
  // as it stands, braces included.
  for (const char* p = text; *p;) {
    const char* close = *p == '{' ? std::strchr(p, '}') : nullptr;
    const Filling* hit = nullptr;
    for (size_t f = 0; close && f < count && !hit; ++f) {
      const size_t n = std::strlen(fillings[f].name);
      if (size_t(close - p - 1) == n && std::strncmp(p + 1, fillings[f].name, n) == 0)
        hit = &fillings[f];
    }
    if (hit) {
      put(hit->value, std::strlen(hit->value));
      p = close + 1;
    } else {
      put(p++, 1);
    }
  }
  out[at] = '\0';
  // A full buffer may also be an exact fit; a complete last character is then left alone.
  if (at + 1 >= size) DropCutCharacter(out);
}

}  // namespace tarvik
