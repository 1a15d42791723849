#!/usr/bin/env bash
# --directions and --message reach the full-screen program: the puzzle it makes
# and saves is the one make writes from the same words, seed and options, and
# show --solution finds the message in it.
GQ_ARGS="--seed 9 --directions 1 --message Hello"
. "$(dirname "$0")/lib.sh" "$1"

cd "$GQ_DIR"
start_at_menu
start_new_puzzle birds
enter_words robin wren heron finch swift
send /
wait_for 5 30 "MENU"
send 5
wait_for 24 15 "*** NO SUCH FILE ON DISK.  PRESS ANY KEY. ***"  # the listing finds none
send Space
wait_for 22 15 "Enter filename to save:"
send -l birds
send Enter
wait_for 5 30 "MENU"
send 0
wait_for_exit
[ "$GQ_STATUS" = 0 ] || fail "exit status $GQ_STATUS"
pass "made and saved with the options"

printf 'robin\nwren\nheron\nfinch\nswift\n' >words.txt
"$GQ_BIN" make --seed 9 --directions 1 --message Hello -n birds -o made.puz words.txt 2>make.err ||
  fail "make failed: $(cat make.err)"
cmp -s BIRDS.puz made.puz || fail "the screens made another puzzle than make"
"$GQ_BIN" make --seed 9 -n birds -o plain.puz words.txt || fail "make without the options failed"
cmp -s BIRDS.puz plain.puz && fail "the options made no difference"
tail -c 26 BIRDS.puz | grep -q "HIDDEN MESSAGE: Hello" || fail "no message line in the file"
[ "$("$GQ_BIN" show --solution BIRDS.puz | tr -cd 'a-z')" = hello ] || fail "show does not mark the message"
pass "the same puzzle as make's, with its message"
