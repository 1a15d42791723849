#!/usr/bin/env bash
# Stop signals at an idle prompt end the program cleanly: the terminal is given
# back and one line on stderr says why.
. "$(dirname "$0")/lib.sh" "$1"

for sig in TERM HUP INT; do
  start_program
  wait_for 12 10 "WHICH TYPE OF MONITOR"
  send 0
  wait_for 20 34 "Press any key."
  send Enter
  wait_for 5 30 "MENU"
  kill -s "$sig" "$GQ_PID"
  wait_for_exit
  number=$(kill -l "$sig")
  [ "$GQ_STATUS" = $((128 + number)) ] || fail "SIG$sig: exit status $GQ_STATUS"
  [ "$(wc -l <"$GQ_DIR/stderr.txt")" = 1 ] || fail "SIG$sig: stderr is not one line: $(cat "$GQ_DIR/stderr.txt")"
  grep -qx "gridquill: stopped by signal $number" "$GQ_DIR/stderr.txt" ||
    fail "SIG$sig: report was: $(cat "$GQ_DIR/stderr.txt")"
  expect_terminal_restored
  pass "SIG$sig at the menu"
  gq_tmux kill-server
  rm -f "$GQ_DIR"/*.txt
done
