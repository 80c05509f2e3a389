#include "CoachGames.h"

#include "Fixture.h"

namespace tarvik::testing {

GameLog TakenInsteadOfCovered() {
  TestGame t;
  t.pres.record = false;
  t.game.UndoPoints = false;
  t.Setup(Hearts, "KC KD", "7C AD", "6C");
  t.s.Mover = Side::Computer;
  t.s.TablePos = 0;
  t.game.LogPosition(LogKind::Deal, Code(Plain), Code(Variant::ThrowUp), Hearts);
  t.s.MoveButtonVisible = 1;
  // The button takes, every time: the 6♣, then the K♣ he cannot cover, then the K♦.
  for (int i = 0; i < 10 && !t.game.LastGameLog().Ended(); ++i) t.game.MoveButtonClick();
  return t.game.LastGameLog();
}

}  // namespace tarvik::testing
