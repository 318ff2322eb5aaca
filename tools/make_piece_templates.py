#!/usr/bin/env python3
"""Writes the piece templates of both games and the board-cell template.

    python3 tools/make_piece_templates.py [ASSET_ROOT]

ASSET_ROOT defaults to the assets/ folder beside tools/. Writes, under it,
prefab/BL_Tetromino/<piece name>.json for the 24 pieces and prefab/BL_Tetromino/block_pole.json.
The output depends on nothing but this file: running it twice gives the same bytes.

Each piece is drawn below, top row first, one character a cell:
    X  a mino
    .  no mino
    o  a mino on the piece's origin
    +  the piece's origin, no mino there
One cell is one unit, so every mino lies at a whole-cell offset from the origin. Where the
origin sits is fixed by the tray and brick-spawn offsets, which centre a piece by its
bounding box: e.g. "Bl_Tet_J" has its box centre half a cell below the origin and its lowest
row one row below it; the nine 3 x 3 pieces have the origin in the middle of their box.

A piece object carries, disabled until a game deals it: BlockTetromino and a HitArea over its
bounding box (the block tray enables both), and BrickInvTetromino (the brick game enables
it). Its only children are its minos, each with a picture and a BrickInvMino; the colouring
replaces both when the piece is dealt.
"""

import json
import sys
from pathlib import Path

CELL_SPRITE = "sprites/cell_1.png"
CELL_INDEX = 1  # the colour index of CELL_SPRITE

# name -> (drawing, allowRotation, limitRotation). Turning is pointless for the shapes that
# look the same in every turn; shapes that look the same after a half turn only alternate
# between two positions.
PIECES = {
    "Bl_Tet_J": ("""
        X+.
        XXX""", True, False),
    "Bl_Tet_L": ("""
        ..X
        XoX""", True, False),
    "Bl_Tet_L_3": ("""
        X..
        X+.
        XXX""", True, False),
    "Bl_Tet_L_3_big": ("""
        X..
        Xo.
        XXX""", True, False),
    "Bl_Tet_O": ("""
        Xo
        XX""", False, False),
    "Bl_Tet_O_3": ("""
        XXX
        XoX
        XXX""", False, False),
    "Bl_Tet_I_1": ("""
        o""", False, False),
    "Bl_Tet_I_2": ("""
        oX""", True, True),
    "Bl_Tet_I_3": ("""
        XoX""", True, True),
    "Bl_Tet_I_4": ("""
        XoXX""", True, True),
    "Bl_Tet_I_5": ("""
        XXoXX""", True, True),
    "Bl_Tet_J_small": ("""
        X+
        XX""", True, False),
    "Bl_Tet_S": ("""
        .XX
        Xo.""", True, True),
    "Bl_Tet_Z": ("""
        XX.
        .oX""", True, True),
    "Bl_Tet_T": ("""
        XoX
        .X.""", True, False),
    "Bl_Tet_X": ("""
        .X.
        XoX
        .X.""", False, False),
    "Bl_Tet_O_L": ("""
        .oX
        XXX""", True, False),
    "Bl_Tet_O_J": ("""
        Xo.
        XXX""", True, False),
    "Bl_Tet_J_big": ("""
        X..
        X+X
        XXX""", True, False),
    "Bl_Tet_L_big": ("""
        ..X
        X+X
        XXX""", True, False),
    "Bl_Tet_S_big": ("""
        .XX
        .o.
        XX.""", True, True),
    "Bl_Tet_T_big": ("""
        XXX
        .o.
        .X.""", True, False),
    "Bl_Tet_U": ("""
        X.X
        XoX""", True, False),
    "Bl_Tet_Z_big": ("""
        XX.
        .o.
        .XX""", True, True),
}


def cells_of(drawing):
    """The minos (x, y) relative to the origin, in reading order (top row first)."""
    rows = [line.strip() for line in drawing.strip().splitlines()]
    origins = [(c, r) for r, row in enumerate(rows) for c, ch in enumerate(row) if ch in "o+"]
    if len(origins) != 1:
        raise ValueError("a drawing needs exactly one origin mark")
    origin_col, origin_row = origins[0]
    return [(c - origin_col, origin_row - r)
            for r, row in enumerate(rows) for c, ch in enumerate(row) if ch in "Xo"]


def number(value):
    """Whole numbers as integers, halves as they are."""
    return int(value) if float(value).is_integer() else value


def cell_components():
    return [{"type": "SpriteRenderer", "sprite": CELL_SPRITE},
            {"type": "BrickInvMino", "minoIndex": CELL_INDEX}]


def piece_template(name, drawing, allow_rotation, limit_rotation):
    cells = cells_of(drawing)
    xs = [x for x, _ in cells]
    ys = [y for _, y in cells]
    size = [max(xs) - min(xs) + 1, max(ys) - min(ys) + 1]
    centre = [number((max(xs) + min(xs)) / 2), number((max(ys) + min(ys)) / 2)]
    piece = {"name": name, "components": [
        {"type": "BlockTetromino", "enabled": False},
        {"type": "HitArea", "enabled": False, "size": size, "offset": centre},
        {"type": "BrickInvTetromino", "enabled": False,
         "allowRotation": allow_rotation, "limitRotation": limit_rotation}]}
    minos = [{"name": "mino", "parent": name, "position": [x, y, 0], "components": cell_components()}
             for x, y in cells]
    return [piece] + minos


def write_template(path, objects):
    lines = ",\n".join(json.dumps(o, separators=(",", ":")) for o in objects)
    path.write_text('{"objects":[\n' + lines + "\n]}\n")


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    folder = root / "prefab" / "BL_Tetromino"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (drawing, allow_rotation, limit_rotation) in PIECES.items():
        write_template(folder / f"{name}.json", piece_template(name, drawing, allow_rotation, limit_rotation))
    write_template(folder / "block_pole.json", [{"name": "block_pole", "components": cell_components()}])


if __name__ == "__main__":
    main()
