#!/usr/bin/env bash
# Stop signals at an idle prompt end the program cleanly: the terminal is given
# back and one line on stderr says why.
. "$(dirname "$0")/lib.sh" "$1"

for sig in TERM HUP INT QUIT; do
  start_at_menu 0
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

# With a puzzle made and not saved, the stop first writes the rescue copy.
start_at_menu
start_new_puzzle zoo
enter_words CAT DOG
send /
wait_for 5 30 "MENU"
kill -s TERM "$GQ_PID"
wait_for_exit
[ "$GQ_STATUS" = 143 ] || fail "exit status $GQ_STATUS"
[ "$(sed -n 1p "$GQ_DIR/stderr.txt")" = "gridquill: stopped by signal 15" ] || fail "report: $(cat "$GQ_DIR/stderr.txt")"
grep -qF "the unsaved puzzle was written to" "$GQ_DIR/stderr.txt" || fail "no rescue: $(cat "$GQ_DIR/stderr.txt")"
rescued=$(ls "$GQ_DIR"/*.puz 2>/dev/null | head -1)
[ -n "$rescued" ] || fail "no rescue file in the working directory"
grep -qF "CAT" "$rescued" && grep -qF "DOG" "$rescued" || fail "the rescue file lacks the words"
expect_terminal_restored
pass "SIGTERM with an unsaved puzzle writes the rescue copy first"
