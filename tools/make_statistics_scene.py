#!/usr/bin/env python3
"""Writes the statistics screen (scenes/Statistics.json) under assets/.

Usage: tools/make_statistics_scene.py [ASSETS_DIR]   (default: assets beside this folder)

Portrait, in world units. The camera (size 13.3333) stands at the origin, so a 9:16 screen shows
x -7.5..7.5 and y -13.33..13.33; the screen's layout component makes the camera taller on tall
phones (15, 16.3333) and spreads the screen into the extra height by fixed moves: the heading
and the mode's name up, the figures and the chart down, so that the four stand evenly apart. Every button keeps half a unit clear of the screen's
edges from 21:9 (x -7..7) to 3:4.

The screen reads top down: the heading, the way back at its left (the back key presses it too);
the mode shown, between the arrows that step through the eight modes, with a dot for each mode
under its name; the mode's figures on a panel, a caption at the left of each line and its
figure at the right; and the chart of its last scores on a second panel: one bar a game, the
best's gold line over them with its score, the number of games over the chart. The screen's
component fills in every text and lays the bars out; the scene holds fifty bars, one for each
of the last scores a mode keeps.
The output depends on nothing but this file and scene_files.py.
"""
from scene_files import *  # noqa: F403 (the palette and the builders)


CAMERA_SIZE = 13.3333
BACK_KEY = {"type": "BackKey"}
BACK = "sprites/arrow.png"       # the way back: a bold arrow, to the left
STEP = "sprites/resume.png"      # the modes' arrows: triangles, unlike the way back

PANEL_WIDTH = 12.8
CAPTION_X, FIGURE_X = -5.7, 5.7     # the figures' and the chart's inner edges

HEADING_Y = 11.3
SIDE_BUTTON_X, SIDE_BUTTON = 5.4, 2.0  # the way back and the arrows, at both sides

MODE_Y = 8.3
MODE_DOT, MODE_DOT_STEP = 0.26, 0.55

FIGURES_Y, FIGURES_HEIGHT = 1.7, 7.8
FIGURE_LINE, FIGURE_TOP = 1.2, 4.7
FIGURES = [  # (caption, object of the figure); the cleared caption is the mode's own
    ("Games played", "playedText"),
    ("Best score", "bestText"),
    ("Average score", "averageText"),
    ("Total score", "totalText"),
    ("Lines cleared", "clearedText"),
    ("Time played", "timeText"),
]

CHART_PANEL_Y, CHART_PANEL_HEIGHT = -7.6, 8.6
CHART_LEFT, CHART_BOTTOM = -5.8, -11.2  # world, before the tall phones' move
CHART_SIZE = [11.6, 5.9]
CHART_BARS = 50
BAR, BEST_BAR = "#5f7fbf", GOLD
DOT_OTHER = BUTTON


def heading():
    objs = [obj("Heading_gr", position=[0, HEADING_Y, 0])]
    objs += icon_button("b_close_statistics_gr", "Heading_gr", [-SIDE_BUTTON_X, 0, 0], SIDE_BUTTON, BACK,
                        {"type": "B_Close_Statistics"}, mirrored=True, extra=[BACK_KEY])
    objs.append(obj("Title", "Heading_gr", [0, 0, 0], components=[text("Statistics", 1.3, GOLD)]))
    return objs


def mode_switch():
    path = "ModeSwitch_gr"
    objs = [obj(path, position=[0, MODE_Y, 0])]
    for name, x, mirrored in (("b_stats_previous_gr", -SIDE_BUTTON_X, True), ("b_stats_next_gr", SIDE_BUTTON_X, False)):
        objs += icon_button(name, path, [x, 0, 0], SIDE_BUTTON, STEP, {"type": "B_Statistics_Mode"}, mirrored=mirrored)
    objs += [
        obj("mode_game", path, [0, 0.35, 0], components=[text("", 1.25, INK)]),
        obj("mode_variant", path, [0, -0.75, 0], components=[text("", 0.72, SOFT)]),
        obj("mode_dots", path, [0, -1.65, 0]),
    ]
    for i in range(8):
        x = round((i - 3.5) * MODE_DOT_STEP, 3)
        objs.append(obj(f"dot_{i}", f"{path}/mode_dots", [x, 0, 0], components=[panel(DOT_OTHER, [MODE_DOT, MODE_DOT])]))
    return objs


