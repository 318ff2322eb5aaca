# What the window benchmarks share, sourced by them: a display of their own under Xvfb, drawn by
# Mesa's software renderer, and a settings store that has agreed to the terms, so that runs start
# at the main menu rather than the terms panel. Needs WORK (a temporary folder) set; sets
# XVFB_PID for the caller's cleanup to kill.

# Usage: start_software_display WIDTHxHEIGHTxDEPTH
start_software_display() {
  # Xvfb picks a free display number and writes it to the pipe.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$WORK/display" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$WORK/display")"
}

export SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_AUDIODRIVER=dummy

# Usage: make_agreed_store GAME -> writes $WORK/agreed.db and sets AGREED to it
make_agreed_store() {
  AGREED="$WORK/agreed.db"
  printf 'setting AgreeCount 1\nquit\n' | "$1" --headless --settings "$AGREED" >/dev/null
}
