// The game's fixed texts in Russian and English. Blanks inside the texts are
// deliberate: they align numbers and spread letters on wide windows.
#include "model/Texts.h"

namespace tarvik {

namespace {

// Titles by [kind + 6 * language][variant]; "" where the pair is not offered.
const char* const kTitles[12][10] = {
    {"Простой тарвик", "Подкидной тарвик", "Переводной тарвик", "", "", "", "", "", "", ""},
    {"Наваленный тарвик - простой", "Наваленный тарвик - подкидной",
     "Наваленный тарвик - переводной", "", "", "", "", "", "", ""},
    {"Оборотный тарвик - простой", "Оборотный тарвик - подкидной", "Оборотный тарвик - переводной",
     "", "", "", "", "", "", ""},
    {"Японский тарвик - простой", "Японский тарвик - подкидной", "Японский тарвик - переводной", "",
     "", "", "", "", "", ""},
    {"", "", "", "Чешский тарвик - простой", "Чешский тарвик - 1 вариант",
     "Чешский тарвик - 2 вариант", "Чешский тарвик - 3 вариант",
     "Чешский тарвик - английский вариант", "Чешский тарвик - фараон", "Чешский тарвик - пентагон"},
    {"", "Дорожный тарвик - подкидной", "Дорожный тарвик - переводной", "", "", "", "", "", "", ""},
    {"Simple tarvik", "Throw up tarvik", "Transfer tarvik", "", "", "", "", "", "", ""},
    {"Piled tarvik - simple", "Piled tarvik - throw up", "Piled tarvik - transfer", "", "", "", "",
     "", "", ""},
    {"Reverse tarvik - simple", "Reverse tarvik - throw up", "Reverse tarvik - transfer", "", "",
     "", "", "", "", ""},
    {"Japan tarvik - simple", "Japan tarvik - throw up", "Japan tarvik - transfer", "", "", "", "",
     "", "", ""},
    {"", "", "", "Czech tarvik - simple", "Czech tarvik - 1 version", "Czech tarvik - 2 version",
     "Czech tarvik - 3 version", "Czech tarvik - english version", "Czech tarvik - pharaoh",
     "Czech tarvik - pentagon"},
    {"", "Road tarvik - throw up", "Road tarvik - transfer", "", "", "", "", "", "", ""},
};

// Prompt labels by [language][code]: plain below 1000 pixels of width, letter-spaced above.
const char* const kPlainPrompts[2][13] = {
    {
        "Ваш ход !",
        "Отбивайтесь !",
        "Беру !",
        "Подбрасывайте, если есть !",
        "Беру, давайте еще !",
        "Первый отбой 5 карт !",
        "Больше карт нет !",
        "Отбой !",
        "Берите !",
        "Угадайте с 5 попыток одну из карт, которой мухлевал катала !",
        "Угадайте с 3 попыток одну из карт, которой мухлевал катала !",
        "Закажите масть или пропустите !",
        "Закажите масть или ходите !",
    },
    {
        "Your move !",
        "Defend oneself !",
        "Take !",
        "Throw up, if there is !",
        "Take !",
        "First retreat is 5 cards !",
        "No cards !",
        "Retreat !",
        "Take !",
        "Guess from 5 attempts one of cards which has deceived sharper !",
        "Guess from 3 attempts one of cards which has deceived sharper !",
        "Choice suit or pass !",
        "Choice suit or move !",
    },
};
const char* const kSpacedPrompts[2][13] = {
    {
        "В а ш   х о д !",
        "О т б и в а й т е с ь !",
        "Б е р у !",
        "П о д б р а с ы в а й т е,   е с л и   е с т ь !",
        "Б е р у,   д а в а й т е   е щ е !",
        "П е р в ы й   о т б о й  5  к а р т !",
        "Б о л ь ш е   к а р т   н е т !",
        "О т б о й !",
        "Б е р и т е !",
        "У г а д а й т е   с   5   п о п ы т о к   о д н у   и з   к а р т,   к о т о р о й   м у "
        "х л е в а л   к а т а л а !",
        "У г а д а й т е   с   3   п о п ы т о к   о д н у   и з   к а р т,   к о т о р о й   м у "
        "х л е в а л   к а т а л а !",
        "З а к а ж и т е   м а с т ь   и л и   п р о п у с т и т е !",
        "З а к а ж и т е   м а с т ь   и л и   х о д и т е !",
    },
    {
        "Y o u r   m o v e !",
        "D e f e n d   o n e s e l f !",
        "T a k e !",
        "T h r o w   u p,   i f   t h e r e   i s !",
        "T a k e !",
        "F i r s t   r e t r e a t   i s  5  c a r d s !",
        "N o   c a r d s !",
        "R e t r e a t !",
        "T a k e !",
        "G u e s s   f r o m   5   a t t e m p t s   o n e   o f   c a r d s   w h i c h   h a s   "
        "d e c e i v e d   s h a r p e r !",
        "G u e s s   f r o m   3   a t t e m p t s   o n e   o f   c a r d s   w h i c h   h a s   "
        "d e c e i v e d   s h a r p e r !",
        "C h o i c e   s u i t   o r   p a s s !",
        "C h o i c e   s u i t   o r   m o v e !",
    },
};
const char* const kButtons[2][6] = {
    {"Ход", "Беру", "Отбой", "Взять карту", "Пропустить", ""},
    {"Move", "Take", "Retreat", "Take card", "Pass", ""},
};

const char* const kPointsLabel[2] = {"Игра ведется до 100 очков", "Game until 100 points"};
const char* const kCompLabel[2] = {"Компьютер :    ", "Computer :    "};
const char* const kPlayLabel[2] = {"Игрок :             ", "Player :         "};
const char* const kTrumpLabel[2] = {"Заказать масть", "    Choice suit"};

const char* const kResults[2][3] = {
    {"   Вы выиграли !", "  Вы проиграли !", "         Ничья !"},
    {"  You are victory !", "          Loss !", "      Nobody's !"},
};

const char* const kRoadTransfer[2] = {"Данный вид игры находится в разработке!",
                                      "The given kind of game is in development!"};

// The six kind menus: title, then the items in menu order with the variant each passes on.
struct KindMenu {
  const char* title[2];
  int count;
  const char* items[2][7];
  int variants[7];
};

const KindMenu kKindMenus[6] = {
    {{" Простой ", " Simple "},
     3,
     {{"Простой", "Подкидной", "Переводной"}, {"Simple ", "Throw up", "Transfer"}},
     {0, 1, 2}},
    {{" Наваленный ", " Piled "},
     3,
     {{"Простой", "Подкидной", "Переводной"}, {"Simple", "Throw up", "Transfer"}},
     {0, 1, 2}},
    {{" Оборотный ", " Reverse "},
     3,
     {{"Простой", "Подкидной", "Переводной"}, {"Simple", "Throw up", "Transfer"}},
     {0, 1, 2}},
    {{" Японский ", " Japan "},
     3,
     {{"Простой", "Подкидной", "Переводной"}, {"Simple", "Throw up", "Transfer"}},
     {0, 1, 2}},
    {{" Чешский ", " Czech "},
     7,
     {{"Простой", "1 вариант", "2 вариант", "3 вариант", "Английский", "Фараон", "Пентагон"},
      {"Simple", "1 version", "2 version", "3 version", "English", "Pharaoh", "Pentagon"}},
     {3, 4, 5, 6, 7, 8, 9}},
    {{" Дорожный ", " Road "}, 2, {{"Подкидной", "Переводной"}, {"Throw up", "Transfer"}}, {1, 2}},
};

bool Lang(int language) { return language == 0 || language == 1; }
bool In(int v, int n) { return v >= 0 && v < n; }

}  // namespace

const char* GameTitle(int vidGame, int formGame, int language) {
  if (!Lang(language) || !In(vidGame, 6) || !In(formGame, 10)) return "";
  return kTitles[vidGame + 6 * language][formGame];
}

const char* GameName(int language) { return language == 1 ? "Tarvik" : "Тарвик"; }

const char* PromptText(int language, int code, bool letterSpaced) {
  if (!Lang(language) || !In(code, 13)) return "";
  return letterSpaced ? kSpacedPrompts[language][code] : kPlainPrompts[language][code];
}

const char* ButtonCaption(int language, int code) {
  if (!Lang(language) || !In(code, 6)) return "";
  return kButtons[language][code];
}

const char* PointsLabelText(int language) { return Lang(language) ? kPointsLabel[language] : ""; }
const char* CompLabelPrefix(int language) { return Lang(language) ? kCompLabel[language] : ""; }
const char* PlayLabelPrefix(int language) { return Lang(language) ? kPlayLabel[language] : ""; }
const char* TrumpLabelText(int language) { return Lang(language) ? kTrumpLabel[language] : ""; }

const char* RoadTransferMessage(int language) {
  return Lang(language) ? kRoadTransfer[language] : "";
}

const char* ResultMessage(int language, int result) {
  if (!Lang(language) || !In(result, 3)) return "";
  return kResults[language][result];
}

const char* KindMenuTitle(int language, int kind) {
  if (!Lang(language) || !In(kind, 6)) return "";
  return kKindMenus[kind].title[language];
}

int KindMenuItemCount(int kind) { return In(kind, 6) ? kKindMenus[kind].count : 0; }

const char* KindMenuItemText(int language, int kind, int item) {
  if (!Lang(language) || item < 0 || item >= KindMenuItemCount(kind)) return "";
  return kKindMenus[kind].items[language][item];
}

int KindMenuItemVariant(int kind, int item) {
  if (item < 0 || item >= KindMenuItemCount(kind)) return -1;
  return kKindMenus[kind].variants[item];
}

int CheckedKindItem(int vidGame, int formGame) {
  if (In(vidGame, 4)) return In(formGame, 3) ? formGame : -1;
  if (vidGame == 4) {
    if (In(formGame, 4)) return 0;
    return In(formGame, 10) ? formGame - 3 : -1;
  }
  if (vidGame == 5) {
    if (formGame == 0 || formGame == 1) return 0;
    return formGame == 2 ? 1 : -1;
  }
  return -1;
}

}  // namespace tarvik
