#pragma once
#include <cstdint>

#include "model/Card.h"
#include "model/Codes.h"
#include "model/Layout.h"

namespace tarvik {

// The one game-state object: fixed-size arrays and 32-bit integers only.
struct GameState {
  // Cards
  TCard Deck[kDeckSize];
  TCard Piles[kPileCount][kPileSlots];
  int32_t CompCount = 0, PlayerCount = 0, AttackCount = 0, DefenceCount = 0, StockCount = 0;

  // Kind and language
  Kind VidGame = Plain;
  Variant FormGame = Variant::Simple;
  int32_t Language = Russian;

  // A running game
  Side Mover = Side::Undecided;
  int32_t Trump = 0;
  int32_t TablePos = 0;
  int32_t BoutLimit = 5;
  int32_t FirstBoutDone = 0;
  int32_t PileAttack = 0;
  int32_t TransferBlocked = 1;
  int32_t KeyNoTransfer = 0;
  int32_t KeepMover = 0;
  int32_t SelectedCard = -1;
  int32_t HoverCard = -1;
  int32_t KeysArmed = 1;
  int32_t CheckMode = 0;
  int32_t CompPoints = 0, PlayerPoints = 0;
  Prompt PromptCode = Prompt::YourMove;
  Button ButtonCode = Button::Move;
  // Games finished by CheckGameEnd: a caller sees that a nested call ended the game.
  int32_t GamesEnded = 0;

  // Czech kind
  int32_t EnglishAce = 0;
  int32_t SuitCallOpen = 0;  // the suit-call label is enabled: the suit buttons act

  // The sharper
  int32_t CheatCount = 0;
  TCard CheatList[5];

  // Presentation state the rules must know about
  int32_t DealRunning = 0;
  int32_t DealStyle = 0;
  int32_t MoveButtonVisible = 0;

  // Working copies of the settings
  int32_t StyleGame = Professional, Level = 1, LevelSharper = 0, CheckingSharper = 1;
  int32_t TrumpLeftOrRight = 0, TrumpSuitOrOld = 1;
  int32_t AnimationSpeed = 30, Animation = 1;
  int32_t Statistica = 1, StatisticaSeparate = 0, NumberOrPercent = 0, StBar = 1;
  int32_t BackIndex = kDeckSize, LyingBackIndex = 0, ColorTable = 0;
  int32_t Sound = 0, VoiceSex = 0, VoiceOld = 0, CallNewGame = 1;
  int32_t CardScale = 0;  // 1: the table grows with the window

  // Statistics working copy [kind][0 won, 1 lost, 2 draws]
  int32_t Stat[6][3] = {};

  // Status bar clock start, on the steady clock (Clock::SteadyMs)
  int64_t ClockStart = 0;
  // Status panel 1 as last built: it keeps its text while the statistics are hidden
  char StatusStatistics[160] = {};

  Layout L;

  TCard& Slot(int pile, int slot) { return Piles[pile][slot]; }
  const TCard& Slot(int pile, int slot) const { return Piles[pile][slot]; }
  bool Has(int pile, int slot) const { return IsPresent(Piles[pile][slot]); }
  bool TrumpCardLies() const { return IsPresent(Piles[TrumpCard][0]); }
};

}  // namespace tarvik
