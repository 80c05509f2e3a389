// The player's moves by mouse and keyboard.
#include "model/Catalogue.h"
#include "rules/Game.h"
#include "rules/Legal.h"

namespace tarvik {

namespace {

constexpr int kHitHeight = 98;

// The card has the rank of the first attack card.
bool HasLedRank(const GameState& s, int slot) {
  return s.AttackCount > 0 && s.Has(AttackRow, 0) && s.Has(PlayerHand, slot) &&
         s.Piles[PlayerHand][slot].Rank == s.Piles[AttackRow][0].Rank;
}

int HandCount(const GameState& s) {
  const int n = s.PlayerCount;
  return n < 0 ? 0 : (n > kPileSlots ? kPileSlots : n);
}

// Where inside a card of step s the pointer rests (any offset inside the card serves at 71).
int PointerOffset(int s) { return s > kCardW ? 37 : s / 2; }

}  // namespace

int Game::HitTestHand(int x, int y) {
  const int n = HandCount(S);
  const HandPlace& place = S.L.HandLayout[n];
  const int top = S.L.PlayerHandY;
  int left = place.FirstX;
  for (int i = 0; i < n; ++i) {
    // Overlapping cards are hit on their visible strip, the last card on its whole width.
    const int w = place.Step < kCardW && i != n - 1 ? place.Step : kCardW;
    if (left < x && x < left + w && top < y && y < top + kHitHeight) {
      P.SetHandCursor(true);
      S.SelectedCard = S.HoverCard = i;
      return i;
    }
    left += place.Step;
  }
  S.SelectedCard = S.HoverCard = -1;
  P.SetHandCursor(false);
  return -1;
}

void Game::ClickCard(int button, int x, int y) {
  const int a = HitTestHand(x, y);
  if (a == -1) return;
  if (S.CheckMode) {
    CheckGuess(a);
    return;
  }
  if (S.VidGame == Czech) {
    CzechPlayerCard(a);
    return;
  }

  bool rightDefence = false;
  if (button == RightButton) {
    if (S.VidGame == Road) return;
    // Pile attack: cards of one rank laid without an answer; the computer answers them together.
    // On a table the computer takes, a pile is still a throw-in: only the rank already there.
    if (S.Mover == Side::Player && PlayerMay(S, table::MoveKind::Pile, a)) {
      if (UndoPoints) WriteSaveFile(0);
      PlayCard(PlayerHand, a, AttackRow, S.TablePos, true);
      ++S.TablePos;
      ShowPrompt(Prompt::ThrowIn, Button::Move);
      Redraw();
      S.PileAttack = 1;
      if (!CheckGameEnd()) return;
      if (S.PlayerCount == 0) PlayerCard(a);
      return;
    }
    if (!(S.FormGame == Variant::Transfer && HasLedRank(S, a) && S.DefenceCount == 0 &&
          S.Mover == Side::Computer))
      return;
    rightDefence = true;  // offered as a covering card, never as a transfer
  }

  if (S.FormGame == Variant::Simple && S.AttackCount == 1 && S.Mover == Side::Player) return;
  if (!rightDefence && S.FormGame == Variant::Transfer && HasLedRank(S, a) && S.DefenceCount == 0 &&
      S.Mover == Side::Computer && S.CompCount > 1)
    S.TransferBlocked = 0;
  if (S.VidGame == Road && S.Mover == Side::Player && S.DefenceCount < S.AttackCount) return;
  if (S.VidGame == Reverse && S.PromptCode == Prompt::PlayerTakes) return;
  PlayerCard(a);
}

void Game::MouseMove(int x, int y) {
  HitTestHand(x, y);
  S.KeysArmed = 1;
}

void Game::MoveButtonClick() {
  if (S.CheckMode) return;
  ComputerTurn();
}

void Game::FunctionKey(Key key) {
  // Each new value goes to the store at once.
  auto toggle = [&](const char* name, int32_t& value) {
    value = value ? 0 : 1;
    StoreSetting(name, value);
  };
  switch (key) {
    case Key::F7:
      if (S.FormGame == Variant::ThrowUp)
        S.FormGame = Variant::Transfer;
      else if (S.FormGame == Variant::Transfer)
        S.FormGame = Variant::ThrowUp;
      StoreSetting("FormGame", Code(S.FormGame));
      SetGameKind(S.VidGame, S.FormGame, S.Language, true);
      break;
    case Key::F8:
      toggle("Animation", S.Animation);
      break;
    case Key::F9:  // each language of the table in turn
      S.Language = NextLanguage(S.Language);
      StoreSetting("Language", S.Language);
      SetGameKind(S.VidGame, S.FormGame, S.Language, true);
      break;
    case Key::F11:
      toggle("NumberOrPercent", S.NumberOrPercent);
      LoadSettings();
      break;
    case Key::F12:
      toggle("StatisticaSeparate", S.StatisticaSeparate);
      LoadSettings();
      break;
    case Key::One:
    case Key::Two:
      if (key == Key::One)
        toggle("TrumpLeftOrRight", S.TrumpLeftOrRight);
      else
        toggle("TrumpSuitOrOld", S.TrumpSuitOrOld);
      SortPile(PlayerHand);
      ShowPrompt(S.PromptCode, S.ButtonCode);
      P.DrawTable();
      break;
    default:
      break;
  }
}

// Keyboard play: the arrows move the mouse pointer from card to card, Up plays the card under it.
void Game::PlayKey(Key key) {
  if (!S.KeysArmed) return;
  switch (key) {
    case Key::F7:
    case Key::F8:
    case Key::F9:
    case Key::F11:
    case Key::F12:
    case Key::One:
    case Key::Two:
      return;
    default:
      break;
  }

  // Moving the real pointer makes the window hit-test it; test here too, so the state does not
  // depend on the window.
  const int pointerY = S.L.PlayerHandY + 136;
  const int hitY = S.L.PlayerHandY + kCardH / 2;
  auto movePointer = [&](int x) {
    P.MovePointer(x, pointerY);
    HitTestHand(x, hitY);
  };
  auto replacePointer = [&]() {
    const int n = HandCount(S);
    const int x0 = S.L.HandLayout[n].FirstX, s = S.L.HandLayout[n].Step;
    if (n != 1 && S.SelectedCard != 0) {
      const int px = P.PointerX();
      for (int i = 0; i < n; ++i) {
        if (x0 + i * s <= px && px <= x0 + (i + 1) * s) {
          movePointer(x0 + i * s + PointerOffset(s));
          break;
        }
      }
    } else {
      movePointer(x0 + 37);
    }
  };

  // Up does what the hint just named; any other key chooses for itself.
  if (key == Key::Up && !S.CheckMode && CarryOutHint()) {
    replacePointer();
    P.FocusMoveButton();
    return;
  }
  hintStand_.armed = false;

  const int n = HandCount(S);
  const int x0 = S.L.HandLayout[n].FirstX, s = S.L.HandLayout[n].Step;
  const int sel = S.SelectedCard;
  const int o = PointerOffset(s);
  switch (key) {
    case Key::Left:
      if (n > 0) {
        if (sel == -1)
          movePointer(x0 + o);
        else if (sel == 0)
          movePointer(x0 + (n - 1) * s + 37);
        else if (s < kCardW)
          movePointer(x0 + sel * s - s / 2);
        else
          movePointer(x0 + (sel - 1) * s + 37);
      }
      break;
    case Key::Right:
      if (n > 0) {
        if (sel == -1)
          movePointer(x0 + (n - 1) * s + 37);
        else if (sel == n - 1)
          movePointer(x0 + o);
        else
          movePointer(x0 + (sel + 1) * s + o);
      }
      break;
    case Key::Ctrl:
      S.KeyNoTransfer = 1;
      break;
    case Key::End:
      S.KeyNoTransfer = 0;
      break;
    case Key::Up:
      // A selection past the hand still goes to the card handler: it answers a pending pile.
      if (sel >= 0 && n > 0 && sel < kPileSlots) {
        if (S.CheckMode) {
          CheckGuess(sel);
          break;
        }
        if (S.FormGame != Variant::Simple && HasLedRank(S, sel) && S.DefenceCount == 0 &&
            S.Mover == Side::Computer && S.CompCount > 1 && S.KeyNoTransfer == 0)
          S.TransferBlocked = 0;
        const int before = S.PlayerCount;
        if (S.VidGame == Czech)
          CzechPlayerCard(sel);
        else
          PlayerCard(sel);
        S.KeyNoTransfer = 0;
        if (S.PlayerCount != before) replacePointer();
      }
      break;
    case Key::Down:
      if (!S.CheckMode) {
        ComputerTurn();
        replacePointer();
      }
      break;
    default:
      replacePointer();
      break;
  }
  if (!S.CheckMode) P.FocusMoveButton();
}

}  // namespace tarvik
