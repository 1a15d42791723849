#!/usr/bin/env bash
# The real program on the real disk and print file: a new puzzle saved into the
# current directory (whose first listing finds no puzzle file), loaded back
# without a question, printed with its solution, and the program left without
# a question because nothing is unsaved.
. "$(dirname "$0")/lib.sh" "$1"

start_at_menu
start_new_puzzle farm
wait_for 20 1 "TYPE WORD # 1 ,"
for w in cat dog hen; do
  send -l "$w"
  send Enter
done
wait_for 20 1 "TYPE WORD # 4 ,"
send /
wait_for 5 30 "MENU"

# Save: the listing names the current directory, finds nothing and says so.
send 5
wait_for 24 15 "*** NO SUCH FILE ON DISK.  PRESS ANY KEY. ***"
expect_at 1 1 "$(realpath "$GQ_DIR")"
send Space
wait_for 22 15 "Enter filename to save:"
expect_at 24 35 "</> Get out"
send -l farm
wait_for 22 41 "FARM┤"
send Enter
wait_for 5 30 "MENU"

puz="$GQ_DIR/FARM.puz"
[ -f "$puz" ] || fail "no FARM.puz in the working directory: $(ls "$GQ_DIR")"
[ "$(head -n 1 "$puz")" = $'FARM\r' ] || fail "line 1 of the file is not the name"
rows=$(sed -n 2p "$puz" | cut -c29- | tr -d ' \r')
lines=$(wc -l <"$puz")
[ "$lines" -eq $((404 + 78 * (rows + 1))) ] || fail "$lines lines for $rows grid rows"
[ "$(grep -c $'\r$' "$puz")" -eq "$lines" ] || fail "not every line ends with CR LF"

# Load: the puzzle in memory is saved, so no question comes first; the
# listing now shows the file in its cell of 18 columns.
load_puzzle farm "FARM    .puz      "

# Print the puzzle with its solution, then decline a second copy.
print_copy 1

prn="$GQ_DIR/gridquill.prn"
[ -f "$prn" ] || fail "nothing was printed"
[ "$(tr -cd '\f' <"$prn" | wc -c)" -eq 3 ] || fail "expected three pages in the print file"
grep -q "SOLUTION: FARM" "$prn" || fail "no solution heading printed"
for w in CAT DOG HEN; do
  grep -q $'^         '"$w"$'\r$' "$prn" || fail "$w missing from the printed word list"
done

# Everything is saved: quitting asks nothing.
send 0
wait_for_exit
[ "$GQ_STATUS" = 0 ] || fail "exit status $GQ_STATUS"
pass "save, load and print through the real disk and print file"
