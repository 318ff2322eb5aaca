"""What the scene generators share: the palette, the sound clips, and the small builders of
the scene file format (objects, sprites, labels), and writing a file under assets/."""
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


def write(relative, document):
    """Writes a scene or template file under the assets folder."""
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)
        f.write("\n")
