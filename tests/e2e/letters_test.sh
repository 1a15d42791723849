#!/usr/bin/env bash
# Letters beyond A-Z on the real screens (UTF-8 locale): ÉTÉ and ÑANDÚ typed in lower
# case come up in capitals in the field and the window, the puzzle is made and saved,
# and the saved file gives them back in its list and its grid.
. "$(dirname "$0")/lib.sh" "$1"

start_at_menu
start_new_puzzle vocab
wait_for 20 1 "TYPE WORD # 1 ,"
send -l 'été'
wait_for 22 1 " ÉTÉ┤ "
send Enter
wait_for 20 1 "TYPE WORD # 2 ,"
send -l 'ñandú'
send Enter
wait_for 20 1 "TYPE WORD # 3 ,"
expect_at 1 1 " 1 ÉTÉ "
expect_at 2 1 " 2 ÑANDÚ "
pass "the letters are typed and shown in the window"

send /
wait_for 5 30 "MENU"
send 5
# No puzzle file here yet: the listing says so first.
wait_for 24 15 "*** NO SUCH FILE ON DISK.  PRESS ANY KEY. ***"
send Space
wait_for 22 15 "Enter filename to save:"
send -l vocab
send Enter
wait_for 5 30 "MENU"
[ -f "$GQ_DIR/VOCAB.puz" ] || fail "no VOCAB.puz saved"
tail -c 16 "$GQ_DIR/VOCAB.puz" | grep -q "LETTERS: UTF-8" || fail "the file has no LETTERS line"
shown=$("$GQ_BIN" show --solution "$GQ_DIR/VOCAB.puz")
grep -q "ÑANDÚ" <<<"$shown" || fail "show does not list ÑANDÚ: $shown"
grep -q "ÉTÉ" <<<"$shown" || fail "show does not list ÉTÉ: $shown"
# The grid: every letter of both words placed, so É, Ñ and Ú stand in it.
grid=$(sed -n '3,/^$/p' <<<"$shown")
for letter in É Ñ Ú; do grep -q "$letter" <<<"$grid" || fail "no $letter in the grid: $grid"; done
pass "saved as UTF-8 with the words and their letters in the grid"
