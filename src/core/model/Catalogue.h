#pragma once
#include <cstddef>
#include <string_view>

#include "model/TextIds.h"

namespace tarvik {

// The texts of every language, compiled in from the catalogues in po/ (tools/catalogue):
// nothing is read at start and nothing can fail. A text a catalogue lacks reads as the
// English one; a language number outside the table reads English too.

bool IsLanguage(int language);
const char* Text(int language, TextId id);
// A text with plural forms, in the form the language uses for n.
const char* PluralText(int language, TextId id, long n);
// The next language after this one, for F9 (the last goes back to the first).
int NextLanguage(int language);

// The languages table (po/languages), by the stored number.
const char* LanguageCode(int language);      // "ru"
const char* LanguageMenuName(int language);  // the Language menu's item, in its own tongue
const char* HelpPage(int language);          // "velmora_rus.hlp"
// The language one entry of the desktop's names ("uk_UA.UTF-8", "be", "en-GB"); -1 for none.
int LanguageOfLocale(std::string_view entry);

// Writes text into out with each "{name}" replaced by its value; cut at size, always ended.
struct Filling {
  const char* name;
  const char* value;
};
void FillText(const char* text, const Filling* fillings, size_t count, char* out, size_t size);
// A text cut at a fixed length may end inside a character: that part goes.
void DropCutCharacter(char* text);

}  // namespace tarvik
