#!/usr/bin/env python3
"""Draws the built-in 8-point "mini" font and writes display/text/MiniBitmapFontData.inc.

The glyphs are drawn below as rows of '#' (opaque white) and '.' (transparent).
They are packed into a 128 x 64 sheet in shelves, tallest glyphs first, one
transparent pixel apart; the descriptor lists them in sheet order (by y, then x).

The sheet is stored as a zlib stream of straight big-endian ARGB words, cut
into 310 big-endian 32-bit words: the stream is brought to exactly 1240 bytes
by keeping a few leading pixel bytes in a stored deflate block and by empty
stored blocks, both of which any inflater reads.

Run:  python3 tools/minifont/generate.py [--preview sheet.png]
"""
import os
import struct
import sys
import zlib

SHEET_W, SHEET_H = 128, 64
STREAM_BYTES = 1240
LINE_HEIGHT, BASE, SIZE = 8, 7, 8

# code: (xoffset, yoffset, xadvance, rows)
G = {}


def glyph(ch, xoff, yoff, adv, *rows):
    code = ch if isinstance(ch, int) else ord(ch)
    assert code not in G, code
    widths = {len(r) for r in rows}
    assert len(widths) <= 1, (code, rows)
    G[code] = (xoff, yoff, adv, list(rows))


# ---- capitals, 5 x 5 on the cap line (rows 2..6) -------------------------
CAPS = {
    'A': [".###.", "#...#", "#####", "#...#", "#...#"],
    'B': ["####.", "#...#", "####.", "#...#", "####."],
    'C': [".####", "#....", "#....", "#....", ".####"],
    'D': ["####.", "#...#", "#...#", "#...#", "####."],
    'E': ["#####", "#....", "####.", "#....", "#####"],
    'F': ["#####", "#....", "####.", "#....", "#...."],
    'G': [".####", "#....", "#..##", "#...#", ".####"],
    'H': ["#...#", "#...#", "#####", "#...#", "#...#"],
    'K': ["#...#", "#..#.", "###..", "#..#.", "#...#"],
    'M': ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    'N': ["#...#", "##..#", "#.#.#", "#..##", "#...#"],
    'O': [".###.", "#...#", "#...#", "#...#", ".###."],
    'P': ["####.", "#...#", "####.", "#....", "#...."],
    'R': ["####.", "#...#", "####.", "#..#.", "#...#"],
    'S': [".####", "#....", ".###.", "....#", "####."],
    'T': ["#####", "..#..", "..#..", "..#..", "..#.."],
    'U': ["#...#", "#...#", "#...#", "#...#", ".###."],
    'V': ["#...#", "#...#", "#...#", ".#.#.", "..#.."],
    'X': ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    'Y': ["#...#", ".#.#.", "..#..", "..#..", "..#.."],
    'Z': ["#####", "...#.", "..#..", ".#...", "#####"],
}
for ch, rows in CAPS.items():
    glyph(ch, 0, 2, 6, *rows)
glyph('I', 0, 2, 2, "#", "#", "#", "#", "#")
glyph('J', 0, 2, 5, "...#", "...#", "...#", "#..#", ".##.")
glyph('L', 0, 2, 5, "#...", "#...", "#...", "#...", "####")
glyph('Q', 0, 2, 6, ".###.", "#...#", "#...#", "#...#", ".###.", "...##")
glyph('W', 0, 2, 8, "#.....#", "#.....#", "#..#..#", "#.#.#.#", ".#...#.")

# ---- digits ----------------------------------------------------------------
DIGITS = {
    '0': [".###.", "#...#", "#.#.#", "#...#", ".###."],
    '2': ["####.", "....#", ".###.", "#....", "#####"],
    '3': ["####.", "....#", ".###.", "....#", "####."],
    '4': ["#...#", "#...#", "#####", "....#", "....#"],
    '5': ["#####", "#....", "####.", "....#", "####."],
    '6': [".###.", "#....", "####.", "#...#", ".###."],
    '8': [".###.", "#...#", ".###.", "#...#", ".###."],
    '9': [".###.", "#...#", ".####", "....#", ".###."],
}
for ch, rows in DIGITS.items():
    glyph(ch, 0, 2, 6, *rows)
