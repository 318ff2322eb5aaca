#!/usr/bin/env python3
"""Writes the game over screen (scenes/GameOver.json) and the rate menu (scenes/RateMenu.json)
under assets/.

Usage: tools/make_game_over_scenes.py [ASSETS_DIR]   (default: assets beside this folder)

Both scenes are portrait, in world units. The game over screen's camera (size 13.3333, at
y 1.3) shows 15 units of width on a 9:16 screen; its layout component makes the camera taller on
tall phones (15, 16.3333) and spreads the screen into the extra height by fixed moves. The rate
menu has no such component, so its camera (size 16) is wide enough for it on every shape as it
stands. Every button keeps half a unit clear of the screen's edges from 21:9 to 3:4.

The game over screen reads top down: the score on its panel; under it the best (the group
"score_gr") or, in its place, the gold "New best!" trophy ("kubok_new_best"), which rises toward
the score on tall phones; then two rows of buttons, each a wide one and a small one: the retry
button of the game family just played with rate, and the main menu with share. On tall phones
the lower row moves down further than the upper one, so each row moves as one and the rows part.
The title stands at the top level, so its move (made in its parent's units) is straight up.

Every push button is an object with a hit area and its button component, and two pictures:
"<name>_idle" (a panel tinted "#2f4270" on its shadow, one picture, with its label) and
"<name>_push" (a darker panel, slightly smaller and lowered onto the shadow's place, hidden at
load).
Under the score panel the screen names the game just played and its difficulty; the button in
the panel's top left corner opens the statistics (of the game just played). The back key
(Escape) presses the main menu button here, and the rate menu's close button there.
The output depends on nothing but this file and scene_files.py.
"""
from scene_files import *  # noqa: F403 (the palette and the builders)


BUTTON_PUSHED = PANEL
SHADOW_DROP = 0.2   # a pushed button sinks 0.7 of this, onto its shadow's place
PUSHED_SCALE = 0.95


GAME_OVER_CAMERA = {"y": 1.3, "size": 13.3333}
RATE_MENU_CAMERA = {"y": 0, "size": 16}


def camera(place):
    return obj("Main Camera", position=[0, place["y"], -10],
               components=[{"type": "Camera", "orthographicSize": place["size"], "background": BACKGROUND}])


BACK_KEY = {"type": "BackKey"}


def push_button(name, component, position, size, label, label_size=1.2, label_color=INK, active=True, extra=()):
    """A pressable button: hit area and component (and `extra` ones), an idle and a pushed picture."""
    idle, push = f"{name}/{name}_idle", f"{name}/{name}_push"
    face, face_at = raised(BUTTON, size, 0.1)  # on its shadow, in one picture
    return [
        obj(name, position=position, active=active, components=[
            {"type": "HitArea", "size": size},
            {"type": component, "buttonIdle": idle, "buttonPush": push}, *extra]),
        obj(f"{name}_idle", name),
        obj(f"{name}_face", idle, face_at, components=[face]),
        obj(f"{name}_label", idle, [0, 0, 0], components=[text(label, label_size, label_color)]),
        obj(f"{name}_push", name, [0, -SHADOW_DROP * 0.7, 0], scale=[PUSHED_SCALE, PUSHED_SCALE, 1], active=False),
        obj(f"{name}_push_face", push, [0, 0, 0.1], components=[panel(BUTTON_PUSHED, size)]),
        obj(f"{name}_push_label", push, [0, 0, 0], components=[text(label, label_size, label_color)]),
    ]


# The two rows of buttons: a wide button on the left, a small one on the right, together as
# wide as the score panel above them.
ROW_WIDTH = 12.8
WIDE_BUTTON, SMALL_BUTTON, BUTTON_GAP = 8.0, 4.4, 0.4
WIDE_X = round(-ROW_WIDTH / 2 + WIDE_BUTTON / 2, 3)
SMALL_X = round(ROW_WIDTH / 2 - SMALL_BUTTON / 2, 3)
RETRY_ROW = {"y": -3.8, "height": 3.2}
MENU_ROW = {"y": -7.8, "height": 2.9}
BEST_Y = 1.4  # the best and the trophy share their place
# The statistics button in the score panel's top left, level with the caption, inside the
# panel's rounded corner and above six digits of score.
STATISTICS = {"x": -4.25, "y": 8.7, "size": 1.8}


