#!/usr/bin/env python3
"""Splits the game's assets into the browser game's two packages.

    split_web_packages.py ASSETS OUT FILE_OR_FOLDER...

OUT/first holds what the first scene reads: the files and folders named (its scene file, and the
templates its code reads, such as a kept game's pieces), the templates and pictures they name,
and the baked font; the page waits for it before its first frame. OUT/rest
holds every other file, the sounds among them, fetched while the player reads the menu (the
game's sound starts switched off, and the browser's game holds its sounds until they arrive).
The font's source (.ttf) goes in neither: the game reads the baked font.
"""
import json
import shutil
import sys
from pathlib import Path

FONT = "fonts/game.font"
SOUNDS = "sounds/"  # fetched with the rest


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from strings_in(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings_in(item)


def files_read(assets, named):
    """The files and the folders' files named, and every asset file they name, through the
    templates they name: a text that is a file's path ("sprites/cell_1.png") or a template's key
    ("prefab/ModeMenu")."""
    wanted, waiting = set(), []
    for name in named:
        folder = assets / name
        waiting += [p.relative_to(assets).as_posix() for p in folder.rglob("*") if p.is_file()] if folder.is_dir() else [name]
    while waiting:
        name = waiting.pop()
        if name in wanted:
            continue
        wanted.add(name)
        if name.endswith(".json"):
            for text in strings_in(json.loads((assets / name).read_text(encoding="utf-8"))):
                if "/" in text and len(text) < 256 and text.isprintable():  # a path, not a label
                    waiting += [file for file in (text, text + ".json") if (assets / file).is_file()]
    return {name for name in wanted if not name.startswith(SOUNDS)} | {FONT}


def main(assets, out, named):
    first = files_read(assets, named)
    if out.exists():
        shutil.rmtree(out)
    for path in sorted(assets.rglob("*")):
        name = path.relative_to(assets).as_posix()
        if not path.is_file() or path.suffix == ".ttf":
            continue
        target = out / ("first" if name in first else "rest") / name
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(path, target)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit("usage: split_web_packages.py ASSETS OUT FILE_OR_FOLDER...")
    main(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:])