glyph('1', 0, 2, 3, "##", ".#", ".#", ".#", ".#")
glyph('7', 0, 2, 5, "####", "...#", "..#.", ".#..", ".#..")

# ---- small letters: x-height 4 (rows 3..6), ascenders from row 2 ----------
SMALL4 = {
    'a': [".###", "#..#", "#..#", ".###"],
    'c': [".###", "#...", "#...", ".###"],
    'e': [".##.", "####", "#...", ".###"],
    'n': ["###.", "#..#", "#..#", "#..#"],
    'o': [".##.", "#..#", "#..#", ".##."],
    's': [".###", "##..", "..##", "###."],
    'u': ["#..#", "#..#", "#..#", ".###"],
    'v': ["#..#", "#..#", "#.#.", ".#.."],
    'x': ["#..#", ".##.", ".##.", "#..#"],
    'z': ["####", "..#.", ".#..", "####"],
}
for ch, rows in SMALL4.items():
    glyph(ch, 0, 3, 5, *rows)
glyph('b', 0, 2, 5, "#...", "###.", "#..#", "#..#", "###.")
glyph('d', 0, 2, 5, "...#", ".###", "#..#", "#..#", ".###")
glyph('h', 0, 2, 5, "#...", "###.", "#..#", "#..#", "#..#")
glyph('k', 0, 2, 5, "#...", "#..#", "###.", "#.#.", "#..#")
glyph('g', 0, 3, 5, ".###", "#..#", "#..#", ".###", "...#", "###.")
glyph('p', 0, 3, 5, "###.", "#..#", "#..#", "###.", "#...", "#...")
glyph('q', 0, 3, 5, ".###", "#..#", "#..#", ".###", "...#", "...#")
glyph('y', 0, 3, 5, "#..#", "#..#", "#..#", ".###", "...#", "###.")
glyph('t', 0, 2, 4, ".#.", "###", ".#.", ".#.", "..#")
glyph('i', 0, 2, 2, "#", ".", "#", "#", "#")
glyph('l', 0, 2, 2, "#", "#", "#", "#", "#")
glyph('f', 0, 2, 3, ".#", "##", "#.", "#.", "#.")
glyph('j', 0, 2, 3, ".#", "..", ".#", ".#", ".#", ".#", "#.")
glyph('m', 0, 3, 8, "###.##.", "#..#..#", "#..#..#", "#..#..#")
glyph('w', 0, 3, 8, "#.....#", "#..#..#", "#..#..#", ".##.##.")
glyph('r', 0, 3, 4, "###", "#..", "#..", "#..")

