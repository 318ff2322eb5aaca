#!/usr/bin/env python3
"""Writes the "How to play" pages (prefab/HowToPlay/<game>.json, one for each game type and
variant) and the banners of the first games' hints (prefab/Hints/<hint>.json) under assets/.

Usage: tools/make_how_to_play.py [ASSETS_DIR]   (default: assets beside this folder)

Deterministic: the same files every run (python3 standard library only).

A page opens over the mode menu, in the main menu's world units (its camera at y 8.3, size
13.3333: a 9:16 screen shows x -7.5..7.5 and y -5.03..21.63). It is a question's kind of
screen: a cover that takes every press, a panel, and its "Back" button, which the back key
presses. Each rule has a small picture on the left, drawn with the boards' own cell pictures
and the controls' symbols, and its few lines on the right. Depth: the page at z -9.6, in front
of the mode menu (-8) and its marker (-9.5), behind the terms panel (-9.7).

A hint's banner is made under a game's Canvas, whose units are pixels of a 1080 x 1920 screen;
the game places it (GameHints). It has no hit area: a press goes to the game under it.
"""
from scene_files import *  # noqa: F403 (the palette and the builders)
from make_menu_scenes import BACK_KEY, CAMERA_Y, COVER, push_button

PAGE_Z = -9.6
PAGE_PANEL = [13.6, 25.4]
CELL = 0.62          # a picture's cell, in world units
PICTURE_X = -4.15    # the middle of the pictures' column
TEXT_X = -1.45       # the left edge of the rules' lines
RULE_TEXT = 0.45
RULES_TOP, RULES_BOTTOM = 16.9, -0.6  # the band the rules share, each in its own row
HIGHLIGHT = GOLD + "66"  # the light a clearing line or group stands in, as in the game
GHOST = "#ffffff40"      # the faint copy of a dragged piece where it would land


def cell(name, parent, x, y, colour, size=CELL, color=None, step=CELL):
    """A board cell of a colour index (0: an empty slot) at (x, y) steps from the picture's middle."""
    path = "sprites/cell_empty.png" if colour == 0 else f"sprites/cell_{colour}.png"
    c = {"type": "SpriteRenderer", "sprite": path, "size": [size, size]}
    if color:
        c["color"] = color
    return obj(name, parent, [round(x * step, 3), round(y * step, 3), 0], components=[c])


def cells(parent, rows, prefix="c", step=CELL, dy=0.0):
    """A grid of cells drawn as rows of digits (colour indices, '.' nothing), top row first,
    centred on the picture (raised by dy steps)."""
    objs = []
    height, width = len(rows), max(len(r) for r in rows)
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch == ".":
                continue
            x, y = c - (width - 1) / 2, (height - 1) / 2 - r + dy
            objs.append(cell(f"{prefix}_{c}_{r}", parent, x, y, int(ch), size=step, step=step))
    return objs


def symbol(name, parent, x, y, picture, turn=0, size=0.7, color=INK):
    o = obj(name, parent, [round(x * CELL, 3), round(y * CELL, 3), -0.02],
            components=[{"type": "SpriteRenderer", "sprite": picture, "color": color, "size": [size, size]}])
    if turn:
        o["rotation"] = turn
    return o


def light(name, parent, x, y, size, step=CELL):
    """The light behind cells that clear: (x, y) its middle and size its cells, from the picture's middle."""
    return obj(name, parent, [round(x * step, 3), round(y * step, 3), 0.02],
               components=[panel(HIGHLIGHT, [round(size[0] * step + 0.16, 3), round(size[1] * step + 0.16, 3)])])


# --- the pictures ------------------------------------------------------------------------------

def drag_picture(p, colours):
    """A piece lifted from the tray toward the board, its faint copy where it would land."""
    objs = cells(p, ["00000", "00000"], "slot", dy=1.0)
    for i, (x, y) in enumerate(((0, 1.5), (0, 0.5), (1, 0.5))):
        objs.append(cell(f"ghost_{i}", p, x, y, colours[i], color=GHOST))
    objs.append(obj("tray", p, [0, round(-1.55 * CELL, 3), 0.04],
                    components=[panel("#2f4270", [round(5.4 * CELL, 3), round(1.9 * CELL, 3)])]))
    for i, (x, y) in enumerate(((-1.6, -1.1), (-1.6, -1.9), (-0.8, -1.9))):
        objs.append(cell(f"piece_{i}", p, x, y, colours[i], size=round(CELL * 0.75, 3)))
    objs.append(symbol("arrow", p, 1.2, -1.5, "sprites/arrow.png", 45, 0.6, GOLD))
    return objs


