#pragma once
#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>

#include "model/GameState.h"
#include "ports/Presentation.h"
#include "table/CardArt.h"
#include "table/TableRenderer.h"
#include "table/TableWidget.h"

namespace tarvik::ui {

// Every card movement of the table, drawn pixel by pixel over the frame image.
// A movement draws only the moving card and the pixels it uncovers; what it
// leaves behind is repaired from an image of the scene without that card
// (CleanImage), so the frame ends as the table composer would draw it.
class Animator {
 public:
  Animator(const GameState& state, TableImages& images, const CardArt& art, TableWidget& table,
           Presentation& presentation);

  // The engine's PlayEffect: the effect file and the generator's reseed and
  // draws stay in one place. Unset: silent.
  std::function<void(tarvik::Effect effect, tarvik::Voice voice)> PlayEffect;
  // Hides the move button and the Czech panels when an animated deal starts;
  // unset, only the move button is hidden.
  std::function<void()> HideControls;
  // A blocking pause; a real sleep unless replaced.
  std::function<void(int ms)> Sleep;
  // Lets pending window events run, the player's input excepted.
  std::function<void()> LetEventsRun;
  // Sees every rectangle put on the window and the image it came from.
  std::function<void(const QImage& source, const QRect& r)> Shown;

  void AnimatePlayerCard(int tablePile, int handSlot, int tableSlot);
  void AnimateCompCard(int tablePile, int handSlot, int tableSlot, int fromSlot);
  void CloseUpHand(int side, int gap);
  void AnimateRetreat();
  void AnimateTake(int side);
  void SlideHand(int side, int leave);
  void AnimateStockDraw(int side, int stockSlot, int targetSlot);
  void AnimateCzechDraw(int side);
  void AnimateDeal();
  void TurnHand(int side);
  void ShowLowestTrump(int side, int trumpSlot, int place);
  void BlinkCheckCard(int tableSlot);
  void BlinkSuit(int suit);

  // The primitive of every flight: the card at (x, y), the one-pixel strip it
  // uncovered by moving in `direction` (0 left, 1 right, 2 up, 3 down, other
  // values none) repaired from `trail`.
  void DrawMovingCard(const QImage& trail, int x, int y, int image, int direction, bool lying);

  // Run lengths of a staircase flight over (dx, dy).
  struct Ratio {
    int x = 0, y = 0;
  };
  static Ratio StepRatio(int dx, int dy);

  // True once after a movement that left the screen behind the state
  // (animation off): the owner redraws before it waits or asks.
  bool TakeRedraw();

  // One drawable thing of the table: a card (IList), a lying back (IList1)
  // or a suit icon (IList2) at a point.
  struct Item {
    int16_t index = 0;
    int16_t kind = 0;  // 0 card, 1 lying back, 2 suit icon
    int x = 0, y = 0;
  };
  static constexpr int kCardKind = 0, kLyingKind = 1, kIconKind = 2;
  // Items in drawing order; a fixed capacity, never allocated per step.
  struct Scene {
    std::array<Item, 192> items;
    int count = 0;
    void Add(int index, int kind, int x, int y);
  };

 private:
  // Pacing: AnimationSpeed one-pixel steps, then a 1 ms pause.
  class Pacer {
   public:
    Pacer(Animator& m, bool pauses = true, bool halfAfterPause = false);
    void Step() { --counter_; }
    void Check();
    void StepAndCheck() {
      Step();
      Check();
    }

   private:
    Animator& m_;
    int speed_, counter_;
    bool pauses_, half_;
  };

  // A card moving one pixel at a time over a trail source.
  class Flyer {
   public:
    Flyer(Animator& m, const QImage& trail, int image, bool lying)
        : m_(m), trail_(trail), image_(image), lying_(lying) {}
    void At(int x, int y);
    // Shows another picture of the card where it is (the trump card turning
    // its back to the computer).
    void SetImage(int image);
    QRect Rect() const { return prev_; }
    // The rectangle left, repaired from the trail in the frame and on the window.
    void Vanish();

   private:
    Animator& m_;
    const QImage& trail_;
    int image_;
    bool lying_;
    QRect prev_;
  };

  const Layout& L() const { return s_.L; }
  bool Animated() const { return s_.Animation != 0; }
  int Speed() const;
  void Skipped() { redraw_ = true; }
  void Pause(int ms);
  void Events();
  void Sound(tarvik::Effect effect);
  QRect Bounds() const;

  // Pixels and the window
  void CopyRect(QImage& to, const QImage& from, QRect r) const;
  void Show(const QRect& r);  // the frame's rectangle onto the window
  void ShowFrom(const QImage& image, const QRect& r);
  void MoveCard(const QImage& trail, const QRect& from, int x, int y, int image, bool lying);
  const QImage* ItemImage(const Item& it) const;
  void DrawItem(QImage& target, const Item& it) const;
  // True when anything reached into the clip.
  bool DrawItems(QImage& target, const QRect& clip, const Scene& scene) const;
  // The bare table under r, then every item of the scene that reaches into r.
  void ComposeRegion(QImage& target, const QRect& r, const Scene& scene) const;
  QImage& Screen();  // what the window shows where it is not the frame

  // What is where
  int Count(int side) const;
  int HandY(int side) const;
  int HandPile(int side) const { return side == PlayerHand ? PlayerHand : CompHand; }
  int FaceIndex(int pile, int slot) const;
  int ShownImage(int side, int slot) const;  // as the table shows the hand
  QPoint RowPlace(int pile, int slot) const;
  QPoint RoadXY(int place) const;
  QPoint CzechPileXY(int k) const;
  QPoint SuitInForceXY() const;
  bool RoadRow() const;
  // The cards on the table in drawing order, each with its place.
  struct TableCard {
    int pile, slot, x, y;
    int place;  // on the road row, else -1
  };
  int TableCards(std::array<TableCard, 72>& out) const;
  // Where a card played to the table lands, and its place in drawing order.
  struct Landing {
    QPoint at;
    int pile = AttackRow, slot = 0, place = -1;
  };
  Landing Destination(int side, int tablePile, int tableSlot) const;
  // Scene builders. A skip set leaves table cards out.
  using SkipSet = std::array<bool, 2 * kPileSlots>;
  static int SkipIndex(int pile, int slot) { return (pile == DefenceRow ? kPileSlots : 0) + slot; }
  void AddTable(Scene& scene, const SkipSet* skip, int stockCount) const;
  void AddTrumpAndStock(Scene& scene, int stockCount) const;
  void AddHand(Scene& scene, int side, int count, int leaveOut) const;
  QPoint StockBase() const;

  // Shared movements
  void Flight(int side, int tablePile, int handSlot, int tableSlot, int fromSlot);
  void RepaintSuitInForce();
  void RedrawAbove(const QRect& r, const Landing& landing, int face);
  struct HandMove {
    int count = 0, gap = -1;
    std::array<int, kPileSlots> x{}, target{};
    std::array<int, kPileSlots> order{};
    int steps = 0;
  };
  void RunHandMove(int side, HandMove& hm, Pacer& pace);
  void LeaveTable(int taker);
  void SlideOff(int side);
  void DealCards(int n, int style, Pacer& pace);
  void GrowCards(int n);
  void FinishDeal(Pacer& pace);
  void StretchTo(const QImage& image, const QRect& source, const QRect& target, const QImage& under,
                 const QRect& area);

  const GameState& s_;
  TableImages& im_;
  const CardArt& art_;
  TableWidget& table_;
  Presentation& p_;
  QImage screen_;
  bool redraw_ = false;
};

}  // namespace tarvik::ui
