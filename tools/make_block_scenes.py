#!/usr/bin/env python3
"""Writes the three block scenes (Block_8_8, Block_10_10, Block_12_12), the congratulation
templates and their sparkle burst under assets/.

Usage: tools/make_block_scenes.py [ASSETS_DIR]   (default: assets beside this folder)

The scenes share one design, scaled to the board: the camera's size equals the board's width
in cells, so a cell takes the same share of the screen on every board. Screen furniture (score,
buttons, signs, covers) lives under "Canvas", whose units are pixels of a 1080 x 1920 screen.

The scene's layout pass makes the camera larger on tall phones; on the narrowest, 21:9, a board
shows n x 1.028 cells of width, so the board's frame and the tray reach only a twentieth of a
cell past the board's sides, and the sound button keeps half a cell clear of the screen's edge
(its group moves outward on tall phones). The covers reach past the edges of every shape to 3:4.

The home button stands beside the sound button in their group and asks before the game is
left (so does the back key), and the pause button beside it opens the pause menu; the best
stands under the score, which leaves room for it. The
game's name and difficulty stand under the tray and move with it.
"""
from scene_files import *  # noqa: F403 (the palette and the builders)


TRAY_PANEL = "#243457"
SLOT_Y = {8: -2.98, 10: -3.6, 12: -4.22}
RIM = 0.05                   # how far the frame and the tray reach past the board's sides
# The frame's corners are concentric with a placed cell's (the cell pictures leave 3 % clear and
# round by 16 %), so a corner cell keeps the rim's width all round and sits inside the frame.
FRAME_RADIUS = round(RIM + 0.03 + 0.16, 3)
TOP_BUTTONS_X = 330          # Canvas units: mirrors the best score on the left
COVER_SIZE = [1500, 2700]    # Canvas units
NEW_BEST_SIZE = [760, 130]   # Canvas units: the new-best sign's panel
# The new-best sign stands behind a dragged piece (world depth -1) and in front of the cells.
NEW_BEST_Z = 4.5


def sprite(path, color=None, size=None, order=None):
    c = {"type": "SpriteRenderer", "sprite": path}
    if color:
        c["color"] = color
    if size:
        c["size"] = size
    if order is not None:
        c["order"] = order
    return c


