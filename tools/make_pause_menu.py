#!/usr/bin/env python3
"""Writes the pause menu (prefab/PauseMenu.json), its question "Restart this game?"
(prefab/RestartDialog.json) and the settings panel (prefab/SettingsPanel.json) under assets/.

Usage: tools/make_pause_menu.py [ASSETS_DIR]   (default: assets beside this folder)

Deterministic: the same files every run (python3 standard library only).

They are drawn as the questions of make_menu_scenes.py are, with its buttons: made under a
Canvas whose units are pixels of a 1080 x 1920 screen (a game's, or the main menu's own) and
scaled to the main menu's world units, so they look the same over every screen.

The pause menu dims the whole screen but the Canvas's furniture: it stands just behind the
Canvas (depth 1.5 on it), so the game's score and top row of buttons stay bright and pressable
in front of it wherever the scene's layout puts them, and everything else (the board, the
pieces, the controls) is dimmed and takes no press. The questions it opens (depth -2.5) and
the games' end-of-game covers stand in front of everything. The back key presses a hidden
Resume in front of the top row's home button and behind the questions' answers.

The settings panel is a question that holds nothing: its switches store the player's choices
at each press, and "Done" (the back key's answer) closes it.
"""
from make_menu_scenes import (BACK_KEY, BUTTON_SHADOW, COVER, DIALOG_PANEL, DIALOG_SCALE, DIALOG_Z, push_button,
                              question)
from scene_files import *  # noqa: F403 (the palette and the builders)


PAUSE_Z = 1.5  # behind the furniture, whose button faces stand at 1 behind their symbols
BACK_KEY_Z = -3  # on the Canvas at -1.5: nearer than the top row (0), farther than a question's answers
ROW = 9  # the width of a row of the panels
SWITCH_MARGIN, SWITCH_TRACK, SWITCH_KNOB = 0.25, [1.3, 0.7], 0.6
LABEL = 0.7


def switch(name, parent, position, size, label, component, on_field, off_field):
    """A switch: a raised panel with its label left of a track that shows gold with its knob to
    the right when on; the component shows the face `on_field` names while on and `off_field`
    while off."""
    path = child(parent, name)
    width, height = size
    track_x = round(width / 2 - SWITCH_MARGIN - SWITCH_TRACK[0] / 2, 3)
    objs = [
        obj(name, parent, position, components=[
            {"type": "HitArea", "size": size}, dict(component, **{on_field: f"{path}/on", off_field: f"{path}/off"})]),
        obj("shadow", path, [0, -0.18, 0.04], components=[panel(BUTTON_SHADOW, size)]),
        obj("face", path, [0, 0, 0.02], components=[panel(BUTTON, size)]),
        obj("label", path, [round(-width / 2 + SWITCH_MARGIN, 3), 0, -0.04],
            components=[text(label, LABEL, INK, "left")]),
    ]
    knob_x = round((SWITCH_TRACK[0] - SWITCH_TRACK[1]) / 2, 3)
    for state, shown, track, knob, at in (("on", False, GOLD, INK, knob_x), ("off", True, COVER, SOFT, -knob_x)):
        objs += [
            obj(state, path, [track_x, 0, 0], active=shown),
            obj("track", f"{path}/{state}", [0, 0, 0], components=[panel(track, SWITCH_TRACK)]),
            obj("knob", f"{path}/{state}", [at, 0, -0.02],
                components=[{"type": "SpriteRenderer", "sprite": "sprites/symbol_1.png", "color": knob,
                             "size": [SWITCH_KNOB, SWITCH_KNOB]}]),
        ]
    return objs


def pause_menu():
    root = "PauseMenu"
    objs = [
        obj(root, position=[0, 0, PAUSE_Z], scale=[DIALOG_SCALE, DIALOG_SCALE, 1]),
        obj("cover", root, [0, 0, 0], components=[plain(COVER + "c0", [40, 60]), {"type": "HitArea", "size": [40, 60]}]),
        obj("b_back_resume_gr", root, [0, 0, BACK_KEY_Z], components=[{"type": "B_Resume_Game"}, BACK_KEY]),
    ]
    objs += big_panel("panel", root, [0, 0.45, -0.05], [DIALOG_PANEL[0], 12.6], PANEL)
    objs.append(obj("heading", root, [0, 5.45, -0.1], components=[text("Paused", 1.2, GOLD)]))
    objs += push_button("b_resume_game_gr", root, [0, 3.1, -0.2], [ROW, 2.2], "Resume", {"type": "B_Resume_Game"},
                        label_size=0.95, label_color=GOLD)
    objs += push_button("b_pause_restart_gr", root, [0, 0.55, -0.2], [ROW, 1.9], "Restart",
                        {"type": "B_Restart_Game", "dialog": "prefab/RestartDialog"}, label_size=0.85)
    objs += push_button("b_pause_home_gr", root, [0, -1.75, -0.2], [ROW, 1.9], "Home",
                        {"type": "B_Open_Over_Game", "dialog": "prefab/LeaveDialog"}, label_size=0.85)
    half = [round((ROW - 0.3) / 2, 3), 1.9]
    objs += switch("b_pause_sound_gr", root, [round(-ROW / 4 - 0.075, 3), -4.05, -0.2], half, "Sound",
                   {"type": "B_Sound"}, "buttonSoundOn", "buttonSoundOff")
    objs += push_button("b_pause_settings_gr", root, [round(ROW / 4 + 0.075, 3), -4.05, -0.2], half, "Settings",
                        {"type": "B_Open_Over_Game", "dialog": "prefab/SettingsPanel"}, label_size=0.75)
    return {"objects": objs}