# ---- punctuation and symbols ---------------------------------------------
glyph('#', 0, 2, 6, ".#.#.", "#####", ".#.#.", "#####", ".#.#.")
glyph('%', 0, 2, 6, "##..#", "##.#.", "..#..", ".#.##", "#..##")
glyph('*', 0, 2, 6, "#.#.#", ".###.", "#####", ".###.", "#.#.#")
glyph('+', 0, 2, 6, "..#..", "..#..", "#####", "..#..", "..#..")
glyph('/', 0, 2, 6, "....#", "...#.", "..#..", ".#...", "#....")
glyph('\\', 0, 2, 6, "#....", ".#...", "..#..", "...#.", "....#")
glyph('@', 0, 2, 6, ".###.", "#.#.#", "#.###", "#....", ".###.")
glyph('?', 0, 2, 5, "###.", "...#", ".##.", "....", ".#..")
glyph('(', 0, 1, 3, ".#", "#.", "#.", "#.", "#.", "#.", ".#")
glyph(')', 0, 1, 3, "#.", ".#", ".#", ".#", ".#", ".#", "#.")
glyph('[', 0, 1, 3, "##", "#.", "#.", "#.", "#.", "#.", "##")
glyph(']', 0, 1, 3, "##", ".#", ".#", ".#", ".#", ".#", "##")
glyph('<', 0, 2, 4, "..#", ".#.", "#..", ".#.", "..#")
glyph('>', 0, 2, 4, "#..", ".#.", "..#", ".#.", "#..")
glyph('{', 0, 1, 4, ".##", ".#.", ".#.", "#..", ".#.", ".#.", ".##")
glyph('}', 0, 1, 4, "##.", ".#.", ".#.", "..#", ".#.", ".#.", "##.")
glyph('!', 1, 2, 3, "#", "#", "#", ".", "#")
glyph('"', 0, 2, 4, "#.#", "#.#")
glyph('$', 0, 1, 6, "..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#..")
glyph('&', 0, 2, 7, ".##...", "#..#..", ".##.#.", "#..#..", ".##.##")
glyph("'", 0, 2, 2, "#", "#")
glyph(',', 0, 6, 3, ".#", ".#", "#.")
glyph('-', 0, 4, 5, "####")
glyph('.', 0, 6, 2, "#")
glyph(':', 1, 3, 4, "#", ".", "#")
glyph(';', 0, 3, 4, ".#", "..", "..", ".#", ".#", "#.")
glyph('=', 0, 3, 6, "#####", ".....", "#####")
glyph('^', -1, 2, 4, ".##.", "#..#")
glyph('_', 0, 7, 6, "#####")
glyph('`', 0, 2, 3, "#.", ".#")
glyph('|', 1, 1, 4, "#", "#", "#", "#", "#", "#", "#")
glyph('~', 0, 3, 5, ".#.#", "#.#.")

