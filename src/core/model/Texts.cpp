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
    {"Simple tarvik", "Throw-in tarvik", "Transfer tarvik", "", "", "", "", "", "", ""},
    {"Piled tarvik - simple", "Piled tarvik - throw-in", "Piled tarvik - transfer", "", "", "", "",
     "", "", ""},
    {"Reverse tarvik - simple", "Reverse tarvik - throw-in", "Reverse tarvik - transfer", "", "",
     "", "", "", "", ""},
    {"Japanese tarvik - simple", "Japanese tarvik - throw-in", "Japanese tarvik - transfer", "", "",
     "", "", "", "", ""},
    {"", "", "", "Czech tarvik - simple", "Czech tarvik - version 1", "Czech tarvik - version 2",
     "Czech tarvik - version 3", "Czech tarvik - English version", "Czech tarvik - pharaoh",
     "Czech tarvik - pentagon"},
    {"", "Road tarvik - throw-in", "Road tarvik - transfer", "", "", "", "", "", "", ""},
};

// Prompt labels by [language][code]: plain below 1000 pixels of width, letter-spaced above.
const char* const kPlainPrompts[2][13] = {
    {
        "Ваш ход!",
        "Отбивайтесь!",
        "Беру!",
        "Подбрасывайте, если есть!",
        "Беру, давайте ещё!",
        "Первый отбой 5 карт!",
        "Больше карт нет!",
        "Отбой!",
        "Берите!",
        "Угадайте с 5 попыток одну из карт, которой мухлевал катала!",
        "Угадайте с 3 попыток одну из карт, которой мухлевал катала!",
        "Закажите масть или пропустите!",
        "Закажите масть или ходите!",
    },
    {
        "Your move!",
        "Defend!",
        "I take!",
        "Throw in if you can!",
        "I take, give me more!",
        "First bout: 5 cards at most!",
        "No more cards!",
        "All beaten!",
        "Take the cards!",
        "Find one of the sharper's cheat cards in 5 tries!",
        "Find one of the sharper's cheat cards in 3 tries!",
        "Call a suit or pass!",
        "Call a suit or play!",
    },
};
const char* const kSpacedPrompts[2][13] = {
    {
        "В а ш   х о д !",
        "О т б и в а й т е с ь !",
        "Б е р у !",
        "П о д б р а с ы в а й т е,   е с л и   е с т ь !",
        "Б е р у,   д а в а й т е   е щ ё !",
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
        "D e f e n d !",
        "I   t a k e !",
        "T h r o w   i n   i f   y o u   c a n !",
        "I   t a k e,   g i v e   m e   m o r e !",
        "F i r s t   b o u t:  5  c a r d s   a t   m o s t !",
        "N o   m o r e   c a r d s !",
        "A l l   b e a t e n !",
        "T a k e   t h e   c a r d s !",
        "F i n d   o n e   o f   t h e   s h a r p e r ' s   c h e a t   c a r d s   i n   5   "
        "t r i e s !",
        "F i n d   o n e   o f   t h e   s h a r p e r ' s   c h e a t   c a r d s   i n   3   "
        "t r i e s !",
        "C a l l   a   s u i t   o r   p a s s !",
        "C a l l   a   s u i t   o r   p l a y !",
    },
};
const char* const kButtons[2][6] = {
    {"Ход", "Беру", "Отбой", "Взять карту", "Пропустить", ""},
    {"Move", "Take", "Done", "Draw card", "Pass", ""},
};

const char* const kPointsLabel[2] = {"Игра ведётся до 100 очков", "Game to 100 points"};
const char* const kCompLabel[2] = {"Компьютер:     ", "Computer:    "};
const char* const kPlayLabel[2] = {"Игрок:              ", "Player:          "};
const char* const kTrumpLabel[2] = {"Заказать масть", "Call a suit"};

const char* const kResults[2][3] = {
    {"Вы выиграли!", "Вы проиграли!", "Ничья!"},
    {"You won!", "You lost!", "It's a draw!"},
};

const char* const kRoadTransfer[2] = {"Данный вид игры находится в разработке!",
                                      "This kind of game is still being developed!"};

