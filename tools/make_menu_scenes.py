#!/usr/bin/env python3
"""Writes the main menu scene (scenes/MainMenu.json), the mode menu template
(prefab/ModeMenu.json) and the two questions (prefab/LeaveDialog.json, prefab/QuitDialog.json)
under assets/.

Usage: tools/make_menu_scenes.py [ASSETS_DIR]   (default: assets beside this folder)

Deterministic: the same files every run (python3 standard library only).

World units throughout. The camera (size 13.3333) stands at y 8.3, so a 9:16 screen shows
x -7.5..7.5 and y -5.03..21.63; the main menu's layout component makes the camera taller on tall
phones (15, 16.3333) and spreads the menu into the extra height. Every button keeps half a unit
clear of the screen's edges on every shape from 21:9 (x -7..7 at the camera's 16.3333) to 3:4.
The mode menu's fixed marker places (x 2.85 at y 13.305, 8.305, 3.305) are on screen on every
shape, the hard one at the camera's height, and the marker's parking place (7, -15) is below
every screen. Depth: the main menu at z 0, an open mode menu at z -8, the marker at -9.5 in
front of it, the terms menu at -9.7 in front of everything, its full-screen cover taking every
press while it is shown.

Each mode button names the mode's best score under its label ("—" before the first). Under the
mode buttons the daily game's button (today's date under its name) opens the daily screen, beside
the difficulty button. The
statistics button at the top left, the sound button's mirror image, opens the statistics. The back
key (Escape) presses the screen's way back: the mode menu's close button while it is open, else
a hidden button that asks before the app quits (the terms panel stays while it asks).

The questions are made under a Canvas whose units are pixels of a 1080 x 1920 screen (a game's,
or the main menu's own), and scale themselves to the main menu's world units (72 pixels), so
they look the same over every screen. Each covers the screen, takes every press, and answers
the back key with "Keep playing".

The menu's rows move by fixed amounts on tall phones, so their order matters: the title and
its column captions move up most, then the Ascendo row, 8 x 8, 10 x 10, while 12 x 12 stays,
so the rows move apart; the row of the daily and difficulty buttons and the bottom row (privacy,
"Settings") move down. The title group stands at
the top level, so its move (made in its parent's units) is a move straight up.

Every push button is an object with a hit area and its component, and two pictures: "idle"
(a raised panel, face and shadow in one picture, with its label) and "pushed" (darker, a little
smaller and lower, hidden at load).
"""
from scene_files import *  # noqa: F403 (the palette and the builders)


BUTTON_PUSHED = "#26375e"
BUTTON_SHADOW = "#131b30"  # the pushed face's rim; the raised picture darkens BUTTON to it
INK_PUSHED = "#d5ddeb"
COVER = "#0b1220"
CAMERA_Y = 8.3
CAMERA_SIZE = 13.3333
MARKER_PARKED = [7, -15, -9.5]
MARKER_Y = {"classic": 13.305, "hard": 8.305, "easy": 3.305}


def sprite(path, size, color=None):
    c = {"type": "SpriteRenderer", "sprite": path, "size": size}
    if color:
        c["color"] = color
    return c