# ---- Latin-1 symbols -------------------------------------------------------
glyph(161, 1, 3, 3, "#", ".", "#", "#", "#")
glyph(162, 0, 2, 5, "..#.", ".###", "#.#.", "#.#.", ".###", "..#.")
glyph(163, 0, 2, 5, "..##", ".#..", "###.", ".#..", "####")
glyph(164, 0, 2, 6, "#...#", ".###.", ".#.#.", ".###.", "#...#")
glyph(165, 0, 2, 6, "#...#", ".#.#.", "#####", "..#..", "..#..")
glyph(166, 1, 1, 4, "#", "#", "#", ".", "#", "#", "#")
glyph(167, 0, 1, 5, ".###", "#...", ".##.", "#..#", ".##.", "...#", "###.")
glyph(168, 0, 2, 4, "#.#")
glyph(169, 0, 1, 8, ".#####.", "#.....#", "#..##.#", "#.#...#", "#..##.#", "#.....#", ".#####.")
glyph(170, 0, 2, 4, ".##", "#.#", ".##", "...", "###")
glyph(171, 0, 3, 5, ".#.#", "#.#.", ".#.#")
glyph(172, 0, 4, 5, "####", "...#")
glyph(173, 0, 4, 5, "####")
glyph(174, 0, 1, 8, ".#####.", "#.....#", "#.##..#", "#.#.#.#", "#.##..#", "#.#.#.#", ".#####.")
glyph(175, 0, 1, 5, "####")
glyph(176, 0, 2, 4, ".#.", "#.#", ".#.")
glyph(177, 0, 2, 6, "..#..", "#####", "..#..", ".....", "#####")
glyph(178, 0, 1, 4, "##.", "..#", ".#.", "###")
glyph(179, 0, 1, 4, "###", ".##", "..#", "###")
glyph(180, 0, 2, 3, ".#", "#.")
glyph(181, 0, 3, 5, "#..#", "#..#", "#..#", "####", "#...")
glyph(182, 0, 1, 6, ".####", "###.#", "###.#", ".##.#", "..#.#", "..#.#", "..#.#")
glyph(183, 0, 4, 2, "#")
glyph(184, 0, 7, 3, ".#", "##")
glyph(185, 0, 1, 3, "##", ".#", ".#", ".#")
glyph(186, 0, 2, 4, ".#.", "#.#", ".#.", "...", "###")
glyph(187, 0, 3, 5, "#.#.", ".#.#", "#.#.")
glyph(188, 0, 2, 9, "##...#..", ".#..#...", ".#.#.#.#", "..#..###", ".#.....#")
glyph(189, 0, 2, 9, "##...#..", ".#..#...", ".#.#.##.", "..#...#.", ".#....##")
glyph(190, 0, 2, 9, "##...#..", ".#..#...", "##.#.#.#", "..#..###", ".#.....#")
glyph(191, 0, 3, 5, "..#.", "....", ".##.", "#...", ".###")
glyph(198, 0, 2, 10, ".########", "#...#....", "########.", "#...#....", "#...#####")
glyph(208, 0, 2, 6, ".###.", ".#..#", "###.#", ".#..#", ".###.")
glyph(215, 0, 3, 4, "#.#", ".#.", "#.#")
glyph(216, 0, 2, 6, ".###.", "#..##", "#.#.#", "##..#", ".###.")
glyph(222, 0, 2, 6, "#....", "####.", "#...#", "####.", "#....")
glyph(223, 0, 2, 5, ".##.", "#..#", "#.#.", "#..#", "#.#.")
glyph(230, 0, 3, 8, ".##.##.", "#..####", "#..#...", ".##.###")
glyph(240, 0, 1, 5, ".##.", "...#", ".###", "#..#", "#..#", ".##.")
glyph(247, 0, 2, 6, "..#..", ".....", "#####", ".....", "..#..")
glyph(248, 0, 3, 5, ".###", "#.##", "##.#", "###.")
glyph(254, 0, 2, 5, "#...", "###.", "#..#", "#..#", "###.", "#...", "#...")
glyph(8364, 0, 2, 7, "..####", ".#....", "#####.", ".#....", "..####")

# ---- accented letters ------------------------------------------------------
ACC5 = {
    'grave': [".#...", "..#.."],
    'acute': ["...#.", "..#.."],
    'circ': ["..#..", ".#.#."],
    'tilde': [".##.#", "#..#."],
    'diaer': [".#.#."],
}
ACC4 = {
    'grave': [".#..", "..#."],
    'acute': ["..#.", ".#.."],
    'circ': [".##.", "#..#"],
    'tilde': [".#.#", "#.#."],
    'diaer': ["#..#"],
}


def cap_accent(code, base, accent):
    rows = CAPS[base]
    mark = ACC5[accent]
    if accent == 'tilde':  # reaches two pixels above the line top
        glyph(code, 0, -2, 6, *mark, ".....", ".....", *rows)
    elif accent == 'diaer':
        glyph(code, 0, 0, 6, *mark, ".....", *rows)
    else:
        glyph(code, 0, -1, 6, *mark, ".....", *rows)


def small_accent(code, base, accent):
    xoff, yoff, adv, rows = SMALL_BASE[base]
    mark = ACC4[accent]
    top = yoff - 3  # rows above the x-height the base glyph starts at
    assert top == 0
    if accent == 'diaer':
        # the dots sit one row above the x-height gap; e keeps a 7-row region
        if base == 'e':
            glyph(code, xoff, 0, adv, "....", *mark, "....", *rows)
        else:
            glyph(code, xoff, 1, adv, *mark, "....", *rows)
    else:
        glyph(code, xoff, 0, adv, *mark, "....", *rows)


SMALL_BASE = {k: (0, 3, 5, v) for k, v in SMALL4.items()}