def figures():
    path = "Figures_gr"
    objs = [obj(path, position=[0, FIGURES_Y, 0])]
    objs += big_panel("panel", path, [0, 0, 1], [PANEL_WIDTH, FIGURES_HEIGHT], PANEL)
    for i, (caption, figure) in enumerate(FIGURES):
        y = round(FIGURE_TOP - FIGURES_Y - i * FIGURE_LINE, 3)
        caption_name = "cleared_caption" if figure == "clearedText" else f"{figure}_caption"
        objs += [
            obj(caption_name, path, [CAPTION_X, y, 0], components=[text(caption, 0.78, SOFT, "left")]),
            obj(figure, path, [FIGURE_X, y, 0],
                components=[text("0", 0.85, GOLD if figure == "bestText" else INK, "right")]),
        ]
    return objs


def chart():
    path = "Chart_gr"
    top = CHART_BOTTOM + CHART_SIZE[1]
    objs = [obj(path, position=[0, CHART_PANEL_Y, 0])]
    objs += big_panel("panel", path, [0, 0, 1], [PANEL_WIDTH, CHART_PANEL_HEIGHT], PANEL)

    def local(y):
        return round(y - CHART_PANEL_Y, 3)

    objs += [
        obj("chart_caption", path, [CAPTION_X, local(top + 1.2), 0], components=[text("", 0.7, SOFT, "left")]),
        obj("baseline", path, [0, local(CHART_BOTTOM - 0.03), 0.5], components=[plain(BUTTON, [CHART_SIZE[0], 0.06])]),
        obj("chart_best", path, [0, local(top), 0]),
        obj("line", f"{path}/chart_best", [0, 0, 0.2], components=[plain(GOLD, [CHART_SIZE[0], 0.06])]),
        obj("best_label", f"{path}/chart_best", [FIGURE_X + 0.1, 0.42, 0], components=[text("", 0.6, GOLD, "right")]),
        obj("chart_empty", path, [0, local(CHART_BOTTOM + CHART_SIZE[1] / 2), 0],
            components=[text("No games yet", 0.85, SOFT)]),
        obj("chart_bars", path, [CHART_LEFT, local(CHART_BOTTOM), 0]),
    ]
    for i in range(CHART_BARS):
        objs.append(obj(f"bar_{i:02d}", f"{path}/chart_bars", [0, 0, 0], active=False,
                        components=[plain(BAR, [0.1, 0.1])]))
    return objs


def statistics_scene():
    objs = [
        obj("Main Camera", position=[0, 0, -10],
            components=[{"type": "Camera", "orthographicSize": CAMERA_SIZE, "background": BACKGROUND}]),
    ]
    objs += heading()
    objs += mode_switch()
    objs += figures()
    objs += chart()
    figure_fields = {figure: f"Figures_gr/{figure}" for _, figure in FIGURES}
    objs.append(obj("StatisticsScreen", components=[dict(
        {"type": "StatisticsScreen",
         "modeGame": "ModeSwitch_gr/mode_game", "modeVariant": "ModeSwitch_gr/mode_variant",
         "modeDots": "ModeSwitch_gr/mode_dots", "dotShown": GOLD, "dotOther": DOT_OTHER,
         "clearedCaption": "Figures_gr/cleared_caption",
         "chartBars": "Chart_gr/chart_bars", "chartSize": CHART_SIZE, "barColor": BAR, "bestBarColor": BEST_BAR,
         "chartBest": "Chart_gr/chart_best", "bestLabel": "Chart_gr/chart_best/best_label",
         "chartCaption": "Chart_gr/chart_caption", "chartEmpty": "Chart_gr/chart_empty"},
        **figure_fields)]))
    objs.append(obj("ResolutionController", components=[{
        "type": "ResolutionControllerInStatistics", "mainCamera": "Main Camera",
        "heading": "Heading_gr", "modeSwitch": "ModeSwitch_gr", "figures": "Figures_gr", "chart": "Chart_gr"}]))
    objs.append(keyboard())
    return {"objects": objs}


write("scenes/Statistics.json", statistics_scene())
