#!/usr/bin/env bash
# A puzzle made but not saved survives SIGTERM: the program writes RESCUE.puz
# (RESCUEA.puz when that name is taken), says so on stderr, and a new run loads it.
. "$(dirname "$0")/lib.sh" "$1"

make_unsaved_puzzle() {
  send 1
  wait_for 10 1 "TYPE PUZZLE NAME"
  send -l "$1"
  send Enter
  wait_for "IS THE ABOVE NAME CORRECT?"
  send 1
  for word in CAT DOG EMU; do
    wait_for "TYPE WORD #"
    send -l "$word"
    send Enter
  done
  wait_for "TYPE WORD # 4 "
  send /
  wait_for 5 30 "MENU"
}

stop_and_expect_rescue() {
  kill -s TERM "$GQ_PID"
  wait_for_exit
  [ "$GQ_STATUS" = 143 ] || fail "exit status $GQ_STATUS after SIGTERM"
  grep -qx "gridquill: the unsaved puzzle was written to $(realpath "$GQ_DIR")/$1" "$GQ_DIR/stderr.txt" ||
    fail "no rescue report for $1: $(cat "$GQ_DIR/stderr.txt")"
  [ -f "$GQ_DIR/$1" ] || fail "$1 was not written"
  expect_terminal_restored
  gq_tmux kill-server
  rm -f "$GQ_DIR"/*.txt
}

# The first rescue takes RESCUE; a second one must not overwrite it.
start_at_menu
make_unsaved_puzzle zoo
stop_and_expect_rescue RESCUE.puz
first=$(sha256sum <"$GQ_DIR/RESCUE.puz")
[ "$(head -n 1 "$GQ_DIR/RESCUE.puz")" = $'ZOO\r' ] || fail "the rescue file does not start with the name"
pass "SIGTERM with an unsaved puzzle writes RESCUE.puz"

start_at_menu
make_unsaved_puzzle farm
stop_and_expect_rescue RESCUEA.puz
[ "$(sha256sum <"$GQ_DIR/RESCUE.puz")" = "$first" ] || fail "RESCUE.puz was overwritten"
pass "a second rescue goes to RESCUEA.puz"

# A new run loads the rescue file: the puzzle is present again (the change-name
# command asks for a name instead of the no-puzzle notice) and nothing is unsaved.
start_at_menu
load_puzzle rescue "RESCUE  .puz      RESCUEA .puz"
send 2
wait_for 10 1 "TYPE PUZZLE NAME"
send /
wait_for 5 30 "MENU"
send 0
wait_for_exit
[ "$GQ_STATUS" = 0 ] || fail "quitting after the load ended with status $GQ_STATUS"
[ ! -s "$GQ_DIR/stderr.txt" ] || fail "stderr after the load: $(cat "$GQ_DIR/stderr.txt")"
pass "the rescue file loads"
