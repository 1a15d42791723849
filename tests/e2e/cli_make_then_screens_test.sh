#!/usr/bin/env bash
# A puzzle made on the command line from standard input is a puzzle the screens
# load and print: the print file then holds exactly the pages make wrote.
. "$(dirname "$0")/lib.sh" "$1"

cd "$GQ_DIR"
printf 'lion\nzebra\n# big cats\ntiger\nsnow leopard\n' >words.txt
# A seed, so that no grid of placed letters that spell a word to avoid can warn.
"$GQ_BIN" make --seed 1 -o PUZZLE.puz -o job.prn <words.txt 2>make.err || fail "make failed: $(cat make.err)"
[ -s make.err ] && fail "make was not quiet: $(cat make.err)"

start_at_menu
load_puzzle puzzle "PUZZLE  .puz      "
print_copy 1
send 0
wait_for_exit
[ "$GQ_STATUS" = 0 ] || fail "exit status $GQ_STATUS"

cmp -s gridquill.prn job.prn || fail "the screens printed other pages than make wrote"
grep -q "SNOW LEOPARD" gridquill.prn || fail "the words are not on the printed list"
pass "make from standard input, then load and print on the screens"
