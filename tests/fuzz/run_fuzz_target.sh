#!/usr/bin/env bash
# Runs one fuzz target for FUZZ_SECONDS (3 unless set) on its corpus (kept between runs, the
# inputs it found added) and its seed folders, and prints one line of its figures. Any crash,
# sanitizer report, hang (an input taking over FUZZ_TIMEOUT seconds, 60 unless set) or running
# out of memory fails it, the input that did so kept beside the corpus to run again.
#   run_fuzz_target.sh TARGET CORPUS SEEDS...
set -euo pipefail
target=$1 corpus=$2
shift 2
seconds=${FUZZ_SECONDS:-3}
name=$(basename "$target")
mkdir -p "$corpus" "$corpus.found"
rm -f "$corpus.figures"
log=$corpus.log
if ! "$target" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-60}" -rss_limit_mb=4096 \
     -print_final_stats=1 -artifact_prefix="$corpus.found/" "$corpus" "$@" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "$name: FAILED (its input is in $corpus.found/; run it again: $target $corpus.found/<file>)"
  exit 1
fi
stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
echo "$name: $(stat number_of_executed_units) runs, $(stat new_units_added) new inputs in ${seconds} s (corpus $(find "$corpus" -type f | wc -l) inputs); no crash, sanitizer report or hang" | tee "$corpus.figures"