for code, base, accent in [
    (192, 'A', 'grave'), (193, 'A', 'acute'), (194, 'A', 'circ'), (195, 'A', 'tilde'), (196, 'A', 'diaer'),
    (200, 'E', 'grave'), (201, 'E', 'acute'), (202, 'E', 'circ'), (203, 'E', 'diaer'),
    (209, 'N', 'tilde'),
    (210, 'O', 'grave'), (211, 'O', 'acute'), (212, 'O', 'circ'), (213, 'O', 'tilde'), (214, 'O', 'diaer'),
    (217, 'U', 'grave'), (218, 'U', 'acute'), (219, 'U', 'circ'), (220, 'U', 'diaer'),
    (221, 'Y', 'acute'),
]:
    cap_accent(code, base, accent)
glyph(197, 0, -1, 6, "..#..", ".#.#.", "..#..", *CAPS['A'])
glyph(199, 0, 2, 6, *CAPS['C'], "..#..", ".##..")
glyph(204, -1, -1, 2, "#.", ".#", "..", ".#", ".#", ".#", ".#", ".#")
glyph(205, 0, -1, 2, ".#", "#.", "..", "#.", "#.", "#.", "#.", "#.")
glyph(206, -1, -1, 2, ".#.", "#.#", "...", ".#.", ".#.", ".#.", ".#.", ".#.")
glyph(207, -1, 0, 2, "#.#", "...", ".#.", ".#.", ".#.", ".#.", ".#.")

for code, base, accent in [
    (224, 'a', 'grave'), (225, 'a', 'acute'), (226, 'a', 'circ'), (227, 'a', 'tilde'), (228, 'a', 'diaer'),
    (232, 'e', 'grave'), (233, 'e', 'acute'), (234, 'e', 'circ'), (235, 'e', 'diaer'),
    (241, 'n', 'tilde'),
    (242, 'o', 'grave'), (243, 'o', 'acute'), (244, 'o', 'circ'), (245, 'o', 'tilde'), (246, 'o', 'diaer'),
    (249, 'u', 'grave'), (250, 'u', 'acute'), (251, 'u', 'circ'), (252, 'u', 'diaer'),
]:
    small_accent(code, base, accent)
glyph(229, 0, 0, 5, ".##.", "#..#", ".##.", *SMALL4['a'])
glyph(231, 0, 3, 5, *SMALL4['c'], "..#.", ".##.")
glyph(236, -1, 0, 2, "#.", ".#", "..", ".#", ".#", ".#", ".#")
glyph(237, 0, 0, 2, ".#", "#.", "..", "#.", "#.", "#.", "#.")
glyph(238, -1, 0, 2, ".#.", "#.#", "...", ".#.", ".#.", ".#.", ".#.")
glyph(239, -1, 1, 2, "#.#", "...", ".#.", ".#.", ".#.", ".#.")
Y_ROWS = G[ord('y')][3]
glyph(253, 0, 0, 5, *ACC4['acute'], "....", *Y_ROWS)
glyph(255, 0, 0, 5, "....", *ACC4['diaer'], "....", *Y_ROWS)

SPACE = 32

