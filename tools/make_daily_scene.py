#!/usr/bin/env python3
"""Writes the daily screen (scenes/Daily.json) under assets/.

Usage: tools/make_daily_scene.py [ASSETS_DIR]   (default: assets beside this folder)

Portrait, in world units, laid out as the statistics screen is (and fitted by the same layout
component): the camera (size 13.3333) at the origin shows x -7.5..7.5 and y -13.33..13.33 on a
9:16 screen; on tall phones the camera grows (15, 16.3333) and the four parts move apart by fixed
amounts: the heading and today's game up, the panel and the chart down. Every button keeps half
a unit clear of the screen's edges from 21:9 to 3:4.

The screen reads top down: the heading "Daily game", the way back at its left (the back key
presses it too); today's date and today's game ("10 x 10 · Plain · Classic"); on a panel today's
result, the streak, the wait for the next daily game, and the main button that plays today's game
("Play", "Continue" or "Practice"); on a second panel the last fourteen dates' results as bars,
today's in gold, a date without a result a faint stub, the first and the last date under them.
The screen's component fills in every text and lays the bars out.
The output depends on nothing but this file, make_menu_scenes.py and scene_files.py.
"""
from make_menu_scenes import push_button
from scene_files import *  # noqa: F403 (the palette and the builders)


CAMERA_SIZE = 13.3333
BACK_KEY = {"type": "BackKey"}
BACK = "sprites/arrow.png"

PANEL_WIDTH = 12.8
HEADING_Y = 11.3
SIDE_BUTTON_X, SIDE_BUTTON = 5.4, 2.0

TODAY_Y = 8.3

FIGURES_Y, FIGURES_HEIGHT = 1.7, 7.8
RESULT_Y, STREAK_Y, NEXT_Y = 4.55, 3.3, 2.15  # world, before the tall phones' move
PLAY_Y, PLAY_BUTTON = -0.45, [10.4, 2.4]

CHART_PANEL_Y, CHART_PANEL_HEIGHT = -7.6, 8.6
CHART_LEFT, CHART_BOTTOM = -5.8, -10.3
CHART_SIZE = [11.6, 5.0]
CHART_DATES = 14
BAR, TODAY_BAR, EMPTY_BAR = "#5f7fbf", GOLD, "#4a5f92"


def heading():
    objs = [obj("Heading_gr", position=[0, HEADING_Y, 0])]
    objs += icon_button("b_daily_back_gr", "Heading_gr", [-SIDE_BUTTON_X, 0, 0], SIDE_BUTTON, BACK,
                        {"type": "B_Close_Daily"}, mirrored=True, extra=[BACK_KEY])
    objs.append(obj("Title", "Heading_gr", [0, 0, 0], components=[text("Daily game", 1.3, GOLD)]))
    return objs


def today():
    path = "Today_gr"
    return [
        obj(path, position=[0, TODAY_Y, 0]),
        obj("date_text", path, [0, 0.35, 0], components=[text("", 1.25, INK)]),
        obj("mode_text", path, [0, -0.75, 0], components=[text("", 0.72, SOFT)]),
    ]


def figures():
    path = "Figures_gr"

    def local(y):
        return round(y - FIGURES_Y, 3)

    objs = [obj(path, position=[0, FIGURES_Y, 0])]
    objs += big_panel("panel", path, [0, 0, 1], [PANEL_WIDTH, FIGURES_HEIGHT], PANEL)
    objs += [
        obj("result_text", path, [0, local(RESULT_Y), 0], components=[text("", 0.95, INK)]),
        obj("streak_text", path, [0, local(STREAK_Y), 0], components=[text("", 0.85, GOLD)]),
        obj("next_text", path, [0, local(NEXT_Y), 0], components=[text("", 0.66, SOFT)]),
    ]
    objs += push_button("b_daily_play_gr", path, [0, local(PLAY_Y), 0], PLAY_BUTTON, "Play", {"type": "B_Daily_Play"},
                        label_size=1.3, label_color=GOLD)
    return objs


def chart():
    path = "Chart_gr"
    top = CHART_BOTTOM + CHART_SIZE[1]
    right = CHART_LEFT + CHART_SIZE[0]
    objs = [obj(path, position=[0, CHART_PANEL_Y, 0])]
    objs += big_panel("panel", path, [0, 0, 1], [PANEL_WIDTH, CHART_PANEL_HEIGHT], PANEL)

    def local(y):
        return round(y - CHART_PANEL_Y, 3)

    date_y = local(CHART_BOTTOM - 0.65)
    objs += [
        obj("chart_caption", path, [CHART_LEFT, local(top + 1.1), 0],
            components=[text(f"Last {CHART_DATES} days", 0.7, SOFT, "left")]),
        obj("baseline", path, [0, local(CHART_BOTTOM - 0.03), 0.5], components=[plain(BUTTON, [CHART_SIZE[0], 0.06])]),
        obj("first_date", path, [CHART_LEFT, date_y, 0], components=[text("", 0.55, SOFT, "left")]),
        obj("last_date", path, [round(right, 3), date_y, 0], components=[text("", 0.55, GOLD, "right")]),
        obj("chart_bars", path, [CHART_LEFT, local(CHART_BOTTOM), 0]),
    ]
    for i in range(CHART_DATES):
        objs.append(obj(f"bar_{i:02d}", f"{path}/chart_bars", [0, 0, 0], active=False,
                        components=[plain(BAR, [0.1, 0.1])]))
    return objs


def daily_scene():
    objs = [
        obj("Main Camera", position=[0, 0, -10],
            components=[{"type": "Camera", "orthographicSize": CAMERA_SIZE, "background": BACKGROUND}]),
    ]
    objs += heading()
    objs += today()
    objs += figures()
    objs += chart()
    play = "Figures_gr/b_daily_play_gr"
    objs.append(obj("DailyScreen", components=[{
        "type": "DailyScreen", "dateText": "Today_gr/date_text", "modeText": "Today_gr/mode_text",
        "resultText": "Figures_gr/result_text", "streakText": "Figures_gr/streak_text",
        "nextText": "Figures_gr/next_text", "playLabels": [f"{play}/{p}/label" for p in ("idle", "pushed")],
        "chartBars": "Chart_gr/chart_bars", "chartSize": CHART_SIZE,
        "barColor": BAR, "todayBarColor": TODAY_BAR, "emptyBarColor": EMPTY_BAR,
        "firstDateText": "Chart_gr/first_date", "lastDateText": "Chart_gr/last_date"}]))
    # The statistics screen's layout component: the same four parts, moved the same way.
    objs.append(obj("ResolutionController", components=[{
        "type": "ResolutionControllerInStatistics", "mainCamera": "Main Camera",
        "heading": "Heading_gr", "modeSwitch": "Today_gr", "figures": "Figures_gr", "chart": "Chart_gr"}]))
    objs.append(keyboard())
    return {"objects": objs}


write("scenes/Daily.json", daily_scene())
