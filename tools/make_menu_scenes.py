#!/usr/bin/env python3
"""Writes the main menu scene (scenes/MainMenu.json) and the mode menu template
(prefab/ModeMenu.json) under assets/.

Usage: tools/make_menu_scenes.py [ASSETS_DIR]   (default: assets beside this folder)

Deterministic: the same files every run (python3 standard library only).

World units throughout. The camera (size 16) stands at y 2.5, so a 9:16 screen shows x -9..9
and y -13.5..18.5 (content keeps within x -7.2..7.2 for taller phones): the mode menu's fixed marker places (x 2.85 at y 13.305, 8.305, 3.305) are
on screen and the marker's parking place (7, -15) is just below it. Depth: the main menu at
z 0, an open mode menu at z -8, the marker at -9.5 in front of it, the terms menu at -9.7 in
front of everything, its full-screen cover taking every press while it is shown.

Every push button is an object with a hit area and its component, and two pictures: "idle"
(a raised panel with its label) and "pushed" (darker, a little smaller and lower, hidden at
load).
"""
from scene_files import *  # noqa: F403 (the palette and the builders)


BUTTON_PUSHED = "#26375e"
BUTTON_SHADOW = "#131b30"
INK_PUSHED = "#d5ddeb"
COVER = "#0b1220"
CAMERA_Y = 2.5
MARKER_PARKED = [7, -15, -9.5]
MARKER_Y = {"classic": 13.305, "hard": 8.305, "easy": 3.305}


def sprite(path, size, color=None):
    c = {"type": "SpriteRenderer", "sprite": path, "size": size}
    if color:
        c["color"] = color
    return c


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


def child(parent, name):
    return f"{parent}/{name}" if parent else name


def push_button(name, parent, position, size, label, component, label_size=1.2, label_color=INK,
                icons=(), label_x=0.0):
    """A push button: the object with its hit area and component, then its two pictures.

    `component` is the button's component without the picture fields; `icons` are
    (sprite, x, y, cell size) decorations drawn left of the label in both pictures.
    """
    path = child(parent, name)
    width, height = size
    button = dict(component, buttonIdle=f"{path}/idle", buttonPush=f"{path}/pushed")
    objs = [obj(name, parent, position, components=[{"type": "HitArea", "size": [width, height]}, button])]
    # At rest the face stands on its shadow; pushed, it sinks into a dark rim, smaller and lower.
    pictures = [
        ("idle", True, [0, 0, 0], None, BUTTON, label_color, "shadow", [0, -0.18, 0.02], [width, height]),
        ("pushed", False, [0, -0.12, 0], [0.95, 0.95, 1], BUTTON_PUSHED,
         INK_PUSHED if label_color == INK else label_color, "rim", [0, 0, 0.02],
         [round(width + 0.2, 3), round(height + 0.2, 3)]),
    ]
    for picture, shown, offset, scale, color, ink, under, under_offset, under_size in pictures:
        picture_path = f"{path}/{picture}"
        objs.append(obj(picture, path, offset, scale, shown))
        objs.append(obj(under, picture_path, under_offset, components=[panel(BUTTON_SHADOW, under_size)]))
        objs.append(obj("face", picture_path, [0, 0, 0], components=[panel(color, [width, height])]))
        for i, (icon, x, y, cell) in enumerate(icons):
            objs.append(obj(f"icon_{i}", picture_path, [x, y, -0.02], components=[sprite(icon, [cell, cell])]))
        objs.append(obj("label", picture_path, [label_x, 0, -0.04], components=[text(label, label_size, ink)]))
    return objs


# --- the main menu -------------------------------------------------------------------------

TITLE_CELLS = [  # (x, y, colour): a small cluster of pieces above the game's name
    (-3.5, 3.2, 1), (-3.5, 2.2, 1), (-3.5, 1.2, 1), (-2.5, 1.2, 1),
    (-0.5, 2.2, 6), (0.5, 2.2, 6), (1.5, 2.2, 6), (0.5, 3.2, 6),
    (3.0, 1.2, 4), (4.0, 1.2, 4), (3.0, 2.2, 4), (4.0, 2.2, 4),
]