// The six kind menus: title, then the items in menu order with the variant each passes on.
struct KindMenu {
  const char* title[2];
  int count;
  const char* items[2][7];
  int variants[7];
};

// "&" marks each caption's keyboard letter: the titles differ from one another and from
// the game and help menus in both languages, and so do the items of one menu.
const KindMenu kKindMenus[6] = {
    {{"&Простой", "&Plain"},
     3,
     {{"&Простой", "По&дкидной", "Пере&водной"}, {"&Simple", "&Throw-in", "T&ransfer"}},
     {0, 1, 2}},
    {{"&Наваленный", "P&iled"},
     3,
     {{"&Простой", "По&дкидной", "Пере&водной"}, {"&Simple", "&Throw-in", "T&ransfer"}},
     {0, 1, 2}},
    {{"&Оборотный", "&Reverse"},
     3,
     {{"&Простой", "По&дкидной", "Пере&водной"}, {"&Simple", "&Throw-in", "T&ransfer"}},
     {0, 1, 2}},
    {{"&Японский", "&Japanese"},
     3,
     {{"&Простой", "По&дкидной", "Пере&водной"}, {"&Simple", "&Throw-in", "T&ransfer"}},
     {0, 1, 2}},
    {{"&Чешский", "&Czech"},
     7,
     {{"&Простой", "&1 вариант", "&2 вариант", "&3 вариант", "&Английский", "&Фараон", "Пе&нтагон"},
      {"&Simple", "Version &1", "Version &2", "Version &3", "&English", "&Pharaoh", "Pen&tagon"}},
     {3, 4, 5, 6, 7, 8, 9}},
    {{"&Дорожный", "R&oad"},
     2,
     {{"По&дкидной", "Пере&водной"}, {"&Throw-in", "T&ransfer"}},
     {1, 2}},
};

bool Lang(int language) { return language == Russian || language == English; }
bool In(int v, int n) { return v >= 0 && v < n; }

const char* const kGuessed[2] = {"Вы угадали, вам засчитывается победа!",
                                 "You guessed right: the game counts as your win!"};
const char* const kMissed[2] = {"Вы не угадали, поэтому вам засчитывается поражение!",
                                "You guessed wrong: the game counts as your loss!"};

}  // namespace

const char* GameTitle(Kind kind, Variant variant, int language) {
  const int k = Code(kind), v = Code(variant);
  if (!Lang(language) || !In(k, kKindCount) || !In(v, kVariantCount)) return "";
  return kTitles[k + kKindCount * language][v];
}

const char* GameName(int language) { return language == English ? "Tarvik" : "Тарвик"; }

const char* PromptText(int language, int code, bool letterSpaced) {
  if (!Lang(language) || !In(code, kPromptCount)) return "";
  return letterSpaced ? kSpacedPrompts[language][code] : kPlainPrompts[language][code];
}

const char* ButtonCaption(int language, int code) {
  if (!Lang(language) || !In(code, kButtonCount)) return "";
  return kButtons[language][code];
}

const char* PointsLabelText(int language) { return Lang(language) ? kPointsLabel[language] : ""; }
const char* CompLabelPrefix(int language) { return Lang(language) ? kCompLabel[language] : ""; }
const char* PlayLabelPrefix(int language) { return Lang(language) ? kPlayLabel[language] : ""; }
const char* TrumpLabelText(int language) { return Lang(language) ? kTrumpLabel[language] : ""; }

const char* RoadTransferMessage(int language) {
  return Lang(language) ? kRoadTransfer[language] : "";
}

const char* SettingsUnsavedMessage(int language) {
  return language == English
             ? "Cannot save the settings and statistics. Play goes on, but changes made from "
               "now on will not be kept."
             : "Не удаётся сохранить настройки и статистику. Игра продолжается, но изменения с "
               "этого момента не сохранятся.";
}

const char* HistoryUnsavedMessage(int language) {
  return language == English
             ? "Cannot add the game to the history of finished games. Play goes on; the "
               "statistics window says why."
             : "Не удается записать игру в историю сыгранных партий. Игра продолжается; "
               "причину покажет окно статистики.";
}

