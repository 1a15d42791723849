#!/usr/bin/env bash
# Keys from a real terminal reach a text field whole: extended keys, Alt chords
# and escape sequences never type letters, Backspace works, the end marker shows
# as the box-drawing glyph (or a '|' where the locale cannot show it).
. "$(dirname "$0")/lib.sh" "$1"

to_name_field() {
  start_at_menu
  send 1
  wait_for 10 1 "TYPE PUZZLE NAME or </> TO CANCEL:"
}

to_name_field
send a
wait_for 12 2 "A┤"
send Up Down Left Right PPage NPage DC Home End IC F1 F2 F5 F12 C-Up S-Right M-x M-1 Escape Tab
# A symbol beyond ASCII is no letter; a letter beyond A-Z is one, upper-cased.
send -l '€'
send b BSpace c
wait_for 12 2 "AC┤ "
expect_at 12 1 " AC┤ "
send -l 'é'
wait_for 12 2 "ACÉ┤ "
pass "only field characters reach the name field"

send /
wait_for 5 30 "MENU"
send 0
wait_for_exit
[ "$GQ_STATUS" = 0 ] || fail "status $GQ_STATUS"
expect_terminal_restored
gq_tmux kill-server
rm -f "$GQ_DIR"/*.txt

GQ_LANG=C
to_name_field
send x y
wait_for 12 2 "XY|"
pass "ASCII stand-in for the end marker outside a UTF-8 locale"