# ---- the metrics the font must keep for printable ASCII --------------------
ASCII_METRICS = [
    ((5, 5, 0, 2, 6), "#%*+/02345689@ABCDEFGHKMNOPRSTUVXYZ\\"),
    ((4, 4, 0, 3, 5), "acenosuvxz"),
    ((4, 5, 0, 2, 5), "7?JLbdhk"),
    ((2, 7, 0, 1, 3), "()[]"),
    ((4, 6, 0, 3, 5), "gpqy"),
    ((3, 5, 0, 2, 4), "<>t"),
    ((1, 5, 0, 2, 2), "Iil"),
    ((2, 5, 0, 2, 3), "1f"),
    ((7, 4, 0, 3, 8), "mw"),
    ((3, 7, 0, 1, 4), "{}"),
    ((1, 5, 1, 2, 3), "!"),
    ((3, 2, 0, 2, 4), '"'),
    ((5, 7, 0, 1, 6), "$"),
    ((6, 5, 0, 2, 7), "&"),
    ((1, 2, 0, 2, 2), "'"),
    ((2, 3, 0, 6, 3), ","),
    ((4, 1, 0, 4, 5), "-"),
    ((1, 1, 0, 6, 2), "."),
    ((1, 3, 1, 3, 4), ":"),
    ((2, 6, 0, 3, 4), ";"),
    ((5, 3, 0, 3, 6), "="),
    ((5, 6, 0, 2, 6), "Q"),
    ((7, 5, 0, 2, 8), "W"),
    ((4, 2, -1, 2, 4), "^"),
    ((5, 1, 0, 7, 6), "_"),
    ((2, 2, 0, 2, 3), "`"),
    ((2, 7, 0, 2, 3), "j"),
    ((3, 4, 0, 3, 4), "r"),
    ((1, 7, 1, 1, 4), "|"),
    ((4, 2, 0, 3, 5), "~"),
]


def check():
    codes = set(range(33, 127)) | set(range(161, 256)) | {8364}
    assert set(G) == codes, sorted(codes ^ set(G))
    seen = set()
    for (w, h, xo, yo, adv), chars in ASCII_METRICS:
        for ch in chars:
            xoff, yoff, a, rows = G[ord(ch)]
            got = (len(rows[0]), len(rows), xoff, yoff, a)
            assert got == (w, h, xo, yo, adv), (ch, got, (w, h, xo, yo, adv))
            seen.add(ord(ch))
    assert seen == set(range(33, 127)), sorted(set(range(33, 127)) - seen)
    fixed = {198: (9, 5, None, 2, 10), 190: (8, 5, None, None, 9), 8364: (6, 5, 0, 2, 7)}
    for c in [192, 193, 194, 197, 200, 201, 202, 210, 211, 212, 217, 218, 219, 221]:
        fixed[c] = (5, 8, None, -1, 6)
    for c in [195, 209, 213]:
        fixed[c] = (5, 9, None, -2, None)
    for c in [224, 225, 226, 227, 232, 233, 234, 235, 241, 242, 243, 244, 245, 249, 250, 251]:
        fixed[c] = (4, 7, None, 0, 5)
    for c in [204, 206, 207]:
        fixed[c] = (None, None, -1, None, 2)
    for c, want in fixed.items():
        xoff, yoff, a, rows = G[c]
        got = (len(rows[0]), len(rows), xoff, yoff, a)
        for g, wv in zip(got, want):
            assert wv is None or g == wv, (c, got, want)
    for c, (xoff, yoff, a, rows) in G.items():
        assert 2 <= a <= 10 and -1 <= xoff <= 1, c
        assert -2 <= yoff <= 7 and yoff + len(rows) <= 9, c
        assert any('#' in r for r in rows), c


def pack():
    """Shelves from the top left, tallest glyphs first, ties by code."""
    order = sorted(G, key=lambda c: (-len(G[c][3]), c))
    places = {}
    x, y, shelf = 1, 1, 0
    for c in order:
        rows = G[c][3]
        w, h = len(rows[0]), len(rows)
        if x + w > SHEET_W - 1:
            x, y, shelf = 1, y + shelf + 1, 0
        places[c] = (x, y)
        x += w + 1
        shelf = max(shelf, h)
        assert y + h <= SHEET_H - 1, "sheet is full"
    # the space has no area; it goes on a row of its own below the glyphs
    places[SPACE] = (6, y + shelf + 1)
    return places


def render(places):
    pixels = [[0] * SHEET_W for _ in range(SHEET_H)]
    for c, (x, y) in places.items():
        if c == SPACE:
            continue
        for dy, row in enumerate(G[c][3]):
            for dx, ch in enumerate(row):
                if ch == '#':
                    pixels[y + dy][x + dx] = 0xFFFFFFFF
    return pixels


