#!/usr/bin/env bash
# The real program from the monitor question through the main menu to quitting.
. "$(dirname "$0")/lib.sh" "$1"

start_program
wait_for 12 10 "WHICH TYPE OF MONITOR (0 = MONOCHOME, 1 = COLOR)?"
send x # ignored: only 0 and 1 answer
send 1
wait_for 7 25 "GRIDQUILL"
expect_at 8 21 "THE MOST ADVANCED PROGRAM OF ITS KIND EVER!"
expect_at 20 34 "Press any key."

send Up # the title waits for a character: extended keys are skipped whole
sleep 0.3
expect_at 20 34 "Press any key."
send q
wait_for 5 30 "MENU"
items=("1> CREATE A NEW PUZZLE" "2> CHANGE PUZZLE NAME" "3> EDIT WORD LIST" "4> PRINT CURRENT PUZZLE"
  "5> SAVE CURRENT PUZZLE TO DISK" "6> LOAD A PUZZLE FROM DISK" "7> AUTOMATICALLY RECEIVE PROGRAM UPDATES"
  "8> WHY THIS PROGRAM IS THE BEST OF ITS KIND" "9> TIPS ON USING THE PROFRAM" "0> QUIT")
for i in "${!items[@]}"; do expect_at $((7 + i)) 30 "<${items[$i]}"; done
expect_at 7 27 "->"
expect_at 20 10 "TYPE A NUMBER or SELECT AN OPTION WITH ARROW KEYS AND PRESS <ENTER>."
# Colour monitor: title bright white, item keys yellow, the marker blinking
# yellow, all on blue.
colours=$(screen_colours | sed -n 7p)
case "$colours" in *$'\e[5m'*$'\e[93m->'*) ;; *) fail "marker not blinking yellow: $(printf %q "$colours")" ;; esac
case "$(screen_colours | sed -n 5p)" in *$'\e[97mMENU'*) ;; *) fail "MENU is not bright white" ;; esac
case "$(screen_colours)" in *$'\e[44m'*) ;; *) fail "no blue background" ;; esac
pass "main menu"

send Down
wait_for 8 27 "->"
expect_at 7 27 "  "
send Left # keys that key no item leave the marker where it is
send Up
wait_for 7 27 "->"
expect_at 8 27 "  "
pass "the marker follows the arrows"

# "8" shows a text page; E (typed in lower case here) goes back to the menu.
send 8
wait_for 24 15 "<PGUP> SCROLL UP, <PGDN> SCROLL DOWN, <E>XIT TO MAIN MENU"
screen | grep -qF "WHY THIS PROGRAM IS THE BEST OF ITS KIND" || fail "the page has no title"
send e
wait_for 5 30 "MENU"
expect_at 7 27 "->"
pass "a text page and back"

send 0
wait_for_exit
[ "$GQ_STATUS" = 0 ] || fail "quit ended with status $GQ_STATUS"
[ ! -s "$GQ_DIR/stderr.txt" ] || fail "quit wrote to stderr: $(cat "$GQ_DIR/stderr.txt")"
expect_terminal_restored
pass "quit restores the terminal"
