// The game's fixed texts by code, taken from the catalogues (po/). Blanks inside the
// texts are deliberate: they align numbers and spread letters on wide windows.
#include "model/Texts.h"

#include "model/Catalogue.h"

namespace tarvik {

namespace {

using T = TextId;

// Titles by [kind][variant]; Blank where the pair is not offered.
constexpr T kBlank = static_cast<T>(kTextCount);
// The row is Code(kind) and the column Code(variant). Columns 0 to 2 serve every kind but the
// Czech one, which has 3 to 9 to itself. Blanks are written out because an omitted cell would
// become TextId 0, a value Of does not take for blank.
const T kTitles[kKindCount][kVariantCount] = {
    {T::Title_Plain_Simple, T::Title_Plain_ThrowIn, T::Title_Plain_Transfer, kBlank, kBlank,
     kBlank, kBlank, kBlank, kBlank, kBlank},
    {T::Title_Piled_Simple, T::Title_Piled_ThrowIn, T::Title_Piled_Transfer, kBlank, kBlank,
     kBlank, kBlank, kBlank, kBlank, kBlank},
    {T::Title_Reverse_Simple, T::Title_Reverse_ThrowIn, T::Title_Reverse_Transfer, kBlank, kBlank,
     kBlank, kBlank, kBlank, kBlank, kBlank},
    {T::Title_Japanese_Simple, T::Title_Japanese_ThrowIn, T::Title_Japanese_Transfer, kBlank,
     kBlank, kBlank, kBlank, kBlank, kBlank, kBlank},
    {kBlank, kBlank, kBlank, T::Title_Czech_Simple, T::Title_Czech_Version1,
     T::Title_Czech_Version2, T::Title_Czech_Version3, T::Title_Czech_English,
     T::Title_Czech_Pharaoh, T::Title_Czech_Pentagon},
    {kBlank, T::Title_Road_ThrowIn, T::Title_Road_Transfer, kBlank, kBlank, kBlank, kBlank, kBlank,
     kBlank, kBlank},
};

// Prompt labels by code: plain below 1000 pixels of width, letter-spaced above.
const T kPlainPrompts[kPromptCount] = {
    T::Prompt_YourMove,       T::Prompt_Defend,         T::Prompt_ComputerTakes,
    T::Prompt_ThrowIn,        T::Prompt_ComputerTakesMore, T::Prompt_FirstRetreatFive,
    T::Prompt_NoMoreCards,    T::Prompt_Retreat,        T::Prompt_PlayerTakes,
    T::Prompt_GuessInFive,    T::Prompt_GuessInThree,   T::Prompt_CallSuitOrPass,
    T::Prompt_CallSuitOrMove,
};
// Must keep the order of kPlainPrompts, since PromptText uses one code to index either table.
const T kSpacedPrompts[kPromptCount] = {
    T::PromptSpaced_YourMove,       T::PromptSpaced_Defend,
    T::PromptSpaced_ComputerTakes,  T::PromptSpaced_ThrowIn,
    T::PromptSpaced_ComputerTakesMore, T::PromptSpaced_FirstRetreatFive,
    T::PromptSpaced_NoMoreCards,    T::PromptSpaced_Retreat,
    T::PromptSpaced_PlayerTakes,    T::PromptSpaced_GuessInFive,
    T::PromptSpaced_GuessInThree,   T::PromptSpaced_CallSuitOrPass,
    T::PromptSpaced_CallSuitOrMove,
};
// The check game's button has no caption.
const T kButtons[kButtonCount] = {T::Button_Move,     T::Button_Take, T::Button_Retreat,
                                  T::Button_TakeCard, T::Button_Pass, kBlank};

// Indexed by Code(result): won, lost, draw.
const T kResults[3] = {T::Result_Won, T::Result_Lost, T::Result_Draw};

// The six kind menus: title, then the items in menu order with the variant each passes on.
struct KindMenu {
  T title;
  // The number of items in use. The remaining places of a shorter menu are zero-filled rather than
  // blank, so readers must check an item against this count first.
  int count;
  T items[7];
  int variants[7];
};

// The row is the kind's code, and items and variants run in parallel. CheckedKindItem works out
// the item from the variant by arithmetic instead of searching these rows, so a change of order or
// a new item here has to be matched there.
const KindMenu kKindMenus[6] = {
    {T::KindMenu_Plain, 3, {T::KindMenu_Simple, T::KindMenu_ThrowIn, T::KindMenu_Transfer}, {0, 1, 2}},
    {T::KindMenu_Piled, 3, {T::KindMenu_Simple, T::KindMenu_ThrowIn, T::KindMenu_Transfer}, {0, 1, 2}},
    {T::KindMenu_Reverse, 3, {T::KindMenu_Simple, T::KindMenu_ThrowIn, T::KindMenu_Transfer}, {0, 1, 2}},
    {T::KindMenu_Japanese, 3, {T::KindMenu_Simple, T::KindMenu_ThrowIn, T::KindMenu_Transfer}, {0, 1, 2}},
    {T::KindMenu_Czech,
     7,
     {T::KindMenu_Czech_Simple, T::KindMenu_Czech_Version1, T::KindMenu_Czech_Version2,
      T::KindMenu_Czech_Version3, T::KindMenu_Czech_English, T::KindMenu_Czech_Pharaoh,
      T::KindMenu_Czech_Pentagon},
     {3, 4, 5, 6, 7, 8, 9}},
    {T::KindMenu_Road, 2, {T::KindMenu_ThrowIn, T::KindMenu_Transfer}, {1, 2}},
};

bool In(int v, int n) { return v >= 0 && v < n; }

// A text of a language the table has; "" for a stored number outside it or a blank place.
const char* Of(int language, T id) {
  // kBlank lies outside the catalogue's texts, so it is caught here and never passed to Text.
  return IsLanguage(language) && id != kBlank ? Text(language, id) : "";
}

}  // namespace

const char* GameTitle(Kind kind, Variant variant, int language) {
  const int k = Code(kind), v = Code(variant);
  // Both codes are checked before they index the table. A pair within range that is not offered,
  // such as the road kind with the simple variant, reaches a blank cell and gets "" from Of.
  if (!In(k, kKindCount) || !In(v, kVariantCount)) return "";
  return Of(language, kTitles[k][v]);
}

const char* GameName(int language) { return Text(language, T::Game_Name); }

const char* PromptText(int language, int code, bool letterSpaced) {
  if (!In(code, kPromptCount)) return "";
  return Of(language, letterSpaced ? kSpacedPrompts[code] : kPlainPrompts[code]);
}

const char* ButtonCaption(int language, int code) {
  // Code 5 is within range but has a blank entry, so it gives "" by way of Of, while codes outside
  // the table stop at the range check.
  return In(code, kButtonCount) ? Of(language, kButtons[code]) : "";
}

const char* PointsLabelText(int language) { return Of(language, T::Czech_PointsLabel); }
const char* CompLabelPrefix(int language) { return Of(language, T::Czech_CompLabel); }
const char* PlayLabelPrefix(int language) { return Of(language, T::Czech_PlayLabel); }
const char* TrumpLabelText(int language) { return Of(language, T::Czech_TrumpLabel); }

const char* RoadTransferMessage(int language) { return Of(language, T::Message_RoadTransfer); }
const char* SettingsUnsavedMessage(int language) {
  return Text(language, T::Message_SettingsUnsaved);
}
const char* HistoryUnsavedMessage(int language) {
  return Text(language, T::Message_HistoryUnsaved);
}

const char* AlreadyRunningMessage(int language, bool answered) {
  return Text(language,
              answered ? T::Message_AlreadyRunning : T::Message_AlreadyRunningUnanswered);
}

const char* ResultMessage(int language, Result result) {
  return In(Code(result), 3) ? Of(language, kResults[Code(result)]) : "";
}

const char* SaveOpenMessage(int language) { return Text(language, T::Message_SaveOpen); }
const char* SaveReadMessage(int language) { return Text(language, T::Message_SaveRead); }
const char* SaveCreateMessage(int language) { return Text(language, T::Message_SaveCreate); }
const char* GameSavedMessage(int language) { return Text(language, T::Message_GameSaved); }
const char* SaveTakenOverMessage(int language) { return Text(language, T::Message_SaveTakenOver); }
const char* SaveTakeoverFailedMessage(int language) {
  return Text(language, T::Message_SaveTakeoverFailed);
}
const char* SaveFolderFailedMessage(int language) {
  return Text(language, T::Message_SaveFolderFailed);
}

const char* SaveFolderReadOnlyMessage(int language) {
  return Text(language, T::Message_SaveFolderReadOnly);
}
const char* SaveFolderUnsetMessage(int language) {
  return Text(language, T::Message_SaveFolderUnset);
}

const char* FileProblemText(int language, FileProblem problem) {
  // In the order of FileProblem, with None as the blank first entry. The size 10 stands both here
  // and in the check below, so a new problem needs its text at the matching place and both numbers
  // raised.
  constexpr T kProblems[10] = {kBlank,
                               T::FileProblem_NoPermission,
                               T::FileProblem_ReadOnlyDisk,
                               T::FileProblem_DiskFull,
                               T::FileProblem_SizeLimit,
                               T::FileProblem_NotAFolder,
                               T::FileProblem_Missing,
                               T::FileProblem_NoFolder,
                               T::FileProblem_NameTooLong,
                               T::FileProblem_Other};
  const int i = static_cast<int>(problem);
  return In(i, 10) ? Of(language, kProblems[i]) : "";
}

const char* CheckGuessedMessage(int language) { return Of(language, T::Message_CheckGuessed); }
const char* CheckMissedMessage(int language) { return Of(language, T::Message_CheckMissed); }

const char* KindMenuTitle(int language, int kind) {
  return In(kind, 6) ? Of(language, kKindMenus[kind].title) : "";
}

// An unknown kind has 0 items. KindMenuItemText and KindMenuItemVariant rely on this: their single
// item check then refuses every item, and kKindMenus is not indexed with a bad kind.
int KindMenuItemCount(int kind) { return In(kind, 6) ? kKindMenus[kind].count : 0; }

const char* KindMenuItemText(int language, int kind, int item) {
  if (item < 0 || item >= KindMenuItemCount(kind)) return "";
  return Of(language, kKindMenus[kind].items[item]);
}

// Turns a menu position into a variant code, which differ where a menu does not start at variant
// 0: item 0 of the road menu gives 1, and item 0 of the Czech menu gives 3.
int KindMenuItemVariant(int kind, int item) {
  if (item < 0 || item >= KindMenuItemCount(kind)) return -1;
  return kKindMenus[kind].variants[item];
}

// Goes the opposite way to KindMenuItemVariant, from a variant to its menu position, but also
// accepts some variants the menu does not list and puts the mark on the first item for them.
int CheckedKindItem(Kind kind, Variant variant) {
  const int v = Code(variant);
  const int first = Code(Variant::CzechSimple);
  if (kind == Czech) {
    // Variants 0 to 3 all mark the first item: the Czech simple game and the three variants of the
    // other kinds. Later ones count from there, so 4 gives item 1 and 9 gives item 6.
    if (In(v, first + 1)) return 0;
    return In(v, kVariantCount) ? v - first : -1;
  }
  if (kind == Road) {
    // The road menu has no simple item, so the simple variant shares the mark of the throw-in
    // item. Transfer is variant 2 but stands at item 1.
    if (variant == Variant::Simple || variant == Variant::ThrowUp) return 0;
    return variant == Variant::Transfer ? 1 : -1;
  }
  // In the other four menus the position equals the variant code, 0 to 2. The Czech variants, from
  // 3 up, have no item there and give -1.
  if (In(Code(kind), kKindCount)) return In(v, first) ? v : -1;
  return -1;
}

// The window's texts stand in the catalogue in the order of StatisticsSay.
static_assert(static_cast<int>(T::Statistics_CellSays) - static_cast<int>(T::Statistics_Title) ==
              kStatisticsSayCount - 1);

const char* StatisticsWindowText(int language, StatisticsSay say) {
  const int i = static_cast<int>(say);
  if (!In(i, kStatisticsSayCount)) return "";
  // The text is found by its distance from the title: StatisticsSay::Games is 2, so it takes the
  // second text after Statistics_Title. The assertion above compares only the distance between the
  // two ends, so entries moved or swapped between them must be kept in step in both enumerations
  // by hand.
  return Of(language, static_cast<T>(static_cast<int>(T::Statistics_Title) + i));
}

// Returns the sentence as the catalogue has it, with its placeholders still to be filled in by the
// caller.
const char* HintSentence(int language, HintSay say) {
  constexpr T kSentences[] = {T::Hint_Lead,     T::Hint_ThrowIn,  T::Hint_Cover,
                              T::Hint_CoverNotPass, T::Hint_Transfer, T::Hint_Lay,
                              T::Hint_CallSuit, T::Hint_Press,    T::Hint_Odds,
                              T::Hint_DealOdds, T::Hint_OddsSure, T::Hint_DealSure,
                              T::Hint_OddsLost, T::Hint_DealLost, T::Hint_ProvenWon,
                              T::Hint_ProvenLost};
  constexpr int n = static_cast<int>(sizeof kSentences / sizeof kSentences[0]);
  // Stops the build when a sentence is added without its HintSay value, or the reverse, as long as
  // ProvenLost stays the last value. It checks the number and not the order, which must follow
  // HintSay.
  static_assert(n == static_cast<int>(HintSay::ProvenLost) + 1);
  const int i = static_cast<int>(say);
  return In(i, n) ? Of(language, kSentences[i]) : "";
}

}  // namespace tarvik