# (object name, label, icon colour): the Classic column, then the Match3 column, top to bottom.
MODE_ROWS = [
    ("b_play_block_8_8_gr", "b_play_block_8_8_match3_gr", "8 x 8", 2),
    ("b_play_block_10_10_gr", "b_play_block_10_10_match3_gr", "10 x 10", 5),
    ("b_play_block_12_12_gr", "b_play_block_12_12_match3_gr", "12 x 12", 7),
    ("b_play_brickInv_gr", "b_play_brickInv_match3_gr", "Ascendo", 3),
]
MODE_COLUMN_X = 3.65
MODE_BUTTON = [7.0, 2.5]
MODE_TOP_Y = 2.9
MODE_STEP = 3.1

TERMS_TEXT = "\n".join([
    "Tilvora is free to play and",
    "shows adverts. We ask only for",
    "non-personalised adverts: no",
    "profile of you is built for them.",
    "Your scores and settings stay",
    "on this device.",
    "",
    "Read our privacy policy and",
    "our ad partners' policy below.",
    "Tap Agree to start playing.",
])


def title():
    objs = [obj("Title_gr", position=[0, 11.0, 0])]
    for i, (x, y, colour) in enumerate(TITLE_CELLS, start=1):
        objs.append(obj(f"TitleCell_{i}", "Title_gr", [x, y, 1], components=[sprite(f"sprites/cell_{colour}.png", [1, 1])]))
    objs += [
        obj("Title", "Title_gr", [0, -1.2, 0], components=[text("Tilvora", 3.6, GOLD)]),
        obj("Subtitle", "Title_gr", [0, -3.6, 0], components=[text("block puzzle  ·  ascendo", 1.0, SOFT)]),
    ]
    return objs


def mode_buttons():
    objs = [
        obj("Modes_gr"),
        obj("Classic_caption", "Modes_gr", [-MODE_COLUMN_X, MODE_TOP_Y + 2.1, 0], components=[text("Classic", 1.0, SOFT)]),
        obj("Match3_caption", "Modes_gr", [MODE_COLUMN_X, MODE_TOP_Y + 2.1, 0], components=[text("Match3", 1.0, SOFT)]),
    ]
    for row, (plain_name, match3_name, label, colour) in enumerate(MODE_ROWS):
        y = round(MODE_TOP_Y - row * MODE_STEP, 3)
        cell = f"sprites/cell_{colour}.png"
        # One cell for the classic game, three of a kind in a column for its Match3 twin.
        objs += push_button(plain_name, "Modes_gr", [-MODE_COLUMN_X, y, 0], MODE_BUTTON, label,
                            {"type": "B_Play"}, icons=[(cell, -2.6, 0, 0.9)], label_size=1.15, label_x=0.6)
        objs += push_button(match3_name, "Modes_gr", [MODE_COLUMN_X, y, 0], MODE_BUTTON, label,
                            {"type": "B_Play"}, icons=[(cell, -2.75, 0.52 * (i - 1), 0.5) for i in range(3)],
                            label_size=1.15, label_x=0.6)
    return objs


def sound_button():
    return [
        obj("b_sound_gr", position=[6.0, 16.6, 0], components=[
            {"type": "HitArea", "size": [2.8, 2.8]},
            {"type": "B_Sound", "buttonSoundOn": "b_sound_gr/b_soundOn", "buttonSoundOff": "b_sound_gr/b_soundOff"}]),
        obj("b_sound_bg", "b_sound_gr", [0, 0, 0.02], components=[panel(BUTTON, [2.5, 2.5])]),
        # Every launch starts with the sound off; the start-up sets the faces again anyway.
        obj("b_soundOn", "b_sound_gr", [0, 0, 0], active=False, components=[sprite("sprites/sound_on.png", [1.9, 1.9], INK)]),
        obj("b_soundOff", "b_sound_gr", [0, 0, 0], components=[sprite("sprites/sound_off.png", [1.9, 1.9], SOFT)]),
    ]