def push_button(name, parent, position, size, label, component, label_size=1.2, label_color=INK,
                icons=(), label_x=0.0, label_y=0.0, extra=(), under_label=None):
    """A push button: the object with its hit area and component, then its two pictures.

    `component` is the button's component without the picture fields; `icons` are
    (sprite, x, y, cell size) decorations drawn left of the label in both pictures; `extra`
    are further components of the button object; `under_label` is a (y, component list) line
    drawn under the label in both pictures.
    """
    path = child(parent, name)
    width, height = size
    button = dict(component, buttonIdle=f"{path}/idle", buttonPush=f"{path}/pushed")
    objs = [obj(name, parent, position, components=[{"type": "HitArea", "size": [width, height]}, button, *extra])]
    # At rest the face stands on its shadow (one picture); pushed, it sinks into a dark rim,
    # smaller and lower.
    idle_face, idle_at = raised(BUTTON, [width, height])
    pictures = [
        ("idle", True, [0, 0, 0], None, label_color, [("face", idle_at, idle_face)]),
        ("pushed", False, [0, -0.12, 0], [0.95, 0.95, 1], INK_PUSHED if label_color == INK else label_color,
         [("rim", [0, 0, 0.02], panel(BUTTON_SHADOW, [round(width + 0.2, 3), round(height + 0.2, 3)])),
          ("face", [0, 0, 0], panel(BUTTON_PUSHED, [width, height]))]),
    ]
    for picture, shown, offset, scale, ink, layers in pictures:
        picture_path = f"{path}/{picture}"
        objs.append(obj(picture, path, offset, scale, shown))
        for layer, at, component in layers:
            objs.append(obj(layer, picture_path, at, components=[component]))
        for i, (icon, x, y, cell) in enumerate(icons):
            objs.append(obj(f"icon_{i}", picture_path, [x, y, -0.02], components=[sprite(icon, [cell, cell])]))
        objs.append(obj("label", picture_path, [label_x, label_y, -0.04], components=[text(label, label_size, ink)]))
        if under_label:
            y, components = under_label
            objs.append(obj("under_label", picture_path, [label_x, y, -0.04], components=components))
    return objs


def at(y):
    """A world y given as a height above the camera's."""
    return round(CAMERA_Y + y, 3)


# --- the main menu -------------------------------------------------------------------------

# The game's name under a small cluster of pieces, and the captions over the two columns of
# mode buttons: one group, so that the captions rise with the title on tall phones and keep
# clear of the top row, which rises less.
TITLE_Y = at(6.6)
TITLE_CELL = 0.8
TITLE_CELLS = [  # (column, row, colour) of the cluster, in cells from its bottom left
    (0, 2, 1), (0, 1, 1), (0, 0, 1), (1, 0, 1),
    (3, 1, 6), (4, 1, 6), (5, 1, 6), (4, 2, 6),
    (6.5, 0, 4), (7.5, 0, 4), (6.5, 1, 4), (7.5, 1, 4),
]
TITLE_CELLS_BOTTOM = 2.05  # the cluster's lowest row, above the name's capitals
CONTINUE_Y, CONTINUE_BUTTON = -1.85, [12.7, 1.35]  # over the subtitle, from title to captions

