#!/usr/bin/env python3
"""Plays a date's daily game through the headless protocol and writes down what it sent, so that
the browser build can be held to the desktop's over a long daily game (compare_protocol.sh runs
every script under tests/web/scripts/). Its moves are a simple player's, chosen from each dump:

    tests/web/daily_player.py BINARY DATE block|ascendo DEALS > tests/web/scripts/daily_NAME.txt

block: each tray piece in turn goes where it fits and fills the most of the rows and columns it
touches; ascendo: each piece is turned and moved to where it leaves the fewest holes and the shallowest pile. It
stops once DEALS pieces are dealt, or the game is over."""
import json
import subprocess
import sys

# What the block game's drag does: the piece rides this far above the finger.
LIFT = 3.5


class Game:
    def __init__(self, binary):
        self.process = subprocess.Popen([binary, "--headless"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.sent = []
        self.dealtAtLastDump = None

    def send(self, *lines):
        for line in lines:
            self.sent.append(line)
            self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def dump(self):
        """The state; the script written down keeps a dump only where a new piece has been dealt
        since the last one it kept (a dump changes nothing in the game)."""
        self.process.stdin.write("dump\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if "frame" not in answer:
            raise SystemExit(f"daily_player: the game answered {answer}")
        dealt = (answer.get("daily") or {}).get("dealt")
        if dealt != self.dealtAtLastDump:
            self.dealtAtLastDump = dealt
            self.sent.append("dump")
        return answer

    def close(self):
        self.send("quit")
        self.process.communicate()


def free(cells, x, y):
    return 0 <= y < len(cells) and 0 <= x < len(cells[0]) and cells[y][x] == 0


def block_move(state):
    """The drag (from, to) of the best placement of a tray piece, or None when none fits."""
    cells = state["board"]["cells"]
    size = len(cells)
    best = None
    for piece in state["block"]["tray"]:
        scale = piece["scale"]
        offsets = [(round((m[0] - piece["x"]) / scale), round((m[1] - piece["y"]) / scale)) for m in piece["minos"]]
        for y in range(size):
            for x in range(size):
                placed = [(x + dx, y + dy) for dx, dy in offsets]
                if not all(free(cells, px, py) for px, py in placed):
                    continue
                rows = {py for _, py in placed}
                columns = {px for px, _ in placed}
                filled = sum(sum(1 for c in cells[r] if c) for r in rows) + sum(
                    sum(1 for r in range(size) if cells[r][c]) for c in columns) + 2 * len(placed)
                score = (filled, -y, -x)
                if best is None or score > best[0]:
                    best = (score, (piece["x"], piece["y"]), (x, y - LIFT))
    return best and best[1:]


def play_block(game, deals):
    state = game.dump()
    while state["daily"]["dealt"] < deals and state["block"] and state["block"]["running"]:
        move = block_move(state)
        if not move:
            break
        (fx, fy), (tx, ty) = move
        game.send(f"pointer down {fx:.2f} {fy:.2f}", "step", f"pointer move {tx:.2f} {ty:.2f}", "step 2",
                  f"pointer up {tx:.2f} {ty:.2f}", "step 40")
        state = game.dump()


def landing(cells, minos):
    """How far the minos rise before they settle, or None when they cannot stand there."""
    if not all(free(cells, x, y) or y < 0 for x, y in minos):
        return None
    rise = 0
    while all(free(cells, x, y + rise + 1) or y + rise + 1 < 0 for x, y in minos):
        rise += 1
    return rise


def pile_cost(cells):
    """How bad a pile is for what comes next: its cells hang from the top, so an empty cell below
    one of them (nearer the entry row) is a hole, and a column reaching far down is a risk."""
    height, width = len(cells), len(cells[0])
    full = [y for y in range(height) if all(cells[y])]
    rows = [cells[y] for y in range(height) if y not in full]
    rows += [[0] * width for _ in full]  # the rows above a cleared one come down to fill it
    holes = depth = 0
    depths = []
    for x in range(width):
        lowest = next((y for y in range(height) if rows[y][x]), None)
        reach = 0 if lowest is None else height - lowest
        depths.append(reach)
        depth += reach
        if lowest is not None:
            holes += sum(1 for y in range(lowest, height) if not rows[y][x])
    bumps = sum(abs(a - b) for a, b in zip(depths, depths[1:]))
    return 6 * holes + depth + bumps + 3 * max(depths) - 10 * len(full)


def ascendo_move(state):
    """The turns and the side steps that leave the best pile."""
    brick, cells = state["brick"], [row[:] for row in state["board"]["cells"]]
    piece = brick["piece"]
    mine = [(round(m[0]), round(m[1])) for m in piece["minos"]]
    for x, y in mine:
        if 0 <= y < len(cells):
            cells[y][x] = 0
    best = None
    for turns in range(4):
        cx, cy = round(piece["x"]), round(piece["y"])
        shape = mine
        for _ in range(turns):  # a quarter turn counter-clockwise about its origin, as the down key turns it
            shape = [(cx - (y - cy), cy + (x - cx)) for x, y in shape]
        for step in range(-11, 12):
            moved = [(x + step, y) for x, y in shape]
            if not all(0 <= x < len(cells[0]) for x, _ in moved):
                continue
            rise = landing(cells, moved)
            if rise is None or any(y + rise < 0 for _, y in moved):
                continue
            after = [row[:] for row in cells]
            for x, y in moved:
                after[y + rise][x] = 1
            score = (-pile_cost(after), -abs(step) - turns)
            if best is None or score > best[0]:
                best = (score, turns, step)
    return best and best[1:]


def play_ascendo(game, deals):
    state = game.dump()
    last = None
    while state["daily"]["dealt"] < deals and state["brick"] and state["brick"]["running"]:
        piece = state["brick"]["piece"]
        if piece and (piece["name"], state["daily"]["dealt"]) != last:
            last = (piece["name"], state["daily"]["dealt"])
            move = ascendo_move(state)
            if move:
                turns, step = move
                for _ in range(turns):
                    game.send("key down down", "step", "key up down", "step")
                key = "right" if step > 0 else "left"
                for _ in range(abs(step)):
                    game.send(f"key down {key}", "step", f"key up {key}", "step")
                game.send("key down up")
                game.send("step 4")
                game.send("key up up")
        game.send("step 6")
        state = game.dump()


def main():
    binary, date, kind, deals = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    game = Game(binary)
    game.send(f"date {date}", "step 2", "click b_agree_gr", "step 2", "click b_daily_gr", "step 5",
              "click b_daily_play_gr", "step 10")
    (play_block if kind == "block" else play_ascendo)(game, deals)
    if game.sent[-1] != "dump":
        game.sent.append("dump")
    game.close()
    print(f"# The daily game of {date} played by tests/web/daily_player.py ({kind}, {deals} deals).")
    print("\n".join(game.sent))


if __name__ == "__main__":
    main()
