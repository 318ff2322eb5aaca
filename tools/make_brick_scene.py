#!/usr/bin/env python3
"""Writes the brick scene (scenes/BrickInv_12_18.json) under assets/.

Usage: tools/make_brick_scene.py [ASSETS_DIR]   (default: assets beside this folder)

Deterministic: the same file every run (python3 standard library only).

The board is 12 cells wide and 18 high, one cell a world unit, cell (x, y) centred on the
world point (x, y). Pieces come in at the bottom row and travel up; settled cells pile down
from the top row. The camera (size 12) stands over the board, so a 1080 x 1920
screen shows x -1.25..12.25 and y -3.65..20.35: the score, the switches and the next piece
in the band above the board, the four controls under it. The scene's layout pass makes the
camera larger on tall phones; the narrowest, 21:9, then shows x -0.675..11.675, so the board's
frame keeps to 0.08 of a cell past the slots, and the controls and switches keep half a
cell clear of the screen's edges on every shape from 21:9 to 3:4.

Depth (smaller z is nearer): the backdrop at 9, board slots 2 over their frame at 3, cells and the next piece
at 0, the screen furniture on the Canvas at -5, the full-screen cover at -8 and the game
over fade at -9 in front of everything. Canvas units are pixels of a 1080 x 1920 screen.

The home button stands beside the pause button in its group and asks before the game is left
(so does the back key); the score and the next piece's window stand a little left to make room
for it. The game's name and difficulty stand under the controls and move with them.
"""
from scene_files import *  # noqa: F403 (the palette and the builders)


WIDTH, HEIGHT = 12, 18
CENTRE_X = (WIDTH - 1) / 2                   # 5.5
CAMERA = [CENTRE_X, 8.35, -10]
CAMERA_SIZE = 12
CANVAS_SCALE = round(2 * CAMERA_SIZE / 1920, 6)  # one Canvas unit is one pixel of 1080 x 1920
FRAME_MARGIN = 0.08                          # the frame shows this much around the outer slots
FRAME_RADIUS = 0.3                           # small enough that the corner slots stay inside

WELL = "#1a2744"                             # the next piece's window: the slots' dark rim

# The next piece: the game builds it at local scale 7, its box centred on the group, so one
# of its cells is 7 x PREVIEW_SCALE world units (0.455). The window under the caption is
# 2.04 x 1.89: four in a row fit it lying or standing, three by three with room to spare.
# It keeps clear of the pause switch when that moves inward on tall phones.
PREVIEW_AT = [7.0, 18.8, 0]
PREVIEW_SCALE = 0.065
PREVIEW_FRAME = {"centre": [7.0, 19.0], "size": [2.2, 2.45]}
PREVIEW_RIM = 0.08           # the frame around the window, caption row aside
PREVIEW_CAPTION_ROW = 0.48   # a caption whose capitals stand 12 pixels high at 540 x 960

# The controls under the board: the move pair for the left thumb, climb and turn for the right.
# They stand close under the board, so that the game's name under them (its capitals 12 pixels
# high at 540 x 960) keeps clear of the screen's bottom edge, and on tall phones, where the group
# drops, of the home indicator's strip.
CONTROLS_Y = -1.7
CONTROL_HIT = [2.6, 1.95]    # neighbours' hit areas meet, so a press between faces still counts
CONTROL_FACE = [2.45, 1.65]
MODE_LABEL_Y = -1.28         # under the faces' shadows
MODE_LABEL_SIZE = 0.5
SYMBOL_SIZE = 1.3
CONTROLS = [  # name, x from the board's middle, symbol, turn of the symbol (degrees)
    ("button_left", -4.35, "sprites/arrow.png", 180),
    ("button_right", -1.75, "sprites/arrow.png", 0),
    ("button_up", 1.75, "sprites/arrow.png", 90),
    ("button_rotate", 4.35, "sprites/rotate.png", 0),
]