# (plain name, Match3 name, label, icon colour) from the top row down: the rows that rise most
# on tall phones come first.
MODE_ROWS = [
    ("b_play_brickInv_gr", "b_play_brickInv_match3_gr", "Ascendo", 3),
    ("b_play_block_8_8_gr", "b_play_block_8_8_match3_gr", "8 x 8", 2),
    ("b_play_block_10_10_gr", "b_play_block_10_10_match3_gr", "10 x 10", 5),
    ("b_play_block_12_12_gr", "b_play_block_12_12_match3_gr", "12 x 12", 7),
]
MODE_COLUMN_X = 3.25      # the outer edges at x -6.35 and 6.35
MODE_BUTTON = [6.2, 2.2]
MODE_TOP_Y = at(1.5)
MODE_STEP = 2.7
MODE_LABEL = {"size": 1.05, "x": 0.55, "y": 0.3}
MODE_BEST = {"size": 0.58, "y": -0.55}
BACK_KEY = {"type": "BackKey"}
DIFFICULTY_Y = at(-9.25)
# The row under the mode buttons, as wide as they are: the daily game at its left, a choice of its
# own beside the modes, then the difficulty button, which the modes' choice reads.
ROW_LEFT = -MODE_COLUMN_X - MODE_BUTTON[0] / 2
DAILY_BUTTON = [4.4, 2.2]
DIFFICULTY_BUTTON_WIDTH = round(2 * -ROW_LEFT - DAILY_BUTTON[0] - 0.25, 3)
DAILY_X = round(ROW_LEFT + DAILY_BUTTON[0] / 2, 3)
DIFFICULTY_BUTTON_X = round(-ROW_LEFT - DIFFICULTY_BUTTON_WIDTH / 2, 3)
DAILY_LABEL = {"size": 1.05, "y": 0.3}
DAILY_DATE = {"size": 0.58, "y": -0.55}
PRIVACY_Y = at(-11.55)
# The bottom row from the mode buttons' left edge to their right: privacy, Settings.
FOOTER_GAP, FOOTER_LABEL = 0.25, 0.64
PRIVACY_BUTTON = [3.0, 1.3]
SETTINGS_BUTTON = [round(2 * MODE_COLUMN_X + MODE_BUTTON[0] - PRIVACY_BUTTON[0] - FOOTER_GAP, 3), 1.3]
PRIVACY_X = round(-MODE_COLUMN_X - MODE_BUTTON[0] / 2 + PRIVACY_BUTTON[0] / 2, 3)
SETTINGS_X = round(MODE_COLUMN_X + MODE_BUTTON[0] / 2 - SETTINGS_BUTTON[0] / 2, 3)
SOUND_AT = [5.15, at(11.5), 0]
SOUND_HIT, SOUND_FACE, SOUND_ICON = 2.5, 2.3, 1.7
STATISTICS_AT = [-SOUND_AT[0], SOUND_AT[1], 0]  # the sound button's mirror image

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
    objs = [obj("Title_gr", position=[0, TITLE_Y, 0])]
    columns = [c for c, _, _ in TITLE_CELLS]
    middle = (min(columns) + max(columns)) / 2
    for i, (column, row, colour) in enumerate(TITLE_CELLS, start=1):
        x = round((column - middle) * TITLE_CELL, 3)
        y = round(TITLE_CELLS_BOTTOM + row * TITLE_CELL, 3)
        objs.append(obj(f"TitleCell_{i}", "Title_gr", [x, y, 1],
                        components=[sprite(f"sprites/cell_{colour}.png", [TITLE_CELL, TITLE_CELL])]))
    caption_y = round(MODE_TOP_Y + 1.7 - TITLE_Y, 3)
    objs += [
        obj("Title", "Title_gr", [0, 0, 0], components=[text("Tilvora", 3.2, GOLD)]),
        obj("Subtitle", "Title_gr", [0, -1.85, 0], components=[text("block puzzle  ·  ascendo", 0.95, SOFT)]),
        obj("Plain_caption", "Title_gr", [-MODE_COLUMN_X, caption_y, 0], components=[text("Plain", 0.9, SOFT)]),
        obj("Match3_caption", "Title_gr", [MODE_COLUMN_X, caption_y, 0], components=[text("Match3", 0.9, SOFT)]),
    ]
    # In the subtitle's place while a kept game can be continued; it names the game and its
    # score itself, and hides the subtitle (or itself, with nothing to continue) as it starts.
    objs += push_button("b_continue_gr", "Title_gr", [0, CONTINUE_Y, 0], CONTINUE_BUTTON, "Continue",
                        {"type": "B_Continue", "subtitle": "Title_gr/Subtitle"}, label_size=0.6, label_color=GOLD)
    return objs


# The mode's best score: the game reads it by the button's name when the menu starts.
BEST_LINE = (MODE_BEST["y"], [text("—", MODE_BEST["size"], SOFT), {"type": "ModeBest"}])


def mode_buttons():
    objs = [obj("Modes_gr")]
    for row, (plain_name, match3_name, label, colour) in enumerate(MODE_ROWS):
        y = round(MODE_TOP_Y - row * MODE_STEP, 3)
        cell = f"sprites/cell_{colour}.png"
        # One cell for the plain game, three of a kind in a column for its Match3 twin.
        objs += push_button(plain_name, "Modes_gr", [-MODE_COLUMN_X, y, 0], MODE_BUTTON, label,
                            {"type": "B_Play"}, icons=[(cell, -2.35, 0, 0.8)],
                            label_size=MODE_LABEL["size"], label_x=MODE_LABEL["x"], label_y=MODE_LABEL["y"],
                            under_label=BEST_LINE)
        objs += push_button(match3_name, "Modes_gr", [MODE_COLUMN_X, y, 0], MODE_BUTTON, label,
                            {"type": "B_Play"}, icons=[(cell, -2.45, 0.5 * (i - 1), 0.46) for i in range(3)],
                            label_size=MODE_LABEL["size"], label_x=MODE_LABEL["x"], label_y=MODE_LABEL["y"],
                            under_label=BEST_LINE)
    return objs