const char* ResultMessage(int language, Result result) {
  if (!Lang(language) || !In(Code(result), 3)) return "";
  return kResults[language][Code(result)];
}

const char* SaveOpenMessage(int language) {
  return language == English ? "Cannot open the file" : "Не удаётся открыть файл";
}
const char* SaveReadMessage(int language) {
  return language == English ? "Cannot read the file" : "Не удаётся прочесть данные из файла";
}
const char* SaveCreateMessage(int language) {
  return language == English ? "Cannot create the file to save the game"
                             : "Не удаётся создать файл для сохранения игры";
}
const char* SaveTakenOverMessage(int language) {
  return language == English
             ? "The saved game found in the folder the game was started from ({from}) has been "
               "copied to {to}. From now on the game keeps it there."
             : "Сохранённая игра из папки, откуда запущена игра ({from}), скопирована в папку "
               "{to}. Теперь игра хранит её там.";
}
const char* SaveTakeoverFailedMessage(int language) {
  return language == English
             ? "The saved game in {from} could not be copied to {to}: it stays where it is."
             : "Не удаётся скопировать сохранённую игру из папки {from} в папку {to}: она "
               "остаётся на прежнем месте.";
}
const char* SaveFolderFailedMessage(int language) {
  return language == English
             ? "Cannot create the folder for the saved game, {to} ({reason}). Play goes on and "
               "moves can be undone, but no game can be saved in this session."
             : "Не удаётся создать папку для сохранения игры {to} ({reason}). Игра продолжается "
               "и ходы можно отменять, но сохранить игру в этом сеансе нельзя.";
}

const char* SaveFolderReadOnlyMessage(int language) {
  return language == English
             ? "Games cannot be saved in this session: the folder for the saved game, {to}, "
               "takes no changes ({reason}). Play goes on, moves can be undone and the saved "
               "game there can be restored."
             : "Сохранять игру в этом сеансе нельзя: в папку для сохранения игры {to} нельзя "
               "записать ({reason}). Игра продолжается, ходы можно отменять, а сохранённую там "
               "игру — восстановить.";
}
const char* SaveFolderUnsetMessage(int language) {
  return language == English
             ? "Games cannot be saved in this session: no folder is named for them ({reason}). "
               "Play goes on and moves can be undone."
             : "Сохранять игру в этом сеансе нельзя: для неё не указана папка ({reason}). Игра "
               "продолжается и ходы можно отменять.";
}

const char* FileProblemText(int language, FileProblem problem) {
  constexpr const char* kProblems[2][10] = {
      {"", "нет прав на запись", "диск доступен только для чтения", "на диске нет места",
       "файл достиг предельного размера, который допускает система",
       "на месте папки лежит файл", "папки нет", "ни XDG_DATA_HOME, ни HOME не указывают папку",
       "слишком длинное имя", "ошибка системы"},
      {"", "there is no permission to write", "the disk is read-only", "the disk is full",
       "the file has reached the largest size the system allows",
       "a file stands where a folder should be", "the folder does not exist",
       "neither XDG_DATA_HOME nor HOME names a folder", "the name is too long", "a system error"},
  };
  const int i = static_cast<int>(problem);
  return Lang(language) && In(i, 10) ? kProblems[language][i] : "";
}

const char* CheckGuessedMessage(int language) { return Lang(language) ? kGuessed[language] : ""; }
const char* CheckMissedMessage(int language) { return Lang(language) ? kMissed[language] : ""; }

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

int CheckedKindItem(Kind kind, Variant variant) {
  const int v = Code(variant);
  const int first = Code(Variant::CzechSimple);
  if (kind == Czech) {
    if (In(v, first + 1)) return 0;
    return In(v, kVariantCount) ? v - first : -1;
  }
  if (kind == Road) {
    if (variant == Variant::Simple || variant == Variant::ThrowUp) return 0;
    return variant == Variant::Transfer ? 1 : -1;
  }
  if (In(Code(kind), kKindCount)) return In(v, first) ? v : -1;
  return -1;
}