PIPS = 5  # the volume's steps above silence (game/sound/effects_volume.h)
PIP = [0.9, 0.7]


def volume_row(parent, y):
    """The effects volume: its label over a quieter button, a pip for each step (lit up to the
    volume) and a louder button."""
    row = child(parent, "effects_volume_gr")
    objs = [
        obj("effects_volume_gr", parent, [0, y, -0.2]),
        obj("shadow", row, [0, -0.18, 0.04], components=[panel(BUTTON_SHADOW, [ROW, 3.1])]),
        obj("face", row, [0, 0, 0.02], components=[panel(BUTTON, [ROW, 3.1])]),
        obj("label", row, [round(-ROW / 2 + SWITCH_MARGIN, 3), 0.75, -0.04],
            components=[text("Effects volume", LABEL, INK, "left")]),
        obj("meter", row, [0, -0.55, -0.04],
            components=[{"type": "EffectsVolumeMeter", "litPips": [f"{row}/meter/pip_{i}/lit" for i in range(PIPS)]}]),
    ]
    for i in range(PIPS):
        pip = f"{row}/meter/pip_{i}"
        objs += [
            obj(f"pip_{i}", f"{row}/meter", [round((i - (PIPS - 1) / 2) * 1.05, 3), 0, 0]),
            obj("dark", pip, [0, 0, 0], components=[panel(COVER, PIP)]),
            obj("lit", pip, [0, 0, -0.02], components=[panel(GOLD, PIP)]),
        ]
    for name, x, mirrored in (("b_volume_down_gr", -3.55, True), ("b_volume_up_gr", 3.55, False)):
        objs += icon_button(name, row, [x, -0.55, -0.06], 1.5, "sprites/arrow.png",
                            {"type": "B_Effects_Volume", "meter": f"{row}/meter"}, mirrored=mirrored)
    return objs


def settings_panel():
    root = "SettingsPanel"
    objs = [
        obj(root, position=[0, 0, DIALOG_Z], scale=[DIALOG_SCALE, DIALOG_SCALE, 1],
            components=[{"type": "Dialog", "holdsGame": False}]),
        obj("cover", root, [0, 0, 0], components=[plain(COVER + "d0", [40, 60]), {"type": "HitArea", "size": [40, 60]}]),
    ]
    objs += big_panel("panel", root, [0, 0.55, -0.05], [DIALOG_PANEL[0], 15.8], PANEL)
    objs.append(obj("heading", root, [0, 7.25, -0.1], components=[text("Settings", 1.2, GOLD)]))
    size = [ROW, 1.7]
    objs += switch("b_symbols_gr", root, [0, 5.0, -0.2], size, "Symbols", {"type": "B_Symbols"}, "symbolsOn", "symbolsOff")
    objs += switch("b_vibration_gr", root, [0, 2.9, -0.2], size, "Vibration", {"type": "B_Vibration"},
                   "vibrationOn", "vibrationOff")
    objs += volume_row(root, 0.1)
    objs += switch("b_reduced_motion_gr", root, [0, -2.7, -0.2], size, "Reduced motion", {"type": "B_Reduced_Motion"},
                   "reducedMotionOn", "reducedMotionOff")
    objs += push_button("b_settings_done_gr", root, [0, -5.3, -0.2], [ROW, 2.2], "Done", {"type": "B_Close_Dialog"},
                        label_size=0.95, label_color=GOLD, extra=[BACK_KEY])
    return {"objects": objs}


write("prefab/PauseMenu.json", pause_menu())
write("prefab/RestartDialog.json", question("RestartDialog", "Restart this game?", "Its score so far will be lost.",
                                            "Restart", {"type": "B_Restart_Now"}, True))
write("prefab/SettingsPanel.json", settings_panel())