def sound_button():
    return [
        obj("b_sound_gr", position=SOUND_AT, components=[
            {"type": "HitArea", "size": [SOUND_HIT, SOUND_HIT]},
            {"type": "B_Sound", "buttonSoundOn": "b_sound_gr/b_soundOn", "buttonSoundOff": "b_sound_gr/b_soundOff"}]),
        obj("b_sound_bg", "b_sound_gr", [0, 0, 0.02], components=[panel(BUTTON, [SOUND_FACE, SOUND_FACE])]),
        # Every launch starts with the sound off; the start-up sets the faces again anyway.
        obj("b_soundOn", "b_sound_gr", [0, 0, 0], active=False,
            components=[sprite("sprites/sound_on.png", [SOUND_ICON, SOUND_ICON], INK)]),
        obj("b_soundOff", "b_sound_gr", [0, 0, 0],
            components=[sprite("sprites/sound_off.png", [SOUND_ICON, SOUND_ICON], SOFT)]),
    ]


def footer():
    """The bottom row, which moves as one on tall phones: the privacy button and "Settings",
    which opens the settings panel (Symbols, Vibration, the effects volume, Reduced motion) in
    front of the menu. The row spans the mode buttons' width."""
    objs = [obj("Footer_gr", position=[0, PRIVACY_Y, 0])]
    objs += push_button("b_privacy_gr", "Footer_gr", [PRIVACY_X, 0, 0], PRIVACY_BUTTON, "Privacy",
                        {"type": "B_Terms"}, label_size=FOOTER_LABEL, label_color=SOFT)
    objs += push_button("b_settings_gr", "Footer_gr", [SETTINGS_X, 0, 0], SETTINGS_BUTTON, "Settings",
                        {"type": "B_Open_Dialog", "dialog": "prefab/SettingsPanel", "parent": "Dialog_Canvas"},
                        label_size=FOOTER_LABEL)
    return objs


def terms_menu():
    root = "Start_Game_Terms_Menu"
    objs = [
        obj(root, position=[0, CAMERA_Y, -9.7], active=False),
        # Opaque: the main menu behind it is not drawn at all while the terms are shown.
        obj("cover", root, [0, 0, 0], components=[plain(COVER, [60, 60]), {"type": "HitArea", "size": [60, 60]}]),
    ]
    objs += big_panel("panel", root, [0, 0, -0.05], [13.2, 24], PANEL)
    objs += [
        obj("heading", root, [0, 9.9, -0.1], components=[text("Your privacy", 1.5, GOLD)]),
        obj("body", root, [0, 3.6, -0.1], components=[text(TERMS_TEXT, 0.74, INK)]),
    ]
    objs += push_button("b_privacy_app_gr", root, [-3.1, -4.3, -0.2], [6.0, 2.2], "Privacy policy",
                        {"type": "B_Terms"}, label_size=0.75)
    objs += push_button("b_privacy_google_gr", root, [3.1, -4.3, -0.2], [6.0, 2.2], "Ad partners",
                        {"type": "B_Terms"}, label_size=0.75)
    objs += push_button("b_agree_gr", root, [0, -8.5, -0.2], [9, 2.8], "Agree", {"type": "B_Terms"},
                        label_size=1.4, label_color=GOLD)
    return objs


def resolution_controller():
    """The main menu's layout component and what it moves on tall phones."""
    modes = {name: f"Modes_gr/{name}" for row in MODE_ROWS for name in row[:2]}
    return obj("ResolutionController", components=[{
        "type": "ResolutionControllerInStart", "mainCamera": "Main Camera", "title": "Title_gr",
        "b_brick": modes["b_play_brickInv_gr"], "b_brick_match3": modes["b_play_brickInv_match3_gr"],
        "b_block_8_8": modes["b_play_block_8_8_gr"], "b_block_8_8_match3": modes["b_play_block_8_8_match3_gr"],
        "b_block_10_10": modes["b_play_block_10_10_gr"],
        "b_block_10_10_match3": modes["b_play_block_10_10_match3_gr"],
        "b_block_12_12": modes["b_play_block_12_12_gr"],
        "b_block_12_12_match3": modes["b_play_block_12_12_match3_gr"],
        "b_mode": "b_mode_menu_gr", "b_daily": "b_daily_gr", "b_policy": "Footer_gr"}])


