"""What the scene generators share: the palette, the sound clips, the boards' cell pictures,
and the small builders of the scene file format (objects, sprites, labels, large panels), and
writing a file under assets/."""
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")

BACKGROUND = "#1d2a44"
PANEL = "#243457"
BUTTON = "#2f4270"
INK = "#f4f6fb"
GOLD = "#ffd23f"
SOFT = "#a9c1e8"
PANEL_SPRITE = "sprites/panel.png"
BOARD_FRAME = "#121c33"

# The boards' cell pictures and effect colours, by colour index (0 is never dealt).
MINO_SPRITES = ["sprites/cell_empty.png"] + [f"sprites/cell_{i}.png" for i in range(1, 9)]
PALETTE = ["#ffffff", "#e63946", "#f4a261", "#ffd23f", "#8ac926", "#2ec4b6", "#3a86ff", "#8338ec", "#ff5fa2"]

SOUNDS = {
    "Brick_soundMove": "sounds/Brick_move.wav", "Brick_soundRotate": "sounds/Brick_rotate.wav",
    "Brick_SoundLand": "sounds/Brick_land.wav", "Block_soundMove": "sounds/Block_move.wav",
    "Block_soundBadMove": "sounds/Block_badMove.wav", "SoundLineDelete": "sounds/LineDelete.wav",
    "SoundNewBestScore": "sounds/NewBestScore.wav",
}


def obj(name, parent=None, position=None, scale=None, active=True, components=()):
    """One object; parent is the path of an earlier object."""
    o = {"name": name}
    if parent:
        o["parent"] = parent
    if position:
        o["position"] = position
    if scale:
        o["scale"] = scale
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    return o


def panel(color, size):
    """The rounded panel picture, tinted."""
    return {"type": "SpriteRenderer", "sprite": PANEL_SPRITE, "color": color, "size": size}


def plain(color, size):
    """A flat rectangle of one colour."""
    return {"type": "SpriteRenderer", "color": color, "size": size}


def text(value, size, color=INK, align=None):
    """A text label; size is the height of a line."""
    c = {"type": "TextLabel", "text": value, "size": size, "color": color}
    if align:
        c["align"] = align
    return c


def child(parent, name):
    """The path of an object named `name` under the object at `parent` (None: at the top)."""
    return f"{parent}/{name}" if parent else name


def big_panel(name, parent, position, size, color, radius=0.9):
    """A large panel whose corners keep a small radius: the stretched panel picture would round
    them by a fifth of its size, so four small panels make the corners (each showing one of its
    own rounded corners) and two flat bands over them the body."""
    path = child(parent, name)
    width, height = size
    corner = round(radius / 0.18, 3)   # the picture's corners are 18 % of its size
    inset = round(0.01 * corner, 3)    # and it leaves a 1 % clear border
    dx, dy = round(width / 2 - corner / 2 + inset, 3), round(height / 2 - corner / 2 + inset, 3)
    objs = [obj(name, parent, position)]
    # The corners first, so that the bands drawn over them hide their soft inner edges.
    for i, (sx, sy) in enumerate(((-1, 1), (1, 1), (-1, -1), (1, -1))):
        objs.append(obj(f"corner_{i}", path, [sx * dx, sy * dy, 0], components=[panel(color, [corner, corner])]))
    objs += [
        obj("band_across", path, [0, 0, 0], components=[plain(color, [width, round(height - corner, 3)])]),
        obj("band_down", path, [0, 0, 0], components=[plain(color, [round(width - corner, 3), height])]),
    ]
    return objs


def backdrop(centre, size):
    """The background colour drawn as a rectangle, at depth 9: a game scene makes its start-up
    effect at depth 10, a warm-up the player is not meant to see, and the camera's clear colour
    alone would show it wherever nothing else is drawn."""
    return obj("backdrop", position=[centre[0], centre[1], 9], components=[plain(BACKGROUND, size)])


def write(relative, document):
    """Writes a scene or template file under the assets folder."""
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)
        f.write("\n")