def full_row_picture(p):
    return [light("light", p, 0, 0, [6, 1])] + cells(p, ["003000", "666666", "050001"])


def tray_picture(p):
    objs = [obj("tray", p, [0, 0, 0.04], components=[panel("#2f4270", [round(6.4 * CELL, 3), round(2.4 * CELL, 3)])])]
    small = round(CELL * 0.7, 3)
    shapes = [((-2.2, 0.35), (-2.2, -0.35)), ((-0.35, 0.35), (0.35, 0.35), (0.35, -0.35)),
              ((1.85, -0.35), (2.55, -0.35), (1.85, 0.35), (2.55, 0.35))]
    for i, shape in enumerate(shapes):
        for j, (x, y) in enumerate(shape):
            objs.append(cell(f"piece_{i}_{j}", p, x - 0.15, y, (2, 7, 5)[i], size=small))
    return objs


def group_of_three_picture(p):
    # The L of three 1s clears; the pair of 3s stays.
    return [light("light_0", p, -1.0, 0, [2, 1]), light("light_1", p, -1.5, 1, [1, 1])] + \
        cells(p, ["1035", "1130", "0642"])


def mixed_row_picture(p):
    return cells(p, ["000000", "123456", "000000"])


def rise_picture(p):
    objs = cells(p, ["5533", "0.31", "....", "....", ".77.", "..7."], step=0.5)
    objs.append(symbol("arrow", p, 0, 0.45, "sprites/arrow.png", 90, 0.45, GOLD))
    return objs


def controls_picture(p):
    objs = []
    for i, (picture, turn) in enumerate((("arrow.png", 180), ("arrow.png", 0), ("arrow.png", 90), ("rotate.png", 0))):
        x = (i - 1.5) * 1.8
        objs.append(obj(f"face_{i}", p, [round(x * CELL, 3), 0, 0.02], components=[panel(BUTTON, [1.0, 0.85])]))
        objs.append(symbol(f"symbol_{i}", p, x, 0, f"sprites/{picture}", turn, 0.55))
    return objs


def rows_up_picture(p):
    return [light("light", p, 0, 1, [6, 1])] + cells(p, ["444444", "201.36", "0.1..5"])


def line_feed_picture(p):
    # Six new cells in the top row, the pile pushed a row down under them.
    step = 0.44
    objs = cells(p, ["4.1.6..3.2.5", "000000000000", "1.3.55.2.6.4"], step=step)
    objs.append(symbol("arrow", p, 0, 0, "sprites/arrow.png", 270, 0.4, GOLD))
    return objs


def rising_cells_picture(p):
    objs = cells(p, ["3311", "3..4", "...4", "2.6.", "...."], step=0.5)
    for i, x in enumerate((-1.2, 0.4)):
        objs.append(symbol(f"arrow_{i}", p, x, -1.6, "sprites/arrow.png", 90, 0.4, GOLD))
    return objs


def group_of_four_picture(p):
    # The square of four 1s clears; the column of three 2s stays.
    return [light("light", p, 0, 0.5, [2, 2])] + cells(p, ["3112", "3112", "3542"])


# --- the pages -------------------------------------------------------------------------------

BLOCK_DRAG = ("Drag a piece from the tray\nonto the board. A faint copy\nshows where it will land.",
              lambda p: drag_picture(p, (1, 1, 1)))
BLOCK_END = ("Three new pieces come when\nthe tray is empty. The game\nends when no piece fits.", tray_picture)
ASCENDO_RISE = ("Each piece comes in at the\nbottom and rises a row at a\ntime, then settles at the top.",
                rise_picture)
ASCENDO_CONTROLS = ("Move it left and right, push\nit up, turn it: the buttons\nunder the board, or the\narrow keys.",
                    controls_picture)