def block_scene(n):
    centre = (n - 1) / 2
    camera_y = round(0.3 * n, 3)
    canvas_scale = round(2 * n / 1920, 6)
    slot_y = SLOT_Y[n]
    # The new-best sign sits in the gap between the board and the tray, clear of both: it
    # covers no cell of the board, and the tray moves only further down on taller phones.
    tray_top = slot_y + round(n * 0.3, 2) / 2
    new_best_y = round(((-0.5 + tray_top) / 2 - camera_y) / canvas_scale, 1)
    objs = [
        obj("Main Camera", position=[centre, camera_y, -10],
            components=[{"type": "Camera", "orthographicSize": n, "background": BACKGROUND}]),
        obj("GameMode", components=[{"type": "GameMode"}]),
        obj("SoundController", components=[{"type": "AudioSource", "volume": 1}, dict(type="SoundController", **SOUNDS)]),
        obj("AdController", components=[{"type": "AdController"}]),
        backdrop([centre, camera_y], [round(side * canvas_scale, 3) for side in COVER_SIZE]),
        obj("Board_gr", components=[]),
    ]
    objs += big_panel("Board_frame", "Board_gr", [centre, centre, 3], [round(n + 2 * RIM, 3)] * 2, BOARD_FRAME,
                      FRAME_RADIUS)
    for y in range(n):
        for x in range(n):
            objs.append(obj(f"slot_{x}_{y}", "Board_gr", [x, y, 2], components=[sprite("sprites/cell_empty.png")]))
    objs += [
        obj("tetromino_Pole_gr"),
        obj("tetromino_Spawn_gr"),
        obj("landingPreview", components=[{"type": "BlockLandingPreview", "highlight": "sprites/panel.png"}]),
        obj("bottom_gr", position=[centre, slot_y, 4]),
        obj("Tray_panel", "bottom_gr", [0, 0, 0], components=[sprite("sprites/panel.png", TRAY_PANEL, [round(n + 2 * RIM, 3), round(n * 0.3, 2)])]),
        obj("Canvas", position=[centre, camera_y, -5], scale=[canvas_scale, canvas_scale, 1],
            components=[{"type": "PauseMenuHost", "menu": "prefab/PauseMenu"}]),
        obj("scoreUI_gr", "Canvas", [-190, 780, 0]),
        obj("scoreHud", "Canvas/scoreUI_gr", [0, 22, 0], components=[text("0", 130)]),
        obj("best_caption", "Canvas/scoreUI_gr", [-14, -65, 0], components=[text("BEST", 40, SOFT, "right")]),
        obj("hiScoreHud", "Canvas/scoreUI_gr", [0, -65, 0], components=[text("0", 56, GOLD, "left")]),
        obj("top_button_gr", "Canvas", [TOP_BUTTONS_X, 820, 0]),
        obj("b_sound_gr", "Canvas/top_button_gr", [0, 0, 0], components=[
            {"type": "HitArea", "size": [150, 150]},
            {"type": "B_Sound", "buttonSoundOn": "Canvas/top_button_gr/b_sound_gr/b_soundOn",
             "buttonSoundOff": "Canvas/top_button_gr/b_sound_gr/b_soundOff"}]),
        obj("b_sound_bg", "Canvas/top_button_gr/b_sound_gr", [0, 0, 1], components=[sprite("sprites/panel.png", "#2f4270", [130, 130])]),
        obj("b_soundOn", "Canvas/top_button_gr/b_sound_gr", [0, 0, 0], scale=[0.85, 0.85, 1], components=[sprite("sprites/sound_on.png", INK, [100, 100])]),
        obj("b_soundOff", "Canvas/top_button_gr/b_sound_gr", [0, 0, 0], scale=[0.85, 0.85, 1], active=False,
            components=[sprite("sprites/sound_off.png", SOFT, [100, 100])]),
        *home_button("Canvas/top_button_gr", [-165, 0, 0]),
        *pause_button("Canvas/top_button_gr", [-330, 0, 0]),
        obj("mode_label", "bottom_gr", [0, round(-0.24 * n, 3), 0], components=[text("", round(0.05 * n, 3), SOFT), {"type": "ModeLabel"}]),
        obj("pozdr_NewBestScore", "Canvas", [0, new_best_y, NEW_BEST_Z], active=False,
            components=[sprite("sprites/panel.png", GOLD, NEW_BEST_SIZE)]),
        obj("pozdr_NewBestScore_text", "Canvas/pozdr_NewBestScore", [0, 0, -0.1], components=[text("New best score!", 76, "#3a2a00")]),
        obj("zaglushka_For_UI", "Canvas", [0, 0, -3], active=False, components=[
            plain("#0b1220b0", COVER_SIZE), {"type": "HitArea", "size": COVER_SIZE}]),
        obj("zaglushka_text", "Canvas/zaglushka_For_UI", [0, 120, -0.1], components=[text("No more moves", 96, INK)]),
        obj("gameover_blackFade", "Canvas", [0, 0, -4], active=False, components=[plain("#05080ff2", COVER_SIZE)]),
        obj("gameover_text", "Canvas/gameover_blackFade", [0, 120, -0.1], components=[text("Game over", 120, GOLD)]),
        *end_figures(),
        obj("BlockInGame", components=[{
            "type": "BlockInGame",
            "scoreHud": "Canvas/scoreUI_gr/scoreHud", "hiScoreHud": "Canvas/scoreUI_gr/hiScoreHud",
            "tetromino_Spawn_gr": "tetromino_Spawn_gr", "tetromino_Pole_gr": "tetromino_Pole_gr",
            "b_soundOn": "Canvas/top_button_gr/b_sound_gr/b_soundOn",
            "b_soundOff": "Canvas/top_button_gr/b_sound_gr/b_soundOff",
            "particleEffect": "prefab/particleEffect", "particle_pozdr": "prefab/particle_pozdr",
            "minoSpritePool": ["sprites/cell_empty.png"] + [f"sprites/cell_{i}.png" for i in range(1, 9)],
            "ParticleColors": PALETTE,
            "pozdr_NewBestScore": "Canvas/pozdr_NewBestScore", "zaglushka_For_UI": "Canvas/zaglushka_For_UI",
            "gameover_blackFade": "Canvas/gameover_blackFade", "mainCamera": "Main Camera",
            "scoreUI_gr": "Canvas/scoreUI_gr", "top_button_gr": "Canvas/top_button_gr", "bottom_gr": "bottom_gr"}]),
        # The first game's hints, between the board and the tray, in front of the new-best sign.
        obj("GameHints", components=[{"type": "GameHints", "parent": "Canvas", "at": [0, new_best_y, NEW_BEST_Z - 0.2]}]),
    ]
    objs.append(keyboard(block_game=True))
    return {"objects": objs}


