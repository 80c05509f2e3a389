/*
 * Pins the text tables of the game: titles, prompts, captions, messages, statistics lines and the
 * kind menus. The tests mostly work in two ways: loops walk whole index ranges to check rules such
 * as non-empty text, and single expectations fix the exact wording and the empty answer just
 * outside a table. The small helpers turn plain numbers into enum values, so loops and bad values
 * can be written as integers. In the expected strings language 0 is Russian, 1 English and 2
 * Ukrainian. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Catalogue.h"
#include "model/Texts.h"

namespace tarvik {
namespace {

// The tables are read with stored numbers, in range or not.
const char* Title(int kind, int variant, int language) {
  return GameTitle(static_cast<Kind>(kind), static_cast<Variant>(variant), language);
}
// Gives the index of the menu item that carries the check mark, or -1 when the pair has none.
int Checked(int kind, int variant) {
  return CheckedKindItem(static_cast<Kind>(kind), static_cast<Variant>(variant));
}
const char* Message(int language, int result) {
  return ResultMessage(language, static_cast<Result>(result));
}

// Takes the string by value, so the caller's copy keeps its blanks. Erasing single bytes is sound
// for the Cyrillic texts too, because a blank's byte never occurs inside a longer UTF-8 character.
std::string WithoutBlanks(std::string s) {
  std::erase(s, ' ');
  return s;
}

TEST(Texts, TitlesExistExactlyForTheOfferedPairs) {
  // The first and last offered variant of each kind, both inclusive. Kind 4 offers 3 to 9, so its
  // variant 2 must have an empty title and its variant 3 a real one.
  const int variantsFrom[6] = {0, 0, 0, 0, 3, 1};
  const int variantsTo[6] = {2, 2, 2, 2, 9, 2};
  for (int language = 0; language < kLanguageCount; ++language)
    for (int kind = 0; kind < 6; ++kind)
      for (int variant = 0; variant < 10; ++variant) {
        const bool offered = variant >= variantsFrom[kind] && variant <= variantsTo[kind];
        // Checks both directions at once: an offered pair without a title fails, and so does a
        // title for a pair that is not offered.
        EXPECT_EQ(*Title(kind, variant, language) != '\0', offered)
            << kind << "/" << variant << "/" << language;
      }
  EXPECT_STREQ(Title(5, 1, 1), "Road tarvik - throw-in");
  EXPECT_STREQ(Title(0, 1, 1), "Throw-in tarvik");
  EXPECT_STREQ(Title(4, 7, 0), "Чешский тарвик - английский вариант");
  EXPECT_STREQ(Title(3, 2, 1), "Japanese tarvik - transfer");
  EXPECT_STREQ(Title(4, 4, 1), "Czech tarvik - version 1");
  EXPECT_STREQ(Title(4, 7, 1), "Czech tarvik - English version");
  // Values from a damaged store or save file never reach outside the table.
  EXPECT_STREQ(Title(6, 0, 0), "");
  EXPECT_STREQ(Title(0, -1, 0), "");
  EXPECT_STREQ(Title(0, 0, 2), "Простий тарвік");
  EXPECT_STREQ(Title(4, 7, 2), "Чеський тарвік - англійський варіант");
  EXPECT_STREQ(Title(0, 0, kLanguageCount), "");
  EXPECT_STREQ(Title(-1, 0, 1), "");
}

TEST(Texts, LetterSpacedPromptsSpellThePlainOnes) {
  for (int language = 0; language < kLanguageCount; ++language)
    for (int code = 0; code < 13; ++code) {
      const std::string plain = PromptText(language, code, false);
      const std::string spaced = PromptText(language, code, true);
      EXPECT_FALSE(plain.empty());
      // Only the spelling has to agree: "Your move!" and "Y o u r   m o v e !" both shrink to
      // "Yourmove!".
      EXPECT_EQ(WithoutBlanks(plain), WithoutBlanks(spaced)) << language << "/" << code;
      // A gap between spaced words is three blanks at most, so four in a row mean a stray one.
      EXPECT_EQ(spaced.find("    "), std::string::npos) << spaced;
    }
}

TEST(Texts, PromptsAreExact) {
  struct Case {
    int language, code;
    bool spaced;
    const char* text;
  };
  // These rows pin the blanks that the comparison above ignores, such as the two on each side of
  // the 5 in code 5, where code 9 has three.
  const Case cases[] = {
      {1, 0, false, "Your move!"},
      {1, 0, true, "Y o u r   m o v e !"},
      {0, 0, false, "Ваш ход!"},
      {0, 0, true, "В а ш   х о д !"},
      {0, 1, false, "Отбивайтесь!"},
      {1, 1, false, "Defend!"},
      {1, 2, false, "I take!"},
      {1, 4, false, "I take, give me more!"},
      {1, 8, false, "Take the cards!"},
      {0, 2, false, "Беру!"},
      {0, 4, false, "Беру, давайте ещё!"},
      {0, 8, false, "Берите!"},
      {0, 5, true, "П е р в ы й   о т б о й  5  к а р т !"},
      {1, 5, true, "F i r s t   b o u t:  5  c a r d s   a t   m o s t !"},
      {1, 9, true,
       "F i n d   o n e   o f   t h e   s h a r p e r ' s   c h e a t   c a r d s   i n   5   t r "
       "i e s !"},
      {1, 10, false, "Find one of the sharper's cheat cards in 3 tries!"},
      {0, 10, false, "Угадайте с 3 попыток одну из карт, которой мухлевал катала!"},
      {0, 3, true, "П о д б р а с ы в а й т е,   е с л и   е с т ь !"},
      {1, 11, false, "Call a suit or pass!"},
      {1, 12, true, "C a l l   a   s u i t   o r   p l a y !"},
      {0, 12, false, "Закажите масть или ходите!"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(PromptText(c.language, c.code, c.spaced), c.text) << c.language << "/" << c.code;
  // Codes run from 0 to 12. Just outside them the answer must be an empty string, not null, which
  // EXPECT_STREQ tells apart.
  EXPECT_STREQ(PromptText(0, 13, false), "");
  EXPECT_STREQ(PromptText(1, -1, true), "");
  // The plain lines in both languages: no blank before "!", none at either end.
  for (int language : {0, 1})
    for (int code = 0; code < 13; ++code) {
      // front() and back() need a non-empty text; the letter-spacing test checks that for these
      // same codes.
      const std::string text = PromptText(language, code, false);
      EXPECT_EQ(text.find(" !"), std::string::npos) << text;
      EXPECT_TRUE(text.front() != ' ' && text.back() != ' ') << text;
    }
}

TEST(Texts, ButtonCaptions) {
  // The index is the button code. Code 5 has an empty caption, the same answer as code 6 past the
  // end.
  const char* ru[] = {"Ход", "Беру", "Отбой", "Взять карту", "Пропустить", ""};
  const char* en[] = {"Move", "Take", "Done", "Draw card", "Pass", ""};
  for (int code = 0; code < 6; ++code) {
    EXPECT_STREQ(ButtonCaption(0, code), ru[code]);
    EXPECT_STREQ(ButtonCaption(1, code), en[code]);
  }
  EXPECT_STREQ(ButtonCaption(1, 6), "");
}

TEST(Texts, PanelsAndMessagesAreExact) {
  EXPECT_STREQ(PointsLabelText(0), "Игра ведётся до 100 очков");
  EXPECT_STREQ(PointsLabelText(1), "Game to 100 points");
  // The prefix carries its own padding, so the number is appended directly; a changed count of
  // blanks fails here.
  EXPECT_EQ(std::string(CompLabelPrefix(0)) + "12", "Компьютер:     12");
  EXPECT_EQ(std::string(CompLabelPrefix(1)) + "12", "Computer:    12");
  EXPECT_EQ(std::string(PlayLabelPrefix(0)), "Игрок:" + std::string(14, ' '));
  EXPECT_EQ(std::string(PlayLabelPrefix(1)), "Player:" + std::string(10, ' '));
  EXPECT_STREQ(TrumpLabelText(0), "Заказать масть");
  EXPECT_STREQ(TrumpLabelText(1), "Call a suit");

  EXPECT_STREQ(Message(0, 0), "Вы выиграли!");
  EXPECT_STREQ(Message(0, 1), "Вы проиграли!");
  EXPECT_STREQ(Message(0, 2), "Ничья!");
  EXPECT_STREQ(Message(1, 0), "You won!");
  EXPECT_STREQ(Message(1, 1), "You lost!");
  EXPECT_STREQ(Message(1, 2), "It's a draw!");
  EXPECT_STREQ(Message(1, 3), "");
  EXPECT_STREQ(GameName(0), "Тарвик");
  EXPECT_STREQ(GameName(1), "Tarvik");
  EXPECT_STREQ(RoadTransferMessage(0), "Данный вид игры находится в разработке!");
  EXPECT_STREQ(RoadTransferMessage(1), "This kind of game is still being developed!");
}

// Every text of the statistics window in both languages, with the same
// places for the numbers and names the window puts in.
TEST(Texts, StatisticsWindowTextsExistInBothLanguagesWithTheSamePlaces) {
  // Collects the numbers of the markers %1 to %4 present in a text, in rising order. "%2 of %1"
  // gives "12", as "%1 of %2" does, so a translation may reorder or repeat its places but not drop
  // or add one.
  auto places = [](const std::string& text) {
    std::string found;
    for (char n = '1'; n <= '4'; ++n)
      if (text.find(std::string("%") + n) != std::string::npos) found += n;
    return found;
  };
  for (int i = 0; i < kStatisticsSayCount; ++i) {
    const std::string en = StatisticsWindowText(English, static_cast<StatisticsSay>(i));
    for (int language = 0; language < kLanguageCount; ++language) {
      const std::string text = StatisticsWindowText(language, static_cast<StatisticsSay>(i));
      EXPECT_FALSE(text.empty()) << "text " << i;
      EXPECT_EQ(places(text), places(en)) << text << " / " << en;
    }
  }
  EXPECT_STREQ(StatisticsWindowText(0, StatisticsSay::StreakLost), "поражений: %1");
  EXPECT_STREQ(StatisticsWindowText(1, StatisticsSay::Close), "&Close");
  EXPECT_STREQ(StatisticsWindowText(2, StatisticsSay::StreakLost), "поразок: %1");
  // One index is wrong at a time, so each bound is tested on its own.
  EXPECT_STREQ(StatisticsWindowText(kLanguageCount, StatisticsSay::Title), "");
  EXPECT_STREQ(StatisticsWindowText(0, static_cast<StatisticsSay>(kStatisticsSayCount)), "");
}

TEST(Texts, KindMenus) {
  const int counts[6] = {3, 3, 3, 3, 7, 2};
  for (int kind = 0; kind < 6; ++kind) {
    // Stops the test at a wrong count, since the loop below relies on it.
    ASSERT_EQ(KindMenuItemCount(kind), counts[kind]);
    for (int item = 0; item < counts[kind]; ++item) {
      const int variant = KindMenuItemVariant(kind, item);
      // Every item leads to a titled game, and its own check mark goes back to it.
      EXPECT_NE(*Title(kind, variant, 0), '\0') << kind << "/" << item;
      // In kind 4, item 2 is variant 5, and variant 5 checks item 2 again. A variant shared by two
      // items would fail for one of them.
      EXPECT_EQ(Checked(kind, variant), item);
      EXPECT_NE(*KindMenuItemText(0, kind, item), '\0');
      EXPECT_NE(*KindMenuItemText(1, kind, item), '\0');
    }
    EXPECT_EQ(KindMenuItemVariant(kind, counts[kind]), -1);
  }
  EXPECT_STREQ(KindMenuTitle(1, 4), "&Czech");
  EXPECT_STREQ(KindMenuTitle(0, 5), "&Дорожный");
  EXPECT_STREQ(KindMenuItemText(1, 0, 0), "&Simple");
  EXPECT_STREQ(KindMenuItemText(1, 1, 1), "&Throw-in");
  EXPECT_STREQ(KindMenuItemText(1, 4, 2), "Version &2");
  EXPECT_STREQ(KindMenuItemText(0, 4, 4), "&Английский");
  EXPECT_EQ(Checked(4, 5), 2);
  EXPECT_EQ(Checked(4, 0), 0);  // plain variants in the Czech kind check "Simple"
  // Variant 0 has no title in this kind, yet it checks item 0, just as variant 1 does.
  EXPECT_EQ(Checked(5, 0), 0);
  EXPECT_EQ(Checked(5, 2), 1);
  // A variant above the kind's range checks nothing, unlike the low ones just above.
  EXPECT_EQ(Checked(0, 3), -1);
  EXPECT_EQ(Checked(6, 0), -1);
  EXPECT_EQ(Checked(5, 3), -1);
}

}  // namespace
}  // namespace tarvik