def terms_menu():
    root = "Start_Game_Terms_Menu"
    objs = [
        obj(root, position=[0, CAMERA_Y, -9.7], active=False),
        obj("cover", root, [0, 0, 0], components=[plain(COVER + "e8", [60, 60]), {"type": "HitArea", "size": [60, 60]}]),
    ]
    objs += big_panel("panel", root, [0, 0, -0.05], [14.4, 25], PANEL)
    objs += [
        obj("heading", root, [0, 10.1, -0.1], components=[text("Your privacy", 1.6, GOLD)]),
        obj("body", root, [0, 3.6, -0.1], components=[text(TERMS_TEXT, 0.78, INK)]),
    ]
    objs += push_button("b_privacy_app_gr", root, [-3.4, -4.6, -0.2], [6.4, 2.2], "Privacy policy",
                        {"type": "B_Terms"}, label_size=0.8)
    objs += push_button("b_privacy_google_gr", root, [3.4, -4.6, -0.2], [6.4, 2.2], "Ad partners",
                        {"type": "B_Terms"}, label_size=0.8)
    objs += push_button("b_agree_gr", root, [0, -8.7, -0.2], [9, 2.8], "Agree", {"type": "B_Terms"},
                        label_size=1.4, label_color=GOLD)
    return objs


def main_menu():
    objs = [
        obj("Main Camera", position=[0, CAMERA_Y, -10],
            components=[{"type": "Camera", "orthographicSize": 16, "background": BACKGROUND}]),
        obj("GameMode", components=[{"type": "GameMode", "GameMode_marker": "GameMode_marker"}]),
        obj("SoundController", components=[{"type": "AudioSource", "volume": 1}, dict(type="SoundController", **SOUNDS)]),
        obj("AdController", components=[{"type": "AdController"}]),
    ]
    objs += title()
    objs += mode_buttons()
    objs += push_button("b_mode_menu_gr", None, [0, -9.7, 0], [14.3, 2.4], "Difficulty",
                        {"type": "B_Mode_Menu", "ModeMenu": "prefab/ModeMenu"}, label_color=GOLD)
    objs += push_button("b_privacy_gr", None, [0, -12.1, 0], [5.2, 1.5], "Privacy", {"type": "B_Terms"},
                        label_size=0.75, label_color=SOFT)
    objs += sound_button()
    # A gold star beside the chosen difficulty while the mode menu is open; parked below the
    # screen otherwise.
    objs += [
        obj("GameMode_marker", position=MARKER_PARKED),
        obj("shadow", "GameMode_marker", [0.08, -0.08, 0.01], components=[text("★", 1.9, "#00000090")]),
        obj("star", "GameMode_marker", [0, 0, 0], components=[text("★", 1.9, GOLD)]),
    ]
    objs += terms_menu()
    objs.append(obj("StartGameController", components=[
        {"type": "StartGameController", "Start_Game_Terms_Menu": "Start_Game_Terms_Menu"}]))
    return {"objects": objs}


# --- the mode menu -------------------------------------------------------------------------

DIFFICULTY_BUTTON = [9.4, 2.6]
DIFFICULTY_X = 0.3  # the marker (x 2.85) sits inside the right end of the chosen button


def mode_menu():
    root = "ModeMenu"
    objs = [
        obj(root, position=[0, 0, -8], components=[{"type": "ModeMenu"}]),
        # Dims the main menu and keeps its buttons from being pressed while the menu is open.
        obj("cover", root, [0, CAMERA_Y, 0], components=[plain(COVER + "c0", [60, 60]), {"type": "HitArea", "size": [60, 60]}]),
    ]
    objs += big_panel("panel", root, [0, 7.9, -0.05], [13, 20.4], PANEL)
    objs += [
        obj("heading", root, [0, 16.3, -0.1], components=[text("Difficulty", 1.4, GOLD)]),
    ]
    for key, label in (("classic", "Classic"), ("hard", "Hard"), ("easy", "Easy")):
        objs += push_button(f"b_mode_{key}_gr", root, [DIFFICULTY_X, MARKER_Y[key], -0.2], DIFFICULTY_BUTTON,
                            label, {"type": "B_Mode_Classic_Easy_Hard"}, label_size=1.3, label_x=-1.3)
    objs += push_button("b_close_mode_menu_gr", root, [0, -0.3, -0.2], [6, 2.1], "Close",
                        {"type": "B_Close_Mode_Menu", "Mode_Menu": root}, label_size=1.0, label_color=SOFT)
    return {"objects": objs}


write("scenes/MainMenu.json", main_menu())
write("prefab/ModeMenu.json", mode_menu())