def home_button(parent, position):
    """The way out of the game: asks "Leave this game?" over the Canvas (the back key presses it)."""
    path = f"{parent}/b_home_gr"
    return [
        obj("b_home_gr", parent, position, components=[
            {"type": "HitArea", "size": [150, 150]},
            {"type": "B_Open_Dialog", "buttonIdle": f"{path}/idle", "buttonPush": f"{path}/pushed",
             "dialog": "prefab/LeaveDialog", "parent": "Canvas"},
            {"type": "BackKey"}]),
        obj("idle", path, [0, 0, 0]),
        obj("b_home_bg", f"{path}/idle", [0, 0, 1], components=[sprite("sprites/panel.png", "#2f4270", [130, 130])]),
        obj("b_home_icon", f"{path}/idle", [0, 0, 0], components=[sprite("sprites/home.png", INK, [86, 86])]),
        obj("pushed", path, [0, -8, 0], scale=[0.95, 0.95, 1], active=False),
        obj("b_home_bg", f"{path}/pushed", [0, 0, 1], components=[sprite("sprites/panel.png", "#26375e", [130, 130])]),
        obj("b_home_icon", f"{path}/pushed", [0, 0, 0], components=[sprite("sprites/home.png", SOFT, [86, 86])]),
    ]


def pause_button(parent, position):
    """Opens the pause menu (and, while it is open, resumes), drawn as the home button is."""
    path = f"{parent}/b_pause_gr"
    return [
        obj("b_pause_gr", parent, position, components=[
            {"type": "HitArea", "size": [150, 150]},
            {"type": "B_Pause_Menu", "buttonIdle": f"{path}/idle", "buttonPush": f"{path}/pushed"}]),
        obj("idle", path, [0, 0, 0]),
        obj("b_pause_bg", f"{path}/idle", [0, 0, 1], components=[sprite("sprites/panel.png", "#2f4270", [130, 130])]),
        obj("b_pause_icon", f"{path}/idle", [0, 0, 0], components=[sprite("sprites/pause.png", INK, [88, 88])]),
        obj("pushed", path, [0, -8, 0], scale=[0.95, 0.95, 1], active=False),
        obj("b_pause_bg", f"{path}/pushed", [0, 0, 1], components=[sprite("sprites/panel.png", "#26375e", [130, 130])]),
        obj("b_pause_icon", f"{path}/pushed", [0, 0, 0], components=[sprite("sprites/pause.png", SOFT, [88, 88])]),
    ]


CONGRATULATIONS = ["Good!", "Great!", "Excellent!", "Amazing!", "Superb!", "Unbelievable!"]


def congratulation(lines):
    name = f"pozdr_{lines}_line"
    size = 1.5 + 0.1 * lines
    return {"objects": [
        obj(name, components=[{"type": "SelfDestroy_2"}]),
        obj("shadow", name, [0.06, -0.06, 0.05], components=[text(CONGRATULATIONS[lines - 1], size, "#000000a0")]),
        obj("label", name, [0, 0, 0], components=[text(CONGRATULATIONS[lines - 1], size, GOLD)]),
    ]}


for n in (8, 10, 12):
    write(f"scenes/Block_{n}_{n}.json", block_scene(n))
for lines in range(1, 7):
    write(f"prefab/pozdr_{lines}_line.json", congratulation(lines))
write("prefab/particle_pozdr.json", {"objects": [obj("particle_pozdr", components=[
    {"type": "ParticleEmitter", "count": 40, "lifetime": 0.8, "speed": 7, "size": 0.3, "gravity": 4,
     "startColor": GOLD, "sprite": "sprites/particle.png"},
    {"type": "SelfDestroy_2"}])]})
