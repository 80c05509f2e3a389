#!/usr/bin/env python3
"""Writes the seed inputs of the save-record fuzzer into tests/fuzz-corpus/.

Names say what the reader must do with them: "valid-*" are restored,
"short-*" and "hostile-*" are refused; anything else only has to leave the
table whole.
"""
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "tests", "fuzz-corpus")
PILES, SLOTS = 7, 36


def record(fields, piles):
    data = struct.pack("<13i", *fields)
    for pile in piles:
        for suit, rank, present in pile:
            data += struct.pack("<3i", suit, rank, present)
    assert len(data) == 3076
    return data


def dealt(seed, counts):
    """Piles filled from a shuffled deck: counts per pile, in pile order."""
    deck = [(s, r) for s in range(4) for r in range(9)]
    random.Random(seed).shuffle(deck)
    piles = [[(0, 0, 0)] * SLOTS for _ in range(PILES)]
    for p, n in enumerate(counts):
        for i in range(n):
            s, r = deck.pop()
            piles[p][i] = (s, r, 1)
    return piles


def fields(**kw):
    names = ["PileAttack", "KeyNoTransfer", "TablePos", "SelectedCard", "FirstBoutDone",
             "FormGame", "VidGame", "Trump", "Mover", "PromptCode", "ButtonCode",
             "PlayerPoints", "CompPoints"]
    base = dict(PileAttack=0, KeyNoTransfer=0, TablePos=0, SelectedCard=-1, FirstBoutDone=1,
                FormGame=1, VidGame=0, Trump=2, Mover=1, PromptCode=3, ButtonCode=1,
                PlayerPoints=0, CompPoints=0)
    base.update(kw)
    return [base[n] for n in names]


def main():
    os.makedirs(OUT, exist_ok=True)
    plain = record(fields(TablePos=1, SelectedCard=2), dealt(1, [6, 5, 2, 1, 1, 10, 0]))
    czech = record(fields(FormGame=8, VidGame=4, Trump=0, PlayerPoints=87, CompPoints=-30,
                          PromptCode=0, ButtonCode=3), dealt(2, [5, 7, 3, 0, 0, 21, 0]))
    full = record(fields(), dealt(3, [12, 12, 0, 0, 1, 11, 0]))
    seeds = {
        "valid-plain.bin": plain,
        "valid-czech-points.bin": czech,
        "valid-36-cards-two-slots.bin": full + plain,
        "short-empty.bin": b"",
        "short-100.bin": plain[:100],
        "short-3075.bin": plain[:3075],
        "hostile-all-ff.bin": b"\xff" * 3076,
        "hostile-mover-2.bin": record(fields(Mover=2), dealt(1, [6, 6, 0, 0, 1, 23, 0])),
        "hostile-czech-plain-variant.bin": record(fields(VidGame=4, FormGame=0),
                                                  dealt(4, [6, 6, 0, 0, 0, 24, 0])),
    }
    dup = dealt(5, [6, 6, 0, 0, 1, 10, 0])
    dup[6][0] = dup[0][0]
    seeds["hostile-card-twice.bin"] = record(fields(), dup)
    bad = dealt(6, [6, 6, 0, 0, 1, 10, 0])
    bad[3][20] = (9, 0, 0)  # an empty slot with no such suit
    seeds["hostile-empty-slot-suit-9.bin"] = record(fields(), bad)
    seeds["zero-record.bin"] = b"\x00" * 3076
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
