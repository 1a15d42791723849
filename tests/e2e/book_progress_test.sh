#!/usr/bin/env bash
# gridquill book on a real terminal: stderr shows "puzzle N of M" written over in
# place and cleared at the end, so only the closing line stays; piped, stderr gets no
# progress at all.
. "$(dirname "$0")/lib.sh" "$1"

cd "$GQ_DIR"
for n in $(seq 1 40); do
  printf '## List %s\n' "$n"
  for w in ant bee cat dog eel fox gnu hen; do printf '%s%s\n' "$w" "$n"; done
done >lists.txt

"$GQ_BIN" book -v --seed 3 -o piped.pdf lists.txt 2>piped.err || fail "book failed when piped: $(cat piped.err)"
grep -q $'\r' piped.err && fail "progress on a stderr that is no terminal: $(cat -A piped.err)"
grep -q '^gridquill: made piped.pdf: 40 puzzles, ' piped.err || fail "no closing line: $(cat piped.err)"

# The pane's raw output is kept, to see the progress that the screen no longer shows.
gq_tmux new-session -d -s gq -x 80 -y 25 -c "$GQ_DIR" \
  "sleep 1; env -i PATH=/usr/bin:/bin LANG=$GQ_LANG TERM=$GQ_TERM $GQ_BIN book -v --seed 3 -o tty.pdf lists.txt; echo DONE; sleep 600"
gq_tmux set-option -t gq status off >/dev/null
gq_tmux pipe-pane -t gq "cat >$GQ_DIR/raw.log"
wait_for "DONE"
grep -q $'\rgridquill: puzzle 40 of 40' raw.log || fail "no progress on the terminal: $(cat -A raw.log | head -5)"
grep -q $'\rgridquill: page ' raw.log || fail "no page progress on the terminal: $(cat -A raw.log | head -5)"
screen | grep -q 'of 40\|gridquill: page' && fail "the progress was not cleared"
screen | grep -q '^gridquill: made tty.pdf: 40 puzzles, ' || fail "no closing line on the terminal"
pass "book shows its progress on a terminal only, and clears it"
