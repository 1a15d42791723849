#!/usr/bin/env bash
# --shape and --size reach the full-screen program: the puzzle it makes and saves is the
# one make writes from the same words, seed and options, holes and shape line included;
# and a word longer than every line of the grid is refused on the screen by name.
GQ_ARGS="--seed 9 --shape diamond --size 9x9"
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

start_new_puzzle zoo
enter_words hippopotamus cat
send /
wait_for 6 10 "THESE WORDS ARE LONGER THAN ANY LINE OF THE GRID:"
expect_at 8 12 "HIPPOPOTAMUS."
expect_at 21 15 "THE PUZZLE WILL NOT BE CREATED.  PRESS ANY KEY."
send Space
wait_for 5 30 "MENU"
send 0
wait_for_exit
[ "$GQ_STATUS" = 0 ] || fail "exit status $GQ_STATUS"
pass "a word too long for the shape is refused by name"

printf 'robin\nwren\nheron\nfinch\nswift\n' >words.txt
"$GQ_BIN" make --seed 9 --shape diamond --size 9x9 -n birds -o made.puz words.txt 2>make.err ||
  fail "make failed: $(cat make.err)"
cmp -s BIRDS.puz made.puz || fail "the screens made another puzzle than make"
tail -c 40 BIRDS.puz | grep -q "SHAPE: diamond 9x9" || fail "no shape line in the file"
# The diamond's corners are holes: row 1 holds only its tip, the middle cell.
"$GQ_BIN" show BIRDS.puz | sed -n 3p | grep -Eq '^ {12}[A-Z]$' ||
  fail "row 1 is not the diamond's tip: '$("$GQ_BIN" show BIRDS.puz | sed -n 3p)'"
pass "the same puzzle as make's, in the shape asked for"