def game_over_scene():
    objs = [
        camera(GAME_OVER_CAMERA),
        obj("Title", position=[0, 11.4, 0], components=[text("GAME OVER", 1.7, SOFT)]),
        obj("Score_panel", position=[0, 4.6, 3], components=[panel(PANEL, [ROW_WIDTH, 11.0])]),
        obj("Score_caption", position=[0, 8.7, 0], components=[text("SCORE", 0.95, SOFT)]),
        # Six digits still fit the panel at this size.
        obj("score_GameOver_Text", position=[0, 6.2, 0], components=[text("0", 3.6, INK)]),
        # Under the score panel, over the button that plays the same game again.
        obj("mode_label", position=[0, -1.55, 0], components=[text("", 0.8, SOFT), {"type": "ModeLabel", "widest": ROW_WIDTH}]),
        obj("score_gr", position=[0, BEST_Y, 0]),
        obj("Best_caption", "score_gr", [0, 0.95, 0], components=[text("★ BEST", 0.8, SOFT)]),
        obj("hiScore_GameOver_Text", "score_gr", [0, -0.45, 0], components=[text("0", 1.9, GOLD)]),
        # After a daily game, in the best's place: what its ending meant ("Daily result" and the
        # streak, or "Practice" and the date's result); the game writes both lines.
        obj("daily_ending", position=[0, BEST_Y, 0], active=False),
        obj("daily_caption", "daily_ending", [0, 0.95, 0], components=[text("", 0.8, SOFT)]),
        obj("daily_line", "daily_ending", [0, -0.35, 0], components=[text("", 1.05, GOLD)]),
        obj("kubok_new_best", position=[0, BEST_Y, 0], active=False),
        obj("kubok_badge", "kubok_new_best", [0, 0, 0.1], components=[panel(GOLD, [9.6, 2.9])]),
        obj("kubok_text", "kubok_new_best", [0, 0, 0], components=[text("★ New best! ★", 1.25, BACKGROUND)]),
    ]
    objs += icon_button("b_statistics_gr", None, [STATISTICS["x"], STATISTICS["y"], 0], STATISTICS["size"],
                        "sprites/chart.png", {"type": "B_Statistics"})
    retry, menu = RETRY_ROW, MENU_ROW
    # Both retry buttons share one place; the controller shows the one of the game just played.
    for name, shown in (("brick_button_retry", False), ("block_button_retry", True)):
        objs += push_button(name, "B_GO_Retry", [WIDE_X, retry["y"], 0], [WIDE_BUTTON, retry["height"]],
                            "Play again", 1.35, GOLD, active=shown)
    objs += push_button("b_rate_gr", "B_GO_Rate", [SMALL_X, retry["y"], 0], [SMALL_BUTTON, retry["height"]],
                        "★ Rate", 1.05, GOLD)
    objs += push_button("b_mainmenu_gr", "B_GO_MainMenu", [WIDE_X, menu["y"], 0], [WIDE_BUTTON, menu["height"]],
                        "Main menu", 1.2, extra=[BACK_KEY])
    objs += push_button("b_share_gr", "B_GO_Share", [SMALL_X, menu["y"], 0], [SMALL_BUTTON, menu["height"]],
                        "Share", 1.05)
    objs.append(obj("GameOverController", components=[{
        "type": "GameOverController",
        "score_GameOver_Text": "score_GameOver_Text",
        "hiScore_GameOver_Text": "score_gr/hiScore_GameOver_Text",
        "kubok_new_best": "kubok_new_best", "score_gr": "score_gr",
        "brick_button_retry": "brick_button_retry", "block_button_retry": "block_button_retry",
        "dailyEnding": "daily_ending", "dailyCaption": "daily_ending/daily_caption",
        "dailyLine": "daily_ending/daily_line"}]))
    objs.append(obj("ResolutionController", components=[{
        "type": "ResolutionControllerInGameOver", "mainCamera": "Main Camera", "titleGameOver": "Title",
        "b_retryBrick": "brick_button_retry", "b_retryBlock": "block_button_retry", "b_rate": "b_rate_gr",
        "b_mainMenu": "b_mainmenu_gr", "b_share": "b_share_gr", "kubokNewBest": "kubok_new_best"}]))
    objs.append(keyboard())
    return {"objects": objs}


def rate_menu_scene():
    objs = [
        camera(RATE_MENU_CAMERA),
        obj("RateMenu_panel", position=[0, 4.6, 3], components=[panel(PANEL, [ROW_WIDTH, 10.4])]),
        obj("RateMenu_stars", position=[0, 7.8, 0], components=[text("★ ★ ★ ★ ★", 1.9, GOLD)]),
        obj("RateMenu_title", position=[0, 5.1, 0], components=[text("Enjoying Tilvora?", 1.35, INK)]),
        obj("RateMenu_text", position=[0, 1.9, 0], components=[
            text("A rating in the store helps\nother players find the game.\nIt only takes a moment!", 0.8, SOFT)]),
    ]
    # Rating from here counts like the game over screen's button, so the request stops coming.
    objs += push_button("b_rate_gr", "B_GO_Rate", [0, -3.4, 0], [12, 3.2], "★ Rate Tilvora", 1.35, GOLD)
    objs += push_button("b_close_ratemenu_gr", "B_Close_RateMenu", [0, -7.5, 0], [12, 2.7], "Not now — play",
                        extra=[BACK_KEY])
    objs.append(keyboard())
    return {"objects": objs}


write("scenes/GameOver.json", game_over_scene())
write("scenes/RateMenu.json", rate_menu_scene())