def main_menu():
    objs = [
        obj("Main Camera", position=[0, CAMERA_Y, -10],
            components=[{"type": "Camera", "orthographicSize": CAMERA_SIZE, "background": BACKGROUND}]),
        obj("GameMode", components=[{"type": "GameMode", "GameMode_marker": "GameMode_marker"}]),
        obj("SoundController", components=[{"type": "AudioSource", "volume": 1}, dict(type="SoundController", **SOUNDS)]),
        obj("AdController", components=[{"type": "AdController"}]),
    ]
    objs += title()
    objs += mode_buttons()
    objs += push_button("b_daily_gr", None, [DAILY_X, DIFFICULTY_Y, 0], DAILY_BUTTON, "Daily", {"type": "B_Daily"},
                        label_size=DAILY_LABEL["size"], label_y=DAILY_LABEL["y"], label_color=GOLD,
                        under_label=(DAILY_DATE["y"], [text("", DAILY_DATE["size"], SOFT), {"type": "TodaysDailyDate"}]))
    objs += push_button("b_mode_menu_gr", None, [DIFFICULTY_BUTTON_X, DIFFICULTY_Y, 0], [DIFFICULTY_BUTTON_WIDTH, 2.2],
                        "Difficulty", {"type": "B_Mode_Menu", "ModeMenu": "prefab/ModeMenu"}, label_size=0.8,
                        label_color=GOLD,
                        extra=[{"type": "DifficultyLabel", "labels": [f"b_mode_menu_gr/{p}/label" for p in ("idle", "pushed")]}])
    objs += footer()
    objs += sound_button()
    objs += icon_button("b_statistics_gr", None, STATISTICS_AT, SOUND_FACE, "sprites/chart.png", {"type": "B_Statistics"})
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
    objs.append(resolution_controller())
    objs += quit_question()
    objs.append(keyboard())
    return {"objects": objs}


def quit_question():
    """The main menu's way out: the back key asks before the app quits (where the system ends the
    app, as a browser's back leaves a page, it hands the back to the system instead). The
    question is made under its own Canvas, in front of everything (the terms panel too)."""
    return [
        obj("Dialog_Canvas", position=[0, CAMERA_Y, DIALOG_CANVAS_Z], scale=[CANVAS_SCALE, CANVAS_SCALE, 1]),
        obj("b_quit_question_gr", components=[
            {"type": "B_Ask_Quit", "dialog": "prefab/QuitDialog", "parent": "Dialog_Canvas"}, BACK_KEY]),
    ]


# --- the mode menu -------------------------------------------------------------------------

DIFFICULTY_BUTTON = [9.4, 2.3]
DIFFICULTY_X = 0.3  # the marker (x 2.85) sits inside the right end of the chosen button
# What each difficulty changes (the pieces it deals), in the gap under its button.
DIFFICULTY_LINES = {
    "classic": "Lines, squares and L shapes only:\nno S, Z, T or cross.",
    "hard": "S, Z, T and the cross; no 3 x 3.\nAscendo: big shapes, 5 colours in Match3.",
    "easy": "S, Z and T join in; no cross, no 3 x 3.\nBlock puzzle: four cells at most.",
}
# The "How to play" pages, a row for each game type, a column for each variant (as the main
# menu's mode buttons stand).
HOW_TO_PLAY_ROWS = [(18.45, "Block puzzle", "block", "Block"), (16.7, "Ascendo", "ascendo", "Ascendo")]
HOW_TO_PLAY_BUTTON = [6.0, 1.55]


