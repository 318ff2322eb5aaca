#!/usr/bin/env python3
"""Writes the game's font (fonts/game.ttf) under assets/: DejaVu Sans Bold cut to the characters
the game can draw, so the download carries a few dozen glyphs instead of thousands.

Usage: /usr/bin/python3 tools/make_font.py [ASSETS_DIR]   (default: assets beside this folder)

Needs Debian's fonts-dejavu-core (the source font) and python3-fonttools (the cutting), which is
why it runs under Debian's own Python. Run it after the scene generators: the characters are
those of every text label in the scenes and templates under ASSETS_DIR, plus those the code
itself draws (below). Fails, naming them, when the source font lacks any of them.

The cut keeps what the game's font loader reads: outlines, advances, the line's ascent and
descent, and the kerning table ('kern'); it drops hinting (the loader draws unhinted) and the
layout tables (the loader kerns from 'kern' alone), and keeps the font's copyright and licence
names. Deterministic: the same file for the same scenes and the same source font.
"""
import glob
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "assets"))
SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# What the code draws besides the labels' own texts.
CODE_TEXTS = [
    "0123456789-",  # scores and bests; "-" stands for a best that cannot be read
    "?",  # the loader draws any character the font lacks as its '?'
    "Copied to the clipboard",  # the desktop's notice after a share
    "Ascendo 8 x 10 12 Plain Match3 Classic Easy Hard \u00b7",  # the mode names of the games and game over
    "Difficulty: ",  # the main menu's difficulty button, naming the chosen one
    "\u2605 \u2014",  # a mode's best on the main menu, or none yet
    "Lines Rows Groups cleared", "Last game games", "h min s", "best",  # the statistics screen's figures
    # the daily game: its dates ("Mon 4 Jan"), results, streak, wait, labels and endings
    "Mon Tue Wed Thu Fri Sat Sun Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec",
    "Daily practice: Not played yet In progress: Today's result: Result of Streak: day days No streak yet",
    "Next game in h min Play Continue Practice",
    "Advert \u00b7 placeholder banner", "a placeholder full-screen advert", "\u00d7",  # the advert stand-ins
]

# name table records kept: family, style and version names (0-6) and the licence (13, 14),
# which the font's licence asks every copy to carry.
NAME_IDS = [0, 1, 2, 3, 4, 5, 6, 13, 14]


def label_texts(node):
    """Every TextLabel text in a scene or template document."""
    if isinstance(node, dict):
        if node.get("type") == "TextLabel" and isinstance(node.get("text"), str):
            yield node["text"]
        for value in node.values():
            yield from label_texts(value)
    elif isinstance(node, list):
        for value in node:
            yield from label_texts(value)


def game_characters():
    texts = list(CODE_TEXTS)
    for folder in ("scenes", "prefab"):
        for path in sorted(glob.glob(os.path.join(ROOT, folder, "**", "*.json"), recursive=True)):
            with open(path, encoding="utf-8") as f:
                texts.extend(label_texts(json.load(f)))
    # Line breaks split a label into lines; they are never drawn.
    return sorted(set("".join(texts)) - {"\n"})


def main():
    characters = game_characters()
    missing = [c for c in characters if ord(c) not in TTFont(SOURCE).getBestCmap()]
    if missing:
        sys.exit("make_font: " + SOURCE + " lacks " + ", ".join(f"U+{ord(c):04X}" for c in missing))

    options = subset.Options()
    options.hinting = False
    options.legacy_kern = True
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "FFTM"]  # FFTM: the maker's timestamps
    options.name_IDs = NAME_IDS
    font = subset.load_font(SOURCE, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    out = os.path.join(ROOT, "fonts", "game.ttf")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subset.save_font(font, out, options)
    print(f"make_font: {len(characters)} characters, {os.path.getsize(out)} bytes in {out}")


if __name__ == "__main__":
    main()
