#!/usr/bin/env bash
# Closing the window is a hang-up: an unsaved puzzle is rescued and the exit
# status is that of SIGHUP (129), whether the hang-up arrives as the signal or
# only as the terminal going away under the program.
. "$(dirname "$0")/lib.sh" "$1"

close_pane_with_unsaved_puzzle() {
  start_at_menu
  start_new_puzzle zoo
  enter_words CAT DOG
  send /
  wait_for 5 30 "MENU"
  gq_tmux kill-pane -t gq
  wait_for_exit
  [ "$GQ_STATUS" = 129 ] || fail "$1: exit status $GQ_STATUS ($(cat "$GQ_DIR/stderr.txt"))"
  grep -qx "gridquill: stopped by signal 1" "$GQ_DIR/stderr.txt" || fail "$1: report: $(cat "$GQ_DIR/stderr.txt")"
  grep -qF "the unsaved puzzle was written to" "$GQ_DIR/stderr.txt" || fail "$1: no rescue: $(cat "$GQ_DIR/stderr.txt")"
  rescued=$(ls "$GQ_DIR"/*.puz 2>/dev/null | head -1)
  [ -n "$rescued" ] || fail "$1: no rescue file in the working directory"
  grep -qF "CAT" "$rescued" && grep -qF "DOG" "$rescued" || fail "$1: the rescue file lacks the words"
  pass "$1"
  gq_tmux kill-server >/dev/null 2>&1 || true
  rm -f "$GQ_DIR"/*.txt "$GQ_DIR"/*.puz
}

close_pane_with_unsaved_puzzle "closing the pane rescues the puzzle and exits 129"

# In a session of its own the program gets no SIGHUP from the closed terminal:
# it sees only the end of its input.
GQ_LAUNCH=setsid
close_pane_with_unsaved_puzzle "a terminal that goes away without a signal is a hang-up too"