PAGES = {
    "Block": ("Block puzzle · Plain", [
        BLOCK_DRAG,
        ("Fill a whole row or column\nand it clears. Nothing falls\ninto the gap.", full_row_picture),
        BLOCK_END,
    ]),
    "Block_Match3": ("Block puzzle · Match3", [
        (BLOCK_DRAG[0], lambda p: drag_picture(p, (1, 4, 6))),
        ("Three or more cells of one\ncolour, side by side, clear.\nCorners do not join.", group_of_three_picture),
        ("A full row of mixed colours\nstays: only the colour\ngroups clear.", mixed_row_picture),
        BLOCK_END,
    ]),
    "Ascendo": ("Ascendo · Plain", [
        ASCENDO_RISE,
        ASCENDO_CONTROLS,
        ("A full row clears, and the\nrows under it move up.", rows_up_picture),
        ("Five landings in a row with\nno clear bring in six cells\nat the top, pushing the\npile down.", line_feed_picture),
    ]),
    "Ascendo_Match3": ("Ascendo · Match3", [
        ASCENDO_RISE,
        ASCENDO_CONTROLS,
        ("After each landing the cells\nrise as far as they can.", rising_cells_picture),
        ("Four or more cells of one\ncolour, side by side, clear,\npass after pass. No lines\ncome in.", group_of_four_picture),
    ]),
}


def page(key):
    title, rules = PAGES[key]
    root = f"HowToPlay_{key}"
    objs = [
        obj(root, position=[0, 0, PAGE_Z], components=[{"type": "Dialog", "holdsGame": False}]),
        obj("cover", root, [0, CAMERA_Y, 0], components=[plain(COVER, [60, 60]), {"type": "HitArea", "size": [60, 60]}]),
    ]
    objs += big_panel("panel", root, [0, CAMERA_Y, -0.05], PAGE_PANEL, PANEL)
    objs += [
        obj("caption", root, [0, 19.75, -0.1], components=[text("How to play", 0.7, SOFT)]),
        obj("heading", root, [0, 18.6, -0.1], components=[text(title, 1.1, GOLD)]),
    ]
    step = (RULES_TOP - RULES_BOTTOM) / len(rules)
    for i, (lines, picture) in enumerate(rules):
        y = round(RULES_TOP - (i + 0.5) * step, 3)
        rule = f"{root}/rule_{i}"
        objs.append(obj(f"rule_{i}", root, [0, y, -0.1]))
        objs.append(obj("picture", rule, [PICTURE_X, 0, 0]))
        objs += picture(f"{rule}/picture")
        objs.append(obj("lines", rule, [TEXT_X, 0, 0], components=[text(lines, RULE_TEXT, INK, "left")]))
    objs += push_button("b_back_gr", root, [0, -2.75, -0.2], [6, 2.0], "Back", {"type": "B_Close_Dialog"},
                        label_size=1.0, label_color=GOLD, extra=[BACK_KEY])
    return {"objects": objs}


# --- the hints' banners ----------------------------------------------------------------------

HINTS = {
    "Drag": "Drag a piece from the tray\nand drop it on the board.",
    "RowsAndColumns": "A full row or column clears.\nNothing falls into the gap.",
    "GroupsOfThree": "Three cells or more of one colour\ntouching side by side clear.",
    "Controls": "Move, push up and turn the piece\nwith the buttons or the arrow keys.",
    "FullRows": "A full row clears, and the\nrows under it move up.",
    "GroupsOfFour": "Four cells or more of one colour\ntouching side by side clear.",
    "LineFeed": "Five landings without a clear\nbring a new line in at the top.",
}
BANNER = [960, 130]  # Canvas units: a board's width, clear of the board and the tray


def hint(key):
    name = "hint_banner"
    return {"objects": [
        obj(name),
        obj("face", name, [0, 0, 0], components=[panel(BUTTON + "f2", BANNER)]),
        obj("mark", name, [round(-BANNER[0] / 2 + 60, 1), 0, -0.05],
            components=[{"type": "SpriteRenderer", "sprite": "sprites/cell_3.png", "size": [44, 44]}]),
        obj("hint_text", name, [30, 0, -0.1], components=[text(HINTS[key], 38, INK)]),
    ]}


for key in PAGES:
    write(f"prefab/HowToPlay/{key}.json", page(key))
for key in HINTS:
    write(f"prefab/Hints/{key}.json", hint(key))