# The Canvas's top band, above the board frame's top edge (Canvas y 740).
TOP_Y = 840
SOUND_X, PAUSE_X = -410, 410
SCORE_AT = [-157, TOP_Y, 0]  # between the sound switch and the next piece's window
HOME_X = -134                # in the pause group: left of the pause button
HOME_HIT, HOME_FACE = [116, 150], [110, 130]
SWITCH_HIT, SWITCH_FACE = [150, 150], [130, 130]
COVER_SIZE = [1500, 2700]    # past the screen's edges, with room for taller and wider phones



# The pool's order for this scene: Match3 deals only its first colours (four at Classic and
# Easy, five at Hard), so those are the five that differ most at a glance on a 12 x 18 board
# (red, yellow, green, blue, purple); peach, teal and pink follow for the plain game.
BRICK_COLOUR_ORDER = [0, 1, 3, 4, 6, 7, 2, 5, 8]

def sprite(path, color=None, size=None):
    c = {"type": "SpriteRenderer", "sprite": path}
    if color:
        c["color"] = color
    if size:
        c["size"] = size
    return c


def board():
    frame_size = [round(WIDTH + 2 * FRAME_MARGIN, 3), round(HEIGHT + 2 * FRAME_MARGIN, 3)]
    objs = [obj("Board_gr")]
    objs += big_panel("Board_frame", "Board_gr", [CENTRE_X, (HEIGHT - 1) / 2, 3], frame_size, BOARD_FRAME,
                      FRAME_RADIUS)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            objs.append(obj(f"slot_{x}_{y}", "Board_gr", [x, y, 2], components=[sprite("sprites/cell_empty.png")]))
    return objs


def preview():
    (cx, cy), (w, h) = PREVIEW_FRAME["centre"], PREVIEW_FRAME["size"]
    well = [round(w - 2 * PREVIEW_RIM, 3), round(h - PREVIEW_RIM - PREVIEW_CAPTION_ROW, 3)]
    well_y = round(-h / 2 + PREVIEW_RIM + well[1] / 2, 3)
    assert abs(cy + well_y - PREVIEW_AT[1]) < 1e-6, "the next piece is centred in its window"
    return [
        obj("preview_frame", position=[cx, cy, 3], components=[panel(BOARD_FRAME, [w, h])]),
        obj("preview_well", "preview_frame", [0, well_y, -0.2], components=[panel(WELL, well)]),
        obj("preview_caption", "preview_frame", [0, round(h / 2 - PREVIEW_CAPTION_ROW / 2, 3), -0.4],
            components=[text("NEXT", PREVIEW_CAPTION_ROW, SOFT)]),
        # The game puts the next piece in this group; nothing else lives in it.
        obj("tetromino_Preview_gr", position=PREVIEW_AT, scale=[PREVIEW_SCALE, PREVIEW_SCALE, 1]),
    ]


def controls():
    objs = [obj("bottom_gr", position=[CENTRE_X, CONTROLS_Y, 0])]
    for name, x, symbol, turn in CONTROLS:
        path = f"bottom_gr/{name}"
        # Only the button itself takes presses: the game tells the controls apart by name.
        objs.append(obj(name, "bottom_gr", [x, 0, 0], components=[{"type": "HitArea", "size": CONTROL_HIT}]))
        face, face_at = raised(BUTTON, CONTROL_FACE, 0.1)  # on its shadow, in one picture
        objs.append(obj("face", path, face_at, components=[face]))
        symbol_obj = obj("symbol", path, [0, 0, 0], components=[sprite(symbol, INK, [SYMBOL_SIZE, SYMBOL_SIZE])])
        if turn:
            symbol_obj["rotation"] = turn
        objs.append(symbol_obj)
    objs.append(obj("mode_label", "bottom_gr", [0, MODE_LABEL_Y, 0], components=[text("", MODE_LABEL_SIZE, SOFT), {"type": "ModeLabel"}]))
    return objs


