#!/usr/bin/env bash
# A window smaller than 80 x 25 shows a notice instead of the screen and drops
# the keys typed meanwhile; back at full size the whole screen comes back.
. "$(dirname "$0")/lib.sh" "$1"

start_at_menu

gq_tmux resize-window -t gq -x 70 -y 20
wait_for "GRIDQUILL needs a terminal of at least 80 x 25 -- now 70 x 20"
screen | grep -qF "MENU" && fail "the menu still shows in a small window"
send Down 0 # neither moves the marker nor quits: nobody can see the menu
sleep 0.3
gq_tmux resize-window -t gq -x 79 -y 30
wait_for "now 79 x 30"
pass "notice while the window is too small"

gq_tmux resize-window -t gq -x 100 -y 30
wait_for 5 30 "MENU"
expect_at 7 27 "->"
expect_at 8 27 "  "
expect_at 16 30 "<0> QUIT"
screen | grep -qF "needs a terminal" && fail "the notice is left on the screen"
[ -s "$GQ_DIR/status.txt" ] && fail "a key typed during the notice quit the program"
pass "the screen comes back whole"

send Down
wait_for 8 27 "->"
send 0
wait_for_exit
[ "$GQ_STATUS" = 0 ] || fail "status $GQ_STATUS"
expect_terminal_restored
pass "quit after resizing"
