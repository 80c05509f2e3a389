/*
 * Puts the table's seats, cards, moves and results into sentences of the chosen language, for the
 * prompt, the spoken announcements and the review. Nearly all of it is free of state: the callers
 * pass the table, and which table they pass matters. MoveSentence needs the one before a move,
 * OutcomeSentences the one after it together with the move's events. TellReview keeps that order
 * while it replays a whole game from its deal.
 */
#include "window/SeatsWords.h"

#include "model/CardNames.h"
#include "model/Catalogue.h"
#include "model/Texts.h"
#include "table/SeatsLayout.h"
#include "table/Words.h"

namespace tarvik::ui {
namespace {

using table::Move;
using table::MoveKind;
using T = TextId;

// The catalogue's text serves as the format, so it must hold one %s here and two in the overload
// below, in the order of the arguments. QString::asprintf reads %s as UTF-8, hence toUtf8().
QString Fill(int language, T id, const QString& a) {
  return QString::asprintf(Text(language, id), a.toUtf8().constData());
}
QString Fill(int language, T id, const QString& a, const QString& b) {
  return QString::asprintf(Text(language, id), a.toUtf8().constData(), b.toUtf8().constData());
}

}  // namespace

QString SeatName(int language, int seats, int seat) {
  if (seat <= 0) return Tr(language, T::Say_Seats_You);
  static constexpr T kNames[] = {T::Seat_West, T::Seat_NorthWest, T::Seat_North, T::Seat_NorthEast,
                                 T::Seat_East};
  // The place around the table depends on the number of seats, so the same seat can have another
  // name in a larger game. The list above must stay in the order of the values PlaceOfSeat
  // returns.
  return Tr(language, kNames[static_cast<int>(PlaceOfSeat(seats, seat))]);
}

QString TableCardName(int language, table::CardId card, int form) {
  char name[96];
  CardName13(language, table::SuitOf(card), table::RankOf(card), name, sizeof name,
             static_cast<CardForm>(form));
  return QString::fromUtf8(name);
}

// The same kind of move reads differently by the table before it: a card from the defender covers,
// one on an empty table leads, any other is thrown in. Given the table after the move, a lead
// would already find one attack card and be told as a throw-in. Seat 0 gets sentences of its own,
// without a name.
QString MoveSentence(int language, const table::Table& before, int seat, Move move) {
  constexpr int kWith = static_cast<int>(CardForm::With), kObject = static_cast<int>(CardForm::Object);
  const bool me = seat == 0;
  const QString who = SeatName(language, before.seats, seat);
  switch (move.kind) {
    case MoveKind::Play:
    case MoveKind::Pile:
      if (seat == before.defender) {
        const QString card = TableCardName(language, move.card, kWith);
        return me ? Fill(language, T::Review_PlayerCovers, card) : Fill(language, T::Say_Seats_Covers, who, card);
      }
      if (before.attackCount == 0) {
        const QString card = TableCardName(language, move.card, kWith);
        return me ? Fill(language, T::Review_PlayerLeads, card) : Fill(language, T::Say_Seats_Leads, who, card);
      }
      {
        const QString card = TableCardName(language, move.card, kObject);
        return me ? Fill(language, T::Review_PlayerThrowsIn, card)
                  : Fill(language, T::Say_Seats_ThrowsIn, who, card);
      }
    case MoveKind::Transfer: {
      const QString card = TableCardName(language, move.card, kWith);
      return me ? Fill(language, T::Review_PlayerTransfers, card)
                : Fill(language, T::Say_Seats_Transfers, who, card);
    }
    case MoveKind::Take:
      return me ? Tr(language, T::Review_PlayerTakes) : Fill(language, T::Say_Seats_Takes, who);
    case MoveKind::Done:
      // The player's own Done has no sentence. Say and TellReview both skip empty text.
      return me ? QString() : Fill(language, T::Say_Seats_Done, who);
    default:
      return {};
  }
}

QString BoutSentence(int language, const table::Table& t) {
  return Fill(language, T::Say_Seats_Attacks, SeatName(language, t.seats, t.attacker),
              SeatName(language, t.seats, t.defender));
}

QStringList OutcomeSentences(int language, const table::Table& after, const table::Events& events) {
  QStringList lines;
  for (int i = 0; i < events.count; ++i) {
    const table::Event& e = events.at[i];
    if (e.kind == table::EventKind::SeatOut) {
      if (e.seat == 0)
        lines << QString::asprintf(Text(language, T::Say_Seats_YouOut), int(e.value));
      else
        lines << QString::asprintf(Text(language, T::Say_Seats_Out),
                                   SeatName(language, after.seats, e.seat).toUtf8().constData(),
                                   int(e.value));
    } else if (e.kind == table::EventKind::CardMoved && e.to == table::Place::Out &&
               (i == 0 || events.at[i - 1].kind != table::EventKind::CardMoved ||
                events.at[i - 1].to != table::Place::Out)) {
      // Cards beaten off one after another give a single line, at the first of the run: three
      // moves to Out in a row are told once. Another event between them would start a new run.
      lines << Tr(language, T::Review_Retreat);
    }
  }
  return lines;
}

void TellReview(int language, const table::Table& dealt, const table::RuleSet& rules,
                const std::vector<SeatMove>& moves, ReviewSink& sink) {
  auto line = [&sink](ReviewLineKind kind, const QString& text) {
    ReviewLine l;
    l.kind = kind;
    const QByteArray bytes = text.toUtf8();
    // Text longer than the line's buffer is cut, and qstrncpy still ends it with a zero.
    qstrncpy(l.text, bytes.constData(), sizeof l.text);
    sink.Line(l);
  };
  line(ReviewLineKind::Heading, QString::fromUtf8(GameTitle(Plain, rules.variant, language)));
  table::Table t = dealt;
  table::Events events;
  int bout = 0;
  for (const SeatMove& m : moves) {
    // A card played on an empty table opens a bout, so the count rises before the lead itself is
    // told. Attacker and defender are read here, while they are still those of this bout.
    if (t.attackCount == 0 && m.move.kind == MoveKind::Play) {
      ++bout;
      line(ReviewLineKind::Bout,
           QString::asprintf(Text(language, T::Review_Seats_Bout), bout,
                             SeatName(language, t.seats, t.attacker).toUtf8().constData(),
                             SeatName(language, t.seats, t.defender).toUtf8().constData()));
    }
    // Worded before Apply, which changes t in place.
    const QString said = MoveSentence(language, t, m.seat, m.move);
    // Without this the outcomes of earlier moves would be told again after each later one.
    events.Clear();
    // A move the rules refuse ends the replay, since the moves after it would no longer fit the
    // table.
    if (!table::Apply(t, rules, m.seat, m.move, events)) break;
    if (!said.isEmpty()) line(ReviewLineKind::Move, said);
    for (const QString& out : OutcomeSentences(language, t, events)) line(ReviewLineKind::Move, out);
  }
  // A game still in play ends here, with its moves told but no result.
  if (!t.ended) return;
  line(ReviewLineKind::Result, ResultText(language, t));
  line(ReviewLineKind::Summary, ResultText(language, t));
}

SeatsPrompt PlayerPrompt(int language, const table::Table& t, const Move* moves, int count) {
  SeatsPrompt p;
  // Meant for the player's turn, with moves holding the legal ones. They decide the button and the
  // table decides the text, so the two are worked out apart.
  bool take = false, done = false;
  for (int i = 0; i < count; ++i) {
    take = take || moves[i].kind == MoveKind::Take;
    done = done || moves[i].kind == MoveKind::Done;
  }
  const QString attacker = SeatName(language, t.seats, t.attacker);
  const QString defender = SeatName(language, t.seats, t.defender);
  // Defending is tested first; then an empty table means a lead, and otherwise the text depends on
  // whether the defender has already chosen to take.
  if (t.defender == 0) {
    p.text = Fill(language, T::Prompt_Seats_Defend, attacker);
  } else if (t.attackCount == 0) {
    p.text = Fill(language, T::Prompt_Seats_YouAttack, defender);
  } else if (t.defenderTakes) {
    p.text = Fill(language, T::Prompt_Seats_TakesThrowIn, defender);
  } else {
    p.text = Fill(language, T::Prompt_Seats_ThrowIn, defender);
  }
  // Taking wins if both kinds were legal, as there is one button. With neither, the caption stays
  // empty and ShowPrompt hides the button.
  if (take) {
    p.button = QString::fromUtf8(ButtonCaption(language, static_cast<int>(Button::Take)));
    p.buttonMove = MoveKind::Take;
  } else if (done) {
    p.button = QString::fromUtf8(ButtonCaption(language, static_cast<int>(Button::Retreat)));
    p.buttonMove = MoveKind::Done;
  }
  return p;
}

QString ResultText(int language, const table::Table& t) {
  // A negative loser means a draw, so this fits an ended table. In the last case the player has a
  // finishing place, and the text gets it with the number of seats and the loser's name, such as
  // 2, 4 and that seat.
  if (t.loser < 0) return Tr(language, T::Result_Seats_Draw);
  if (t.loser == 0) return Tr(language, T::Result_Seats_Loss);
  return QString::asprintf(Text(language, T::Result_Seats_Win), int(t.place[0]), int(t.seats),
                           SeatName(language, t.seats, t.loser).toUtf8().constData());
}

}  // namespace tarvik::ui