def sound_switch():
    path = "Canvas/b_sound_gr"
    return [
        obj("b_sound_gr", "Canvas", [SOUND_X, TOP_Y, 0], components=[
            {"type": "HitArea", "size": SWITCH_HIT},
            {"type": "B_Sound", "buttonSoundOn": f"{path}/b_soundOn", "buttonSoundOff": f"{path}/b_soundOff"}]),
        obj("b_sound_bg", path, [0, 0, 1], components=[sprite(PANEL_SPRITE, BUTTON, SWITCH_FACE)]),
        obj("b_soundOn", path, [0, 0, 0], scale=[0.85, 0.85, 1], components=[sprite("sprites/sound_on.png", INK, [100, 100])]),
        obj("b_soundOff", path, [0, 0, 0], scale=[0.85, 0.85, 1], active=False,
            components=[sprite("sprites/sound_off.png", SOFT, [100, 100])]),
    ]


def pause_switch():
    """Pause and resume share one place; each is a button of its own, one of them shown."""
    objs = [obj("b_pause_gr", "Canvas", [PAUSE_X, TOP_Y, 0])]
    # Paused, the button turns gold so that the way back into the game stands out.
    for name, active, face, ink, symbol in (("b_pause", True, BUTTON, INK, "sprites/pause.png"),
                                            ("b_resume", False, GOLD, BACKGROUND, "sprites/resume.png")):
        path = f"Canvas/b_pause_gr/{name}"
        objs += [
            obj(name, "Canvas/b_pause_gr", [0, 0, 0], active=active,
                components=[{"type": "HitArea", "size": SWITCH_HIT}, {"type": "B_Pause"}]),
            obj(f"{name}_bg", path, [0, 0, 1], components=[sprite(PANEL_SPRITE, face, SWITCH_FACE)]),
            obj(f"{name}_icon", path, [0, 0, 0], components=[sprite(symbol, ink, [88, 88])]),
        ]
    return objs + home_button()


def home_button():
    """The way out of the game: asks "Leave this game?" over the Canvas (the back key presses it)."""
    path = "Canvas/b_pause_gr/b_home_gr"
    objs = [obj("b_home_gr", "Canvas/b_pause_gr", [HOME_X, 0, 0], components=[
        {"type": "HitArea", "size": HOME_HIT},
        {"type": "B_Open_Dialog", "buttonIdle": f"{path}/idle", "buttonPush": f"{path}/pushed",
         "dialog": "prefab/LeaveDialog", "parent": "Canvas"},
        {"type": "BackKey"}])]
    for picture, shown, offset, face, ink in (("idle", True, [0, 0, 0], BUTTON, INK),
                                              ("pushed", False, [0, -8, 0], "#26375e", SOFT)):
        objs += [
            obj(picture, path, offset, active=shown),
            obj("b_home_bg", f"{path}/{picture}", [0, 0, 1], components=[sprite(PANEL_SPRITE, face, HOME_FACE)]),
            obj("b_home_icon", f"{path}/{picture}", [0, 0, 0], components=[sprite("sprites/home.png", ink, [80, 80])]),
        ]
    return objs


