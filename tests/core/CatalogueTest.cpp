// The compiled catalogues: every text in every language, the plural rules, the
// desktop's languages and the filling of named parts.
#include <gtest/gtest.h>

#include <string>

#include "model/Catalogue.h"

namespace tarvik {
namespace {

int Language(const char* code) { return LanguageOfLocale(code); }

TEST(Catalogue, EveryLanguageHasEveryTextAndAnUnknownNumberReadsEnglish) {
  for (int language = 0; language < kLanguageCount; ++language)
    for (int i = 0; i < kTextCount; ++i) {
      const char* text = Text(language, static_cast<TextId>(i));
      ASSERT_NE(text, nullptr);
      EXPECT_NE(*text, '\0') << LanguageCode(language) << " " << i;
    }
  for (const int stray : {-1, kLanguageCount, 1000})
    EXPECT_STREQ(Text(stray, TextId::Prompt_YourMove),
                 Text(kEnglishLanguage, TextId::Prompt_YourMove));
  EXPECT_STREQ(Text(kEnglishLanguage, TextId::Prompt_YourMove), "Your move!");
  EXPECT_STREQ(Text(0, static_cast<TextId>(kTextCount)), "");
}

TEST(Catalogue, PluralFormsFollowEachLanguagesRule) {
  struct Case {
    const char* language;
    long n;
    const char* text;
  };
  const Case cases[] = {
      {"en", 1, " in %d bout"},  {"en", 0, " in %d bouts"},  {"en", 2, " in %d bouts"},
      {"ru", 1, " за %d кон"},   {"ru", 21, " за %d кон"},   {"ru", 11, " за %d конов"},
      {"ru", 3, " за %d кона"},  {"ru", 22, " за %d кона"},  {"ru", 12, " за %d конов"},
      {"ru", 5, " за %d конов"}, {"ru", 111, " за %d конов"}, {"ru", 0, " за %d конов"},
      {"uk", 1, " за %d кон"},   {"uk", 31, " за %d кон"},   {"uk", 4, " за %d кони"},
      {"uk", 14, " за %d конів"}, {"uk", 25, " за %d конів"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(PluralText(Language(c.language), TextId::Review_SummaryBouts, c.n), c.text)
        << c.language << " " << c.n;
  // A text without plural forms reads the same for any number.
  EXPECT_STREQ(PluralText(0, TextId::Prompt_YourMove, 5), Text(0, TextId::Prompt_YourMove));
}

TEST(Catalogue, TheDesktopsLanguageNamesARow) {
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "ru"}, {"be_BY", "ru"}, {"kk", "ru"}, {"en-GB", "en"}, {"en", "en"},
      {"uk_UA.UTF-8", "uk"}, {"uk", "uk"},
  };
  for (const auto& [locale, code] : cases)
    EXPECT_STREQ(LanguageCode(LanguageOfLocale(locale)), code) << locale;
  // "qaa" to "qtz": codes kept for local use, never a language the table gains.
  for (const char* none : {"qaa_ZZ.UTF-8", "", "C", "rux"})
    EXPECT_EQ(LanguageOfLocale(none), -1) << none;
}

TEST(Catalogue, FillingPutsInTheNamedPartsAndCutsAtACharacter) {
  const Filling parts[2] = {{"rank", "дама"}, {"suit", "пик"}};
  char out[64];
  FillText("{rank} {suit} {other}", parts, 2, out, sizeof out);
  EXPECT_STREQ(out, "дама пик {other}");
  FillText("{suit}{", parts, 2, out, sizeof out);
  EXPECT_STREQ(out, "пик{");
  // Ten bytes hold "дама" and one byte of "п": the half letter goes; eleven hold both.
  char cut[11];
  FillText("{rank}{suit}", parts, 2, cut, 10);
  EXPECT_STREQ(cut, "дама");
  FillText("{rank}{suit}", parts, 2, cut, 11);
  EXPECT_STREQ(cut, "дамап");
}

}  // namespace
}  // namespace tarvik
