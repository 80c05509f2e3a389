#!/usr/bin/env python3
"""Writes the seed inputs of the fuzzers into tests/fuzz-corpus/{save,wav,settings,history}/.

Names say what the reader must do with them: "valid-*" are restored,
"short-*" and "hostile-*" are refused; anything else only has to leave the
table whole.
"""
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "..", "..", "tests", "fuzz-corpus")
OUT = os.path.join(CORPUS, "save")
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
    czech = record(fields(FormGame=8, VidGame=4, Trump=0, TablePos=2, PlayerPoints=87,
                          CompPoints=-30, PromptCode=0, ButtonCode=3),
                   dealt(2, [5, 7, 3, 0, 0, 21, 0]))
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
    write(OUT, seeds)
    write(os.path.join(CORPUS, "wav"), wav_seeds())
    write(os.path.join(CORPUS, "settings"), settings_seeds())
    write(os.path.join(CORPUS, "history"), history_seeds())


def write(folder, seeds):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def chunk(tag, body, length=None):
    data = tag + struct.pack("<I", len(body) if length is None else length) + body
    return data + (b"\0" if len(body) % 2 else b"")


def wav(fmt_body, data_body, extra=b"", data_length=None, fmt_first=True):
    fmt = chunk(b"fmt ", fmt_body)
    data = chunk(b"data", data_body, data_length)
    body = b"WAVE" + (fmt + extra + data if fmt_first else data + fmt)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def pcm(channels, rate, bits, fmt=1, byte_rate=None):
    align = channels * bits // 8
    return struct.pack("<HHIIHH", fmt, channels, rate, rate * align if byte_rate is None else byte_rate,
                       align, bits)


def wav_seeds():
    """Headers of the voice and effect files: good ones and the ways they go wrong."""
    return {
        "valid-mono16.wav": wav(pcm(1, 22050, 16), bytes(2000)),
        "valid-list-chunk-odd.wav": wav(pcm(2, 44100, 16), bytes(400), extra=chunk(b"LIST", b"abc")),
        "valid-float32.wav": wav(pcm(2, 48000, 32, fmt=3), bytes(384)),
        "streaming-length.wav": wav(pcm(1, 8000, 8), bytes(100), data_length=0xFFFFFFFF),
        "hostile-byte-rate.wav": wav(pcm(1, 22050, 16, byte_rate=1), bytes(200)),
        "hostile-data-before-fmt.wav": wav(pcm(1, 22050, 16), bytes(200), fmt_first=False),
        "hostile-adpcm.wav": wav(pcm(1, 22050, 16, fmt=2), bytes(200)),
        "short-header.wav": wav(pcm(1, 22050, 16), bytes(200))[:20],
    }


FIRST_RUN = ("Animation=1\nAnimationSpeed=30\nCallNewGame=1\nCheckingSharper=1\nColorTable=0\n"
             "FormGame=0\nHeight=437\nLanguage=0\nLevel=1\nLevelSharper=0\nNumberOrPercent=0\n"
             "PanelColor=0\nPropertiesPage=0\nSaveGame=1\nSizeStateWindow=0\nSizeWindowGame=1\n"
             "Sound=0\nStBar=1\nStatComp=4\nStatMy=7\nStatNobodys=1\nStatistica=1\n"
             "StatisticaSeparate=0\nStyleGame=5\nSuit=36\nSuit1=0\nTrumpLeftOrRight=0\n"
             "TrumpSuitOrOld=1\nVidGame=0\nVoiceOld=0\nVoiceSex=0\nWidth=600\n")


def settings_seeds():
    """Settings files after the fuzzer's fixed head of valid counters."""
    return {
        "valid-first-run.conf": ("[General]\n" + FIRST_RUN).encode(),
        "open-quote.conf": ("Width=\"\n" + FIRST_RUN).encode(),
        "quote-in-a-name.conf": ("\"Suit=3\n" + FIRST_RUN).encode(),
        "junk-before-keys.conf": b"\x01\x00\xff junk\n[General]\n" + FIRST_RUN.encode(),
        "bom-crlf.conf": ("\ufeff[General]\r\n" + FIRST_RUN.replace("\n", "\r\n")).encode(),
        "duplicates-and-no-equals.conf": ("Suit=40\nStyleGame\n" + FIRST_RUN + "Suit=41\n").encode(),
        "out-of-range.conf": b"AnimationSpeed=0\nVidGame=4\nFormGame=1\nLevel=5000000000\n"
                             b"StatMy=-3\nSuit=\"49\"\n",
        "other-section.conf": b"[Other]\nStyleGame=9\n[General]\nStyleGame=3\n",
        "continued-line.conf": b"Language=1\\\nStyleGame=2\n",
    }


def history_record(time, kind=0, variant=1, opponent=5, result=0, check=0, match=0, points=(0, 0),
                   bouts=0, swaps=0, log=b"", entry=0, log_full=0):
    payload = struct.pack("<BBqBBBBBBBBhhHHH", 1, entry, time, kind, variant, opponent, 0, result,
                          check, match, log_full, points[0], points[1], bouts, swaps, len(log) // 4)
    payload += log
    return b"TvHr" + struct.pack("<II", len(payload), zlib.crc32(payload)) + payload


def history_seeds():
    """history.dat: whole files, a cut and a damaged record, and logs the review must survive."""
    # A plain game: the deal, the opponent, the hands, two plays, the end.
    log = bytes([0, 0, 1, 3, 1, 5, 0, 1, 3, 0, 4, 0, 3, 1, 20, 0,
                 4, 1, 20, 2, 4, 0, 4, 3, 6, 0, 0, 0, 10, 0, 0, 0])
    plain = history_record(1765800000, bouts=1, log=log)
    czech = history_record(1765800100, kind=4, variant=4, result=0, match=1, points=(40, 104),
                           log=bytes([0, 4, 4, 0, 10, 0, 0, 0]))
    sharper = history_record(1765800200, opponent=4, result=0, check=1, swaps=1,
                             log=bytes([0, 0, 1, 3, 1, 4, 0, 0, 8, 30, 2, 0, 10, 1, 0, 0, 11, 1, 0, 0]))
    cleared = history_record(1765800300, entry=1, variant=0, opponent=0)
    damaged = bytearray(czech)
    damaged[20] ^= 0xFF
    return {
        "valid-three-games.dat": plain + czech + sharper,
        "valid-cleared-then-a-game.dat": plain + cleared + czech,
        "cut-last-record.dat": plain + czech[:-5],
        "damaged-middle-record.dat": plain + bytes(damaged) + sharper,
        "hostile-wild-log.dat": history_record(1, log=bytes(range(256)) * 4),
        "hostile-huge-length.dat": b"TvHr\xff\xff\xff\x7f" + bytes(8) + plain,
        "empty.dat": b"",
    }


if __name__ == "__main__":
    main()