// --- The statistics window

namespace {

constexpr const char* kStatisticsTexts[2][kStatisticsSayCount] = {
    {"Статистика", "Все виды",
     "Игры", "Выигрыши", "Проигрыши", "Ничьи", "Выигрыши, %", "Серия сейчас",
     "Лучшая серия побед", "Худшая серия поражений",
     "побед: %1", "поражений: %1", "ничьих: %1",
     "Чешский тарвик, партии до 100 очков: выиграно %1, проиграно %2.",
     "Последняя партия (%1): вы %2, компьютер %3 — %4.", "выиграна", "проиграна",
     "Идущая партия: вы %1, компьютер %2.",
     "Последние %1 результатов каждого вида (вверх — победа, вниз — поражение, точка — ничья)",
     "ещё нет результатов", "История сыгранных игр (двойной щелчок или Enter — разбор игры)",
     "Дата и время", "Игра", "Соперник", "Результат", "Коны", "Подмены", "Очки",
     "Победа", "Поражение", "Ничья", "Победа (катала пойман)", "Поражение (проверка не удалась)",
     ", партия выиграна", ", партия проиграна",
     "— статистика обнулена —", "Сыгранных игр пока нет.",
     "Повреждённых мест в файле истории пропущено: %1 (%2).",
     "Файл истории %1 — не обычный файл; он не читается и не пишется.",
     "Файл истории %1 слишком велик; он не читается и не пишется.",
     "Файл истории %1 не удаётся прочесть.", "&Разбор игры", "&Закрыть",
     "Не все игры этого сеанса записаны в файл истории %1: %2."},
    {"Statistics", "All kinds",
     "Games", "Won", "Lost", "Drawn", "Win %", "Current streak", "Longest winning streak",
     "Longest losing streak",
     "won %1", "lost %1", "drawn %1",
     "Czech tarvik, matches to 100 points: %1 won, %2 lost.",
     "Last match (%1): you %2, the computer %3 — %4.", "won", "lost",
     "Match in play: you %1, the computer %2.",
     "The last %1 results of each kind (up a win, down a loss, a dot a draw)", "no results yet",
     "Finished games (double-click or Enter shows the review)",
     "Date and time", "Game", "Opponent", "Result", "Bouts", "Swaps", "Points",
     "Won", "Lost", "Draw", "Won (the sharper caught)", "Lost (the check missed)", ", match won",
     ", match lost",
     "— statistics cleared —", "No game has been finished yet.",
     "Damaged parts of the history file skipped: %1 (%2).",
     "The history file %1 is not a regular file; it is neither read nor written.",
     "The history file %1 is too large; it is neither read nor written.",
     "The history file %1 cannot be read.", "&Review", "&Close",
     "Not every game of this session could be added to the history file %1: %2."},
};

}  // namespace

const char* StatisticsWindowText(int language, StatisticsSay say) {
  const int i = static_cast<int>(say);
  return Lang(language) && In(i, kStatisticsSayCount) ? kStatisticsTexts[language][i] : "";
}

// --- The hint on the search

namespace {

constexpr const char* kHintSentences[2][10] = {
    {"Подсказка: ходите %s", "Подсказка: подкиньте %s", "Подсказка: кройте %s",
     "Подсказка: кройте %s (Up или правой кнопкой, не перевод)", "Подсказка: переведите %s",
     "Подсказка: кладите %s", "Подсказка: закажите %s", "Подсказка: нажмите «%s»",
     " — выигрыш примерно в %d из 10.", " — сдача ваша примерно в %d из 10."},
    {"Hint: lead %s", "Hint: throw in %s", "Hint: cover with %s",
     "Hint: cover with %s (Up or right click, not a transfer)", "Hint: transfer with %s",
     "Hint: play %s", "Hint: call %s", "Hint: press “%s”", " — wins about %d in 10.",
     " — wins the deal about %d in 10."},
};

}  // namespace

const char* HintSentence(int language, HintSay say) {
  const int i = static_cast<int>(say);
  return Lang(language) && In(i, 10) ? kHintSentences[language][i] : "";
}

}  // namespace tarvik
