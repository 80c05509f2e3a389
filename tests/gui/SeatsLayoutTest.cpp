// The table of three to six laid out at the smallest and the largest tables the window shows:
// every seat's cards and words inside the table and apart from every other part, full hands
// and a full bout included; and what the composed frame shows where.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "rules/table/Moves.h"
#include "rules/table/RuleSet.h"
#include "table/CardArt.h"
#include "table/SeatsLayout.h"
#include "table/SeatsRenderer.h"

namespace tarvik::testing {
namespace {

using namespace tarvik::ui;

struct Size {
  int W, H;
};
// The table's logical size: the smallest window (600 x 457 outer), 800 x 600, the largest
// window of cards of a fixed size, and 2560 x 1600 with the cards grown (a magnified
// 600 x 411 table, a little wider).
constexpr Size kSizes[] = {{592, 392}, {792, 535}, {1272, 959}, {690, 392}};

struct Part {
  QRect r;
  const char* what;
  int seat;
};

// Every part of the table at its fullest: `cards` in each computer hand, `mine` in the player's,
// `bout` attack cards all covered.
std::vector<Part> Parts(const SeatsLayout& l, int cards, int mine, int bout) {
  std::vector<Part> parts;
  for (int seat = 1; seat < l.seats; ++seat) {
    QRect hand;
    for (int n = 0; n < cards; ++n) hand |= SeatCardRect(l, seat, cards, n);
    parts.push_back({hand, "hand", seat});
    parts.push_back({l.label[seat], "label", seat});
    // The mark lies over the seat's own cards, and nowhere else.
    if (!hand.contains(l.mark[seat]) && !l.hand[seat].contains(l.mark[seat]))
      parts.push_back({l.mark[seat], "mark", seat});
  }
  parts.push_back({l.stock, "stock", -1});
  QRect row;
  for (int n = 0; n < bout; ++n)
    row |= BoutCardRect(l, bout, n, false) | BoutCardRect(l, bout, n, true);
  parts.push_back({row, "bout", -1});
  QRect hand;
  for (int n = 0; n < mine; ++n) hand |= PlayerCardRect(l, mine, n, true) | PlayerCardRect(l, mine, n, false);
  parts.push_back({hand, "player", 0});
  parts.push_back({QRect(l.W / 2 - 140, l.promptY, 280, 18), "prompt", 0});
  parts.push_back({l.playerMark, "mark", 0});
  return parts;
}

TEST(SeatsLayoutTest, EveryPartInsideAndApart) {
  for (const Size size : kSizes)
    for (int seats = 3; seats <= table::kMaxSeats; ++seats)
      for (const int cards : {1, 6, 18}) {
        const SeatsLayout l = LayOutSeats(size.W, size.H, seats);
        const std::vector<Part> parts = Parts(l, cards, cards + 6, 6);
        const QRect table(0, 0, size.W, size.H);
        for (size_t i = 0; i < parts.size(); ++i) {
          SCOPED_TRACE(::testing::Message() << size.W << "x" << size.H << ", " << seats << " seats, "
                                            << cards << " cards, " << parts[i].what << " of seat "
                                            << parts[i].seat);
          EXPECT_TRUE(table.contains(parts[i].r)) << "outside the table";
          for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].r.intersects(parts[j].r))
                << "overlaps the " << parts[j].what << " of seat " << parts[j].seat;
        }
      }
}

TEST(SeatsLayoutTest, SeatsGoClockwiseFromThePlayersLeft) {
  for (int seats = 3; seats <= table::kMaxSeats; ++seats) {
    const SeatsLayout l = LayOutSeats(792, 535, seats);
    SCOPED_TRACE(seats);
    // Seat 1 at the left side, the last seat at the right side, the top ones left to right.
    EXPECT_EQ(PlaceOfSeat(seats, 1), SeatPlace::West);
    EXPECT_EQ(PlaceOfSeat(seats, seats - 1), SeatPlace::East);
    for (int seat = 2; seat < seats - 1; ++seat) {
      EXPECT_FALSE(l.sideways[seat]);
      EXPECT_LT(l.hand[seat].left(), l.hand[seat + 1].left());
    }
    EXPECT_TRUE(l.sideways[1] && l.sideways[seats - 1]);
    EXPECT_LT(l.hand[1].left(), l.bout.left());
    EXPECT_GT(l.hand[seats - 1].left(), l.bout.right());
  }
}

TEST(SeatsLayoutTest, TheClickFindsTheCardOnTop) {
  const SeatsLayout l = LayOutSeats(792, 535, 4);
  for (const int count : {1, 6, 20}) {
    for (int n = 0; n < count; ++n) {
      const QRect r = PlayerCardRect(l, count, n, false);
      // The card's right edge is under the next card; its left part is its own.
      EXPECT_EQ(PlayerCardAt(l, count, -1, r.topLeft() + QPoint(2, 40)), n);
    }
    EXPECT_EQ(PlayerCardAt(l, count, -1, QPoint(2, 2)), -1);
  }
  // A raised card is hit above the others.
  const QRect raised = PlayerCardRect(l, 6, 2, true);
  EXPECT_EQ(PlayerCardAt(l, 6, 2, raised.topLeft() + QPoint(2, 2)), 2);
}

// The composed frame: the player's cards are faces in the order shown, every computer hand
// backs, the trump card under the stock; a picture of each table size for the eye when
// TARVIK_SEATS_PNG names a folder.
TEST(SeatsLayoutTest, ComposedFrameShowsEachPart) {
  const CardArt art;
  for (int seats = 3; seats <= table::kMaxSeats; ++seats) {
    const table::RuleSet rules = table::LargerTableRules(seats, seats == 6 ? table::kTwo : table::kSix,
                                                         Variant::ThrowUp);
    table::Table t;
    table::Deal(t, rules, 7 + seats);
    SeatsView v;
    v.table = &t;
    v.handCount = ShownHand(t, 0, v.hand);
    for (int seat = 0; seat < seats; ++seat) v.name[seat] = QString::number(seat);
    v.marks[t.attacker] = SeatMark::Attacks;
    v.mark[t.attacker] = QStringLiteral("attacks");
    v.marks[t.defender] = SeatMark::Defends;
    v.mark[t.defender] = QStringLiteral("defends");
    v.acting = t.attacker;
    const SeatsLayout l = LayOutSeats(792, 535, seats);
    QImage frame(l.W, l.H, QImage::Format_ARGB32_Premultiplied);
    ComposeSeats(frame, art, l, v);
    SCOPED_TRACE(seats);
    ASSERT_EQ(v.handCount, 6);
    // The last card of the hand lies whole on top: its middle is the face's middle.
    const QRect last = PlayerCardRect(l, v.handCount, v.handCount - 1, false);
    const QImage& face = FaceOf(art, v.hand[v.handCount - 1]);
    EXPECT_EQ(frame.pixel(last.center()), face.pixel(face.rect().center()));
    for (int seat = 1; seat < seats; ++seat) {
      const QRect r = SeatCardRect(l, seat, 6, 5);
      const QImage& back = l.sideways[seat] ? art.LyingBack(v.lyingBackIndex) : art.Card(v.backIndex);
      EXPECT_EQ(frame.pixel(r.center()), back.pixel(back.rect().center())) << "seat " << seat;
    }
    if (const char* folder = std::getenv("TARVIK_SEATS_PNG"))
      frame.save(QString::fromLocal8Bit(folder) + QStringLiteral("/seats%1.png").arg(seats));
  }
}

}  // namespace
}  // namespace tarvik::testing
