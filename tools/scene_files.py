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
PANEL_CORNER_SPRITE = "sprites/panel_corner.png"
RAISED_SPRITE = "sprites/raised_panel.png"
RAISED_DROP = 0.08  # the raised picture's shadow drop, of the face's height (make_sprites.cpp)
BOARD_FRAME = "#121c33"

# The boards' cell pictures and effect colours, by colour index (0 is never dealt).
MINO_SPRITES = ["sprites/cell_empty.png"] + [f"sprites/cell_{i}.png" for i in range(1, 9)]
PALETTE = ["#ffffff", "#e63946", "#f4a261", "#ffd23f", "#8ac926", "#2ec4b6", "#3a86ff", "#8338ec", "#ff5fa2"]

SOUNDS = {
    "Brick_soundMove": "sounds/Brick_move.ogg", "Brick_soundRotate": "sounds/Brick_rotate.ogg",
    "Brick_SoundLand": "sounds/Brick_land.ogg", "Block_soundMove": "sounds/Block_move.ogg",
    "Block_soundBadMove": "sounds/Block_badMove.ogg", "SoundLineDelete": "sounds/LineDelete.ogg",
    "SoundNewBestScore": "sounds/NewBestScore.ogg",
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
    """A large panel whose corners keep a small radius (the stretched panel picture would round
    them by a fifth of its size), in pieces that do not overlap: a quarter disc at each corner,
    a band between the top two, one between the bottom two and a full-width band across the
    middle. The bands are plain opaque rectangles, so nothing wholly behind them is drawn."""
    path = child(parent, name)
    width, height = size
    dx, dy = round(width / 2 - radius / 2, 3), round(height / 2 - radius / 2, 3)
    objs = [obj(name, parent, position)]
    # The corner picture rounds its top left; the others are its mirror images.
    for i, (sx, sy) in enumerate(((-1, 1), (1, 1), (-1, -1), (1, -1))):
        objs.append(obj(f"corner_{i}", path, [sx * dx, sy * dy, 0], scale=[-sx, sy, 1],
                        components=[{"type": "SpriteRenderer", "sprite": PANEL_CORNER_SPRITE, "color": color,
                                     "size": [radius, radius]}]))
    edge = [round(width - 2 * radius, 3), radius]
    objs += [
        obj("band_top", path, [0, dy, 0], components=[plain(color, edge)]),
        obj("band_middle", path, [0, 0, 0], components=[plain(color, [width, round(height - 2 * radius, 3)])]),
        obj("band_bottom", path, [0, -dy, 0], components=[plain(color, edge)]),
    ]
    return objs


def backdrop(centre, size):
    """The background colour drawn as a rectangle, at depth 9: a game scene makes its start-up
    effect at depth 10, a warm-up the player is not meant to see, and the camera's clear colour
    alone would show it wherever nothing else is drawn."""
    return obj("backdrop", position=[centre[0], centre[1], 9], components=[plain(BACKGROUND, size)])


def raised(color, size, z=0):
    """A button's face at rest standing on its shadow, as one picture: the sprite component
    and where its object goes (at depth z) so that the face covers the button's `size`."""
    width, height = size
    drop = round(height * RAISED_DROP, 3)
    component = {"type": "SpriteRenderer", "sprite": RAISED_SPRITE, "color": color,
                 "size": [width, round(height + drop, 3)]}
    return component, [0, round(-drop / 2, 3), z]


ICON_BUTTON_PUSHED = "#26375e"


def icon_button(name, parent, position, size, icon, component, mirrored=False, extra=()):
    """A square push button that shows a symbol (a white picture, tinted), as the sound and home
    buttons look: at rest in INK on a face of the buttons' colour, pushed in SOFT on a darker
    face, a little smaller and lower. `component` is the button's component without its picture
    fields; `mirrored` turns the symbol to face left; `extra` are further components of the
    button object."""
    path = child(parent, name)
    button = dict(component, buttonIdle=f"{path}/idle", buttonPush=f"{path}/pushed")
    symbol = round(size * 0.7, 3)
    objs = [obj(name, parent, position, components=[{"type": "HitArea", "size": [size, size]}, button, *extra])]
    for picture, shown, offset, scale, face, ink in (
            ("idle", True, [0, 0, 0], None, BUTTON, INK),
            ("pushed", False, [0, -0.08, 0], [0.95, 0.95, 1], ICON_BUTTON_PUSHED, SOFT)):
        picture_path = f"{path}/{picture}"
        objs += [
            obj(picture, path, offset, scale, shown),
            obj("face", picture_path, [0, 0, 0], components=[panel(face, [size, size])]),
            obj("icon", picture_path, [0, 0, -0.02], [-1, 1, 1] if mirrored else None,
                components=[{"type": "SpriteRenderer", "sprite": icon, "color": ink, "size": [symbol, symbol]}]),
        ]
    return objs


def write(relative, document):
    """Writes a scene or template file under the assets folder."""
    path = os.path.join(ROOT, relative)
    if relative.startswith("scenes/"):
        # Every screen mirrors its buttons and its game's news to a screen reader; last, so
        # that it sees each frame's changes.
        document = {"objects": document["objects"] + [obj("ScreenReader", components=[{"type": "ScreenReader"}])]}
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # One object a line, written tight: a change shows as the lines of the objects it touches,
    # and the download carries no indentation.
    lines = ",\n".join(json.dumps(o, ensure_ascii=False, separators=(",", ":")) for o in document["objects"])
    with open(path, "w") as f:
        f.write('{"objects":[\n' + lines + "\n]}\n")


FIGURES = "Canvas/gameover_figures"


def end_figures():
    """The finished game's figures over the game over fade, under its "Game over" (Canvas units,
    in front of the fade at -4): the score, the best and what the game cleared on a panel, under it a
    gold mark for a new best. The game writes them as it ends and shows them with the
    fade; the captions are the statistics screen's."""
    rows = [("end_best", "Best score", -60, GOLD), ("end_cleared", "Lines cleared", -140, INK)]
    objs = [obj("gameover_figures", "Canvas", [0, -180, -4.3], active=False, components=[{
        "type": "EndFigures", "scoreText": f"{FIGURES}/end_score", "bestCaption": f"{FIGURES}/end_best_caption",
        "bestText": f"{FIGURES}/end_best",
        "clearedText": f"{FIGURES}/end_cleared", "clearedCaption": f"{FIGURES}/end_cleared_caption",
        "newBestMark": f"{FIGURES}/end_new_best", "markText": f"{FIGURES}/end_new_best/end_new_best_text"}])]
    objs += big_panel("figures_panel", FIGURES, [0, 0, 0.1], [760, 420], PANEL, 40)
    objs += [
        obj("end_score_caption", FIGURES, [0, 150, 0], components=[text("SCORE", 44, SOFT)]),
        obj("end_score", FIGURES, [0, 60, 0], components=[text("0", 130)]),
    ]
    for name, caption, y, color in rows:
        objs += [
            obj(f"{name}_caption", FIGURES, [-20, y, 0], components=[text(caption, 44, SOFT, "right")]),
            obj(name, FIGURES, [20, y, 0], components=[text("0", 60, color, "left")]),
        ]
    objs += [
        obj("end_new_best", FIGURES, [0, -290, 0], active=False, components=[panel(GOLD, [400, 90])]),
        obj("end_new_best_text", f"{FIGURES}/end_new_best", [0, 0, -0.1], components=[text("New best!", 56, "#3a2a00")]),
    ]
    return objs


def keyboard(block_game=False):
    """The object that lets the screen be used by keys: the focus among its buttons, and in a
    block game the picking and moving of the tray's pieces. Last in the scene, it reads each
    frame's keys after everything else has moved."""
    components = [{"type": "KeyFocus"}]
    if block_game:
        components.append({"type": "BlockKeys"})
    return obj("Keyboard", components=components)