def canvas():
    objs = [
        # The pause menu is made on the Canvas while the game is paused.
        obj("Canvas", position=[CENTRE_X, CAMERA[1], -5], scale=[CANVAS_SCALE, CANVAS_SCALE, 1],
            components=[{"type": "PauseMenuHost", "menu": "prefab/PauseMenu"}]),
        obj("scoreUI_gr", "Canvas", SCORE_AT),
        obj("scoreHud", "Canvas/scoreUI_gr", [0, 22, 0], components=[text("0", 100)]),
        obj("best_caption", "Canvas/scoreUI_gr", [-14, -62, 0], components=[text("BEST", 40, SOFT, "right")]),
        obj("hiScoreHud", "Canvas/scoreUI_gr", [0, -62, 0], components=[text("0", 52, GOLD, "left")]),
    ]
    objs += sound_switch()
    objs += pause_switch()
    objs += [
        # The new-best sign stands over the score it beats, in the score's group (so the layout
        # passes move it with the score): the board's top rows hold the pile and its bottom rows
        # the piece in play, and neither may be hidden.
        obj("pozdr_NewBestScore", "Canvas/scoreUI_gr", [0, 0, -2], active=False, components=[sprite(PANEL_SPRITE, GOLD, [350, 160])]),
        obj("pozdr_NewBestScore_text", "Canvas/scoreUI_gr/pozdr_NewBestScore", [0, 0, -0.1], components=[text("New best!", 62, "#3a2a00")]),
        # While shown it takes every press, so nothing under it (switches, controls) reacts.
        obj("zaglushka_For_UI", "Canvas", [0, 0, -3], active=False, components=[
            plain("#0b1220b0", COVER_SIZE), {"type": "HitArea", "size": COVER_SIZE}]),
        obj("zaglushka_text", "Canvas/zaglushka_For_UI", [0, 120, -0.1], components=[text("No more room", 96, INK)]),
        obj("gameover_blackFade", "Canvas", [0, 0, -4], active=False, components=[plain("#05080ff2", COVER_SIZE)]),
        obj("gameover_text", "Canvas/gameover_blackFade", [0, 120, -0.1], components=[text("Game over", 120, GOLD)]),
        *end_figures(),
    ]
    return objs


def brick_scene():
    objs = [
        obj("Main Camera", position=CAMERA,
            components=[{"type": "Camera", "orthographicSize": CAMERA_SIZE, "background": BACKGROUND}]),
        obj("GameMode", components=[{"type": "GameMode"}]),
        obj("SoundController", components=[{"type": "AudioSource", "volume": 1}, dict(type="SoundController", **SOUNDS)]),
        obj("AdController", components=[{"type": "AdController"}]),
        backdrop(CAMERA, [round(side * CANVAS_SCALE, 3) for side in COVER_SIZE]),
    ]
    objs += board()
    objs += [
        obj("tetromino_Pole_gr"),      # the settled cells
        obj("tetromino_Falling_gr"),   # the piece in play
        # Where the piece in play would settle, outlined behind the cells (depth 0.8).
        obj("landingGhost", components=[{"type": "BrickLandingGhost", "outline": "sprites/cell_outline.png"}]),
    ]
    objs += preview()
    objs += controls()
    objs += canvas()
    objs.append(obj("BrickInvInGame", components=[{
        "type": "BrickInvInGame",
        "scoreHud": "Canvas/scoreUI_gr/scoreHud", "hiScoreHud": "Canvas/scoreUI_gr/hiScoreHud",
        "tetromino_Preview_gr": "tetromino_Preview_gr", "tetromino_Falling_gr": "tetromino_Falling_gr",
        "tetromino_Pole_gr": "tetromino_Pole_gr",
        "b_pause": "Canvas/b_pause_gr/b_pause", "b_resume": "Canvas/b_pause_gr/b_resume",
        "b_soundOn": "Canvas/b_sound_gr/b_soundOn", "b_soundOff": "Canvas/b_sound_gr/b_soundOff",
        "particleEffect": "prefab/particleEffect",
        "minoSpritePool": [MINO_SPRITES[i] for i in BRICK_COLOUR_ORDER],
        "ParticleColors": [PALETTE[i] for i in BRICK_COLOUR_ORDER],
        "pozdr_NewBestScore": "Canvas/scoreUI_gr/pozdr_NewBestScore", "zaglushka_For_UI": "Canvas/zaglushka_For_UI",
        "gameover_blackFade": "Canvas/gameover_blackFade", "mainCamera": "Main Camera",
        "scoreUI_gr": "Canvas/scoreUI_gr", "b_sound_gr": "Canvas/b_sound_gr", "b_pause_gr": "Canvas/b_pause_gr",
        "bottom_gr": "bottom_gr"}]))
    # The first game's hints, over the board's lower half, behind the covers and questions.
    objs.append(obj("GameHints", components=[{"type": "GameHints", "parent": "Canvas", "at": [0, -260, -1]}]))
    objs.append(keyboard())
    return {"objects": objs}


write(f"scenes/BrickInv_{WIDTH}_{HEIGHT}.json", brick_scene())