def mode_menu():
    root = "ModeMenu"
    objs = [
        obj(root, position=[0, 0, -8], components=[{"type": "ModeMenu"}]),
        # Dims the main menu and keeps its buttons from being pressed while the menu is open.
        obj("cover", root, [0, CAMERA_Y, 0], components=[plain(COVER + "c0", [60, 60]), {"type": "HitArea", "size": [60, 60]}]),
    ]
    objs += big_panel("panel", root, [0, 9.0, -0.05], [13, 24], PANEL)
    objs += [obj("how_to_play_heading", root, [0, 20.05, -0.1], components=[text("How to play", 1.0, GOLD)])]
    for y, game, name, page in HOW_TO_PLAY_ROWS:
        for x, variant, suffix in ((-3.1, "Plain", ""), (3.1, "Match3", "_Match3")):
            objs += push_button(f"b_how_to_play_{name}{suffix.lower()}_gr", root, [x, y, -0.2], HOW_TO_PLAY_BUTTON, game,
                                {"type": "B_Open_Dialog", "dialog": f"prefab/HowToPlay/{page}{suffix}"},
                                label_size=0.62, label_y=0.23, under_label=(-0.38, [text(variant, 0.46, SOFT)]))
    objs += [obj("heading", root, [0, 15.05, -0.1], components=[text("Difficulty", 1.2, GOLD)])]
    for key, label in (("classic", "Classic"), ("hard", "Hard"), ("easy", "Easy")):
        objs += push_button(f"b_mode_{key}_gr", root, [DIFFICULTY_X, MARKER_Y[key], -0.2], DIFFICULTY_BUTTON,
                            label, {"type": "B_Mode_Classic_Easy_Hard"}, label_size=1.3, label_x=-1.3)
        objs.append(obj(f"{key}_changes", root, [0, round(MARKER_Y[key] - 1.95, 3), -0.1],
                        components=[text(DIFFICULTY_LINES[key], 0.46, SOFT)]))
    objs += push_button("b_close_mode_menu_gr", root, [0, -1.3, -0.2], [6, 2.0], "Close",
                        {"type": "B_Close_Mode_Menu", "Mode_Menu": root}, label_size=1.0, label_color=SOFT,
                        extra=[BACK_KEY])
    return {"objects": objs}


# --- the questions -------------------------------------------------------------------------

CANVAS_SCALE = round(2 * CAMERA_SIZE / 1920, 6)  # a Canvas unit is a pixel of 1080 x 1920
DIALOG_SCALE = round(1 / CANVAS_SCALE, 3)       # the questions are drawn in menu units
DIALOG_Z = -2.5        # in front of a game's Canvas furniture, behind its game over covers
DIALOG_CANVAS_Z = -7.45  # the main menu's: its question then stands in front of the terms
DIALOG_PANEL = [11.4, 10.6]


def question(root, heading, line, answer, answer_component, holds_game):
    """A question over the screen: the heading, a line under it, "Keep playing" (the back key's
    answer) and the other answer below it, apart, so that it is not pressed by mistake."""
    objs = [
        obj(root, position=[0, 0, DIALOG_Z], scale=[DIALOG_SCALE, DIALOG_SCALE, 1],
            components=[{"type": "Dialog", "holdsGame": holds_game}]),
        obj("cover", root, [0, 0, 0], components=[plain(COVER + "d0", [40, 60]), {"type": "HitArea", "size": [40, 60]}]),
    ]
    objs += big_panel("panel", root, [0, 0, -0.05], DIALOG_PANEL, PANEL)
    objs += [
        obj("heading", root, [0, 3.45, -0.1], components=[text(heading, 1.0, GOLD)]),
        obj("line", root, [0, 2.15, -0.1], components=[text(line, 0.6, SOFT)]),
    ]
    objs += push_button("b_keep_playing_gr", root, [0, -0.2, -0.2], [9, 2.2], "Keep playing",
                        {"type": "B_Close_Dialog"}, label_size=0.95, label_color=GOLD, extra=[BACK_KEY])
    objs += push_button(f"b_{answer.lower()}_gr", root, [0, -3.3, -0.2], [9, 1.9], answer, answer_component,
                        label_size=0.85)
    return {"objects": objs}


if __name__ == "__main__":  # the pause menu and How to play generators borrow the builders above
    write("scenes/MainMenu.json", main_menu())
    write("prefab/ModeMenu.json", mode_menu())
    write("prefab/LeaveDialog.json", question("LeaveDialog", "Leave this game?", "You can continue it from the menu.",
                                              "Leave", {"type": "B_Leave_Game"}, True))
    write("prefab/QuitDialog.json", question("QuitDialog", "Quit Tilvora?", "Your best scores stay on this device.",
                                             "Quit", {"type": "B_Quit_App"}, False))
