#!/usr/bin/env python3
"""Writes the game over screen (scenes/GameOver.json) and the rate menu (scenes/RateMenu.json)
under assets/.

Usage: tools/make_game_over_scenes.py [ASSETS_DIR]   (default: assets beside this folder)

Both scenes are portrait, in world units of a camera of size 16 (32 units high, 18 wide on a
9:16 screen); everything stays within 14 units of width so narrower phones keep it all.
The game over screen reads top down: the score, large, on its panel; under it the best (the
group "score_gr") or, in its place, the gold "New best!" trophy ("kubok_new_best"); then the
retry button of the game family just played, the main menu, and rate and share side by side.

Every push button is an object with a hit area and its button component, and two pictures:
"<name>_idle" (a panel tinted "#2f4270" over a soft shadow, with its label) and "<name>_push"
(a darker panel, slightly smaller and lowered onto the shadow's place, hidden at load).
The output depends on nothing but this file and scene_files.py.
"""
from scene_files import *  # noqa: F403 (the palette and the builders)


BUTTON_PUSHED = PANEL
SHADOW = "#0b122080"
SHADOW_DROP = 0.2   # how far the shadow sits below a button at rest
PUSHED_SCALE = 0.95


def camera():
    return obj("Main Camera", position=[0, 0, -10],
               components=[{"type": "Camera", "orthographicSize": 16, "background": BACKGROUND}])


def push_button(name, component, position, size, label, label_size=1.2, label_color=INK, active=True):
    """A pressable button: hit area and component, an idle and a pushed picture."""
    idle, push = f"{name}/{name}_idle", f"{name}/{name}_push"
    return [
        obj(name, position=position, active=active, components=[
            {"type": "HitArea", "size": size},
            {"type": component, "buttonIdle": idle, "buttonPush": push}]),
        obj(f"{name}_idle", name),
        obj(f"{name}_shadow", idle, [0, -SHADOW_DROP, 0.2], components=[panel(SHADOW, size)]),
        obj(f"{name}_face", idle, [0, 0, 0.1], components=[panel(BUTTON, size)]),
        obj(f"{name}_label", idle, [0, 0, 0], components=[text(label, label_size, label_color)]),
        obj(f"{name}_push", name, [0, -SHADOW_DROP * 0.7, 0], scale=[PUSHED_SCALE, PUSHED_SCALE, 1], active=False),
        obj(f"{name}_push_face", push, [0, 0, 0.1], components=[panel(BUTTON_PUSHED, size)]),
        obj(f"{name}_push_label", push, [0, 0, 0], components=[text(label, label_size, label_color)]),
    ]


def game_over_scene():
    objs = [
        camera(),
        obj("Title", position=[0, 13, 0], components=[text("GAME OVER", 1.3, SOFT)]),
        obj("Score_panel", position=[0, 6.5, 3], components=[panel(PANEL, [14, 10.6])]),
        obj("Score_caption", position=[0, 10.4, 0], components=[text("SCORE", 0.9, SOFT)]),
        obj("score_GameOver_Text", position=[0, 7.7, 0], components=[text("0", 4.4, INK)]),
        obj("score_gr", position=[0, 3.3, 0]),
        obj("Best_caption", "score_gr", [0, 0.95, 0], components=[text("★ BEST", 0.8, SOFT)]),
        obj("hiScore_GameOver_Text", "score_gr", [0, -0.45, 0], components=[text("0", 1.9, GOLD)]),
        obj("kubok_new_best", position=[0, 3.3, 0], active=False),
        obj("kubok_badge", "kubok_new_best", [0, 0, 0.1], components=[panel(GOLD, [9.5, 2.8])]),
        obj("kubok_text", "kubok_new_best", [0, 0, 0], components=[text("★ New best! ★", 1.25, BACKGROUND)]),
    ]
    # Both retry buttons share one place; the controller shows the one of the game just played.
    objs += push_button("brick_button_retry", "B_GO_Retry", [0, -2.7, 0], [12, 3.2], "Play again", 1.45, GOLD,
                        active=False)
    objs += push_button("block_button_retry", "B_GO_Retry", [0, -2.7, 0], [12, 3.2], "Play again", 1.45, GOLD)
    objs += push_button("b_mainmenu_gr", "B_GO_MainMenu", [0, -6.9, 0], [12, 2.7], "Main menu")
    objs += push_button("b_rate_gr", "B_GO_Rate", [-3.1, -10.7, 0], [5.8, 2.7], "★ Rate", 1.1, GOLD)
    objs += push_button("b_share_gr", "B_GO_Share", [3.1, -10.7, 0], [5.8, 2.7], "Share", 1.1)
    objs.append(obj("GameOverController", components=[{
        "type": "GameOverController",
        "score_GameOver_Text": "score_GameOver_Text",
        "hiScore_GameOver_Text": "score_gr/hiScore_GameOver_Text",
        "kubok_new_best": "kubok_new_best", "score_gr": "score_gr",
        "brick_button_retry": "brick_button_retry", "block_button_retry": "block_button_retry"}]))
    return {"objects": objs}


def rate_menu_scene():
    objs = [
        camera(),
        obj("RateMenu_panel", position=[0, 4.6, 3], components=[panel(PANEL, [14, 10.4])]),
        obj("RateMenu_stars", position=[0, 7.8, 0], components=[text("★ ★ ★ ★ ★", 1.9, GOLD)]),
        obj("RateMenu_title", position=[0, 5.1, 0], components=[text("Enjoying Tilvora?", 1.45, INK)]),
        obj("RateMenu_text", position=[0, 1.9, 0], components=[
            text("A rating in the store helps\nother players find the game.\nIt only takes a moment!", 0.8, SOFT)]),
    ]
    # Rating from here counts like the game over screen's button, so the request stops coming.
    objs += push_button("b_rate_gr", "B_GO_Rate", [0, -3.4, 0], [12, 3.2], "★ Rate Tilvora", 1.35, GOLD)
    objs += push_button("b_close_ratemenu_gr", "B_Close_RateMenu", [0, -7.5, 0], [12, 2.7], "Not now — play")
    return {"objects": objs}


write("scenes/GameOver.json", game_over_scene())
write("scenes/RateMenu.json", rate_menu_scene())
