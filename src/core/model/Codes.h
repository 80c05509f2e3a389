#pragma once
// The game's numeric codes by name. Every value is the number the settings
// store and save.dat hold, so the stored bytes read the same as ever.
#include <cstdint>

namespace tarvik {

// The kind of game (stored as "VidGame"). Used unqualified: `S.VidGame == Czech`.
enum class Kind : int32_t { Plain = 0, Piled = 1, Reverse = 2, Japanese = 3, Czech = 4, Road = 5 };
using enum Kind;
constexpr int kKindCount = 6;

// The variant of a kind (stored as "FormGame"): the three forms of the
// non-Czech kinds, then the seven Czech versions.
enum class Variant : int32_t {
  Simple = 0,
  ThrowUp = 1,
  Transfer = 2,
  CzechSimple = 3,
  CzechVersion1 = 4,
  CzechVersion2 = 5,
  CzechVersion3 = 6,
  CzechEnglish = 7,
  CzechPharaoh = 8,
  CzechPentagon = 9,
};
constexpr int kVariantCount = 10;

// Whose move it is ("Mover"); Undecided until the lowest trump has spoken.
enum class Side : int32_t { Computer = 0, Player = 1, Undecided = 2 };

// The hand pile of a side (CompHand 0, PlayerHand 1).
constexpr int HandOf(Side side) { return side == Side::Player ? 1 : 0; }
constexpr Side Other(Side side) { return side == Side::Player ? Side::Computer : Side::Player; }

// The prompt line over the player's hand ("PromptCode").
enum class Prompt : int32_t {
  YourMove = 0,           // the player attacks
  Defend = 1,             // the player defends
  ComputerTakes = 2,      // the computer takes
  ThrowIn = 3,            // the player may throw in
  ComputerTakesMore = 4,  // the computer takes and asks for more
  FirstRetreatFive = 5,   // the first bout holds five cards
  NoMoreCards = 6,        // the bout is full
  Retreat = 7,            // all beaten off
  PlayerTakes = 8,        // the player must take
  GuessInFive = 9,        // the check game, five attempts
  GuessInThree = 10,      // the check game, three attempts
  CallSuitOrPass = 11,    // Czech: call a suit or pass
  CallSuitOrMove = 12,    // Czech: call a suit or play
};
constexpr int kPromptCount = 13;

// What the move button does, named by its caption ("ButtonCode").
enum class Button : int32_t {
  Move = 0,      // play the selected card
  Take = 1,      // the player takes
  Retreat = 2,   // the attacker ends the bout
  TakeCard = 3,  // Czech: draw a card
  Pass = 4,      // Czech: pass
  Blank = 5,     // no caption: the check game
};
constexpr int kButtonCount = 6;

// The computer's style of play ("StyleGame"); the professional and the
// expert play at three levels ("Level").
enum StyleId : int32_t {
  Child = 0,
  Simpleton = 1,
  Enthusiast = 2,
  Aggressor = 3,
  Sharper = 4,  // cheats; after a loss to it the check game may follow
  Professional = 5,
  Expert = 6,  // searches the deals it cannot rule out; Level is its thinking budget
};

// What is heard ("Sound").
enum SoundId : int32_t { Silent = 0, EffectsOnly = 1, VoiceOnly = 2, EffectsAndVoice = 3 };

// The language of every text ("Language").
enum LanguageId : int32_t { Russian = 0, English = 1 };

// How a game ended, for its message and the statistics columns.
enum class Result : int32_t { Win = 0, Loss = 1, Draw = 2 };

// Sound effects; None plays none.
enum class Effect : int32_t {
  None = -1,
  Deal = 0,
  PlayerAttackCard = 1,    // a card laid while the player attacks
  ComputerAttackCard = 2,  // a card laid while the computer attacks
  RetreatGoes = 3,
  Draw = 4,
  TakeTable = 5,
  CheckMiss = 6,
  CheckFound = 7,
};

// The spoken voices; None speaks none.
enum class Voice : int32_t {
  None = -1,
  ComputerTakes = 0,       // "beru"
  RetreatComputerLed = 1,  // "otboy" after the computer's attack
  Victory = 2,
  PlayerTakes = 3,       // "zabiray"
  RetreatPlayerLed = 4,  // "otboy" after the player's attack
};

// The number behind a code, for the stores, the text tables and array indices.
template <class E>
constexpr int32_t Code(E e) {
  return static_cast<int32_t>(e);
}

}  // namespace tarvik
