#!/usr/bin/env bash
# How long a developer waits for the game: `make game` (what `make run` does before it opens the
# window: set-up, configure, build the game alone) on a fresh clone of the committed code, then
# the game built again after touching each of its source files in turn, against the goals: a
# clean build within 25 s, a rebuild after touching one game file within 2 s.
#
# Usage: bench/build_times.sh
# Environment: JOBS  compile jobs (default every core, as `make run` uses).
# Exits 1 when a figure is over its goal.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="${JOBS:-$(nproc)}"
CLEAN_GOAL_S=25
REBUILD_GOAL_S=2

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
git clone --quiet "$ROOT" "$WORK/clone"
cd "$WORK/clone"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

t0=$(now_ms)
make --no-print-directory game JOBS="$JOBS" >"$WORK/clean.log" 2>&1 || { cat "$WORK/clean.log" >&2; exit 2; }
clean_ms=$(( $(now_ms) - t0 ))

# The rebuild is the build step alone (what `make run` does after its quick set-up and
# configure checks, about 0.4 s more).
: >"$WORK/rebuilds"
for file in $(git ls-files 'game/*.cpp'); do
  touch "$file"
  t0=$(now_ms)
  cmake --build build -j "$JOBS" --target tilvora >/dev/null
  echo "$(( $(now_ms) - t0 )) $file" >>"$WORK/rebuilds"
done

python3 - "$clean_ms" "$WORK/rebuilds" "$JOBS" "$CLEAN_GOAL_S" "$REBUILD_GOAL_S" <<'PY'
import statistics, sys
clean_ms, path, jobs = int(sys.argv[1]), sys.argv[2], sys.argv[3]
clean_goal, rebuild_goal = float(sys.argv[4]), float(sys.argv[5])
rebuilds = sorted((int(ms) / 1000, name) for ms, name in (line.split() for line in open(path)))
median = statistics.median(seconds for seconds, _ in rebuilds)
slowest, slowest_name = rebuilds[-1]
over = [name for seconds, name in rebuilds if seconds > rebuild_goal]
ok = True
def row(what, seconds, goal):
    global ok
    ok = ok and seconds <= goal
    print(f"  {what:<58} {seconds:6.1f} s   goal <= {goal:g} s  {'ok' if seconds <= goal else 'OVER'}")
print(f"Build times: a fresh clone, {jobs} jobs")
row("make game (make run's build of the game alone), clean", clean_ms / 1000, clean_goal)
print(f"  the game built again after touching one of its {len(rebuilds)} files:")
row("  median", median, rebuild_goal)
row(f"  slowest ({slowest_name})", slowest, rebuild_goal)
print(f"    over {rebuild_goal:g} s: {len(over)} of {len(rebuilds)} files" + (": " + ", ".join(over) if over else ""))
sys.exit(0 if ok else 1)
PY
