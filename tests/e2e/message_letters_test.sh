#!/usr/bin/env bash
# A hidden message beyond A-Z given to the full-screen program (UTF-8 locale): the next
# puzzle created hides NOËL in its free cells, and the saved file keeps the message.
GQ_ARGS="--message Noël"
. "$(dirname "$0")/lib.sh" "$1"

start_at_menu
start_new_puzzle greet
enter_words elephant giraffe zebra
send /
wait_for 5 30 "MENU"
send 5
wait_for 24 15 "*** NO SUCH FILE ON DISK.  PRESS ANY KEY. ***"
send Space
wait_for 22 15 "Enter filename to save:"
send -l greet
send Enter
wait_for 5 30 "MENU"
[ -f "$GQ_DIR/GREET.puz" ] || fail "no GREET.puz saved"
grep -q "HIDDEN MESSAGE: Noël" "$GQ_DIR/GREET.puz" || fail "the file does not keep the message"
shown=$("$GQ_BIN" show --solution "$GQ_DIR/GREET.puz")
# The grid's small letters, in reading order, are the message's.
small=$(sed -n '3,/^$/p' <<<"$shown" | grep -o '[a-zë]' | tr -d '\n')
[ "$small" = "noël" ] || fail "the free cells spell '$small', not noël: $shown"
pass "the message hides NOËL and is saved as given"