def stream_of(raw):
    """A zlib stream of `raw` (header 78 DA) that is exactly STREAM_BYTES long.

    Leading pixel bytes go into a stored block until the compressed rest is
    about to fill the stream; empty stored blocks (5 bytes each) make up the rest.
    """
    adler = struct.pack(">I", zlib.adler32(raw) & 0xFFFFFFFF)
    best = None
    for stored in range(0, 8192):
        deflater = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
        body = deflater.compress(raw[stored:]) + deflater.flush()
        prefix = b""
        if stored:
            prefix = b"\x00" + struct.pack("<HH", stored, stored ^ 0xFFFF) + raw[:stored]
        length = 2 + len(prefix) + len(body) + 4
        if length > STREAM_BYTES:
            break
        empty = STREAM_BYTES - length
        if empty % 5 == 0 and (best is None or empty < best[0]):
            best = (empty, prefix, body)
    if best is None:
        raise SystemExit("the sheet does not fit in %d compressed bytes" % STREAM_BYTES)
    empty, prefix, body = best
    out = b"\x78\xda" + prefix + b"\x00\x00\x00\xff\xff" * (empty // 5) + body + adler
    assert len(out) == STREAM_BYTES
    assert zlib.decompress(out) == raw
    return out


def descriptor(places):
    lines = ['<font>',
             '  <info face="mini" size="%d" bold="0" italic="0" smooth="0"/>' % SIZE,
             '  <common lineHeight="%d" base="%d" scaleW="%d" scaleH="%d" pages="1" packed="0"/>'
             % (LINE_HEIGHT, BASE, SHEET_W, SHEET_H),
             '  <chars count="%d">' % (len(G) + 1)]
    order = sorted(places, key=lambda c: (places[c][1], places[c][0]))
    for c in order:
        x, y = places[c]
        if c == SPACE:
            w = h = xoff = 0
            yoff, adv = 127, 3
        else:
            xoff, yoff, adv, rows = G[c]
            w, h = len(rows[0]), len(rows)
        lines.append('    <char id="%d" x="%d" y="%d" width="%d" height="%d" xoffset="%d" yoffset="%d" xadvance="%d"/>'
                     % (c, x, y, w, h, xoff, yoff, adv))
    lines += ['  </chars>', '</font>']
    return "\n".join(lines)


def write_png(path, pixels, zoom=6):
    w, h = SHEET_W * zoom, SHEET_H * zoom
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            v = pixels[y // zoom][x // zoom]
            raw += b"\xff\xff\xff" if v else b"\x20\x20\x40"
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    check()
    places = pack()
    pixels = render(places)
    raw = b"".join(struct.pack(">I", v) for row in pixels for v in row)
    stream = stream_of(raw)
    words = struct.unpack(">%dI" % (len(stream) // 4), stream)
    out = ["// Generated by tools/minifont/generate.py from the glyph drawings there; do not edit.",
           "// The glyph sheet (128 x 64 straight ARGB, zlib) and the font descriptor of \"mini\".",
           "",
           "static const uint32_t kBitmapWords[%d] = {" % len(words)]
    for i in range(0, len(words), 6):
        out.append("    " + " ".join("0x%08x," % w for w in words[i:i + 6]))
    out += ["};", "", 'static const char kXmlText[] = R"XML(' + descriptor(places) + ')XML";', ""]
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    target = os.path.join(root, "display", "text", "MiniBitmapFontData.inc")
    with open(target, "w") as f:
        f.write("\n".join(out))
    if len(sys.argv) > 2 and sys.argv[1] == "--preview":
        write_png(sys.argv[2], pixels)
    used = max(y + len(G[c][3]) for c, (x, y) in places.items() if c != SPACE)
    print("wrote %s: %d words, %d glyphs, sheet rows used 1..%d" % (target, len(words), len(places), used - 1))


if __name__ == "__main__":
    main()
