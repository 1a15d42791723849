#!/usr/bin/env bash
# The real binary's command line: a table of command lines with the exit status
# and the first line they print, and for every refusal an unchanged directory.
set -euo pipefail
GQ_BIN=$(realpath "${1:?usage: $0 path/to/gridquill}")
MAN_PAGE=$(realpath "$(dirname "$0")/../../man/gridquill.1")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/gq-cli.XXXXXX")
LOGS=$(mktemp -d "${TMPDIR:-/tmp}/gq-cli-logs.XXXXXX") # outside WORK, which must stay unchanged
trap 'rm -rf "$WORK" "$LOGS"' EXIT
cd "$WORK"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Word files the table uses.
printf 'cat\ndog\nhen\n' >farm.txt
printf 'cat\ndo@g\nhen\n' >at-sign.txt
printf 'cat\n%s\n' "$(printf 'A%.0s' $(seq 79))" >too-long.txt
printf 'cat\n - \n' >no-letter.txt
printf 'cat\ndog\nCAT\n' >twice.txt
printf 'caf\xe9\n' >accent.txt
printf '# only a comment\n\n' >empty.txt
seq 1 202 | sed 's/^/W/' >too-many.txt
seq 1 25 | sed 's/$/@/' >many-bad.txt
printf 'cat\n' >my_words.txt
# 200 different words of 12 letters: the first grid would need 115 rows.
for i in $(seq 1 200); do printf 'WORD%08d\n' "$i" | tr 0-9 A-J; done >huge.txt
"$GQ_BIN" make --seed 1 -o farm.puz farm.txt
# Directories where pages would go: the page a PDF would be, the second picture of a key.
mkdir in-the-way.pdf key-2.png in-the-way.puz
# Names, sizes and modification times of everything there (hidden files too).
listing() { find . -mindepth 1 -printf '%p %s %T@\n' | sort; }
before=$(listing)

# expect STATUS STREAM FIRST-LINE [stdin-file] -- ARGS...
# STREAM is out or err: the line that must come first on it.
expect() {
  local status=$1 stream=$2 first=$3 input=/dev/null
  shift 3
  if [ "$1" != "--" ]; then input=$1; shift; fi
  shift
  local got_status=0
  "$GQ_BIN" "$@" <"$input" >"$LOGS/out.log" 2>"$LOGS/err.log" || got_status=$?
  local got
  got=$(head -n 1 "$LOGS/$stream.log")
  [ "$got_status" = "$status" ] || fail "gridquill $*: exit $got_status, not $status ($(head -n 1 "$LOGS/err.log"))"
  [ "$got" = "$first" ] || fail "gridquill $*: first line on std$stream is '$got', not '$first'"
  # Only the full-screen program's refusal (no arguments) is a one-line message.
  if [ "$status" = 2 ] && [ $# -gt 0 ]; then
    [ "$(sed -n 2p "$LOGS/err.log")" = "Try 'gridquill --help'." ] || fail "gridquill $*: no help hint on line 2"
  fi
}

expect 0 out "Usage: gridquill [--print-file FILE] [--paper a4|letter] [--seed N]" -- --help
expect 0 out "Usage: gridquill [--print-file FILE] [--paper a4|letter] [--seed N]" -- -h
expect 0 out "Usage: gridquill [--print-file FILE] [--paper a4|letter] [--seed N]" -- make --help
expect 0 out "gridquill 1.0" -- --version
expect 0 out "gridquill 1.0" -- -V
expect 2 err "gridquill: unknown option '--colour'" -- --colour
expect 2 err "gridquill: unknown option '-x'" -- -x
expect 2 err "gridquill: unknown command 'solve'" -- solve farm.puz
expect 2 err "gridquill: option '--seed' needs a value" -- --seed
expect 2 err "gridquill: option '--seed' needs a whole number from 0 to 4294967295, not '-1'" -- --seed -1
expect 2 err "gridquill: make: option '-o' needs a value" -- make farm.txt -o
expect 2 err "gridquill: make: unknown option '--solution'" -- make --solution farm.txt
expect 2 err "gridquill: make: cannot tell what to write to 'farm.doc': OUT must end in .puz, .prn, .txt, .pdf, .svg, .png, .json, .csv, .ipuz or .html, or be - for standard output" -- make -o farm.doc farm.txt
expect 2 err "gridquill: print: cannot tell what to write to 'x.puz': OUT must end in .prn, .txt, .pdf, .svg, .png, .json, .csv, .ipuz or .html, or be - for standard output" -- print -o x.puz farm.puz
expect 2 err "gridquill: make: option '--paper' needs a4 or letter, not 'b5'" -- make --paper b5 -o x.pdf farm.txt
expect 2 err "gridquill: option '--paper' needs a4 or letter, not 'b5'" -- --paper b5
expect 2 err "gridquill: print: option '--paper' needs a4 or letter, not 'a4 '" -- print --paper 'a4 ' -o x.pdf farm.puz
expect 2 err "gridquill: print: option '--paper' needs a value" -- print farm.puz --paper
expect 2 err "gridquill: make: the name 'A/B' holds '/': a name takes letters, digits, blanks and hyphens" -- make -n a/b farm.txt
expect 2 err "gridquill: make: one word file at most, not also 'b.txt'" -- make a.txt b.txt
expect 2 err "gridquill: show: no puzzle file given" -- show
expect 2 err "gridquill: the full-screen program needs a terminal on standard input and output; see 'gridquill --help' for the commands that work without one" -- 
expect 1 err "gridquill: missing.txt: no such file" -- make missing.txt
expect 1 err "gridquill: missing.puz: no such file" -- show missing.puz
expect 1 err "gridquill: at-sign.txt:2: '@' is not taken: a word holds letters, digits, blanks and hyphens" -- make at-sign.txt
expect 1 err "gridquill: too-long.txt:2: the word is 79 characters long; a word takes at most 78" -- make too-long.txt
expect 1 err "gridquill: no-letter.txt:2: the word has no letter or digit" -- make no-letter.txt
expect 1 err "gridquill: twice.txt:3: CAT is already on line 1" -- make twice.txt
expect 1 err "gridquill: accent.txt:1: not UTF-8 text; convert the file first, for example with iconv -f LATIN1 -t UTF-8" -- make accent.txt
expect 1 err "gridquill: empty.txt: no words in the list" -- make empty.txt
expect 1 err "gridquill: standard input: no words in the list" empty.txt -- make
expect 1 err "gridquill: too-many.txt:202: a 202nd word: a puzzle takes at most 201 words" -- make too-many.txt
expect 1 err "gridquill: my_words.txt: the name 'MY_WORDS' holds '_': a name takes letters, digits, blanks and hyphens; give one with -n" -- make my_words.txt
expect 1 err "gridquill: huge.txt: THE PROGRAM MAXIMUM OF 101 PUZZLE LINES HAS BEEN REACHED. (the grid would need 100 rows or more)" -- make huge.txt
expect 1 err "gridquill: no-such-dir/x.puz: no such directory" -- make --seed 1 -o no-such-dir/x.puz farm.txt
expect 1 err "gridquill: in-the-way.puz: it is a directory" -- make --seed 1 -o in-the-way.puz farm.txt
expect 1 err "gridquill: cannot write in-the-way.pdf: it is a directory" -- make --seed 1 -o in-the-way.pdf farm.txt
expect 1 err "gridquill: cannot write ./key-2.png: it is a directory" -- print --solution -o ./key.png farm.puz
expect 1 err "gridquill: cannot write no-such-dir/x-1.svg: No such file or directory" -- print -o no-such-dir/x.svg farm.puz
expect 1 err "gridquill: /dev/full: PRINTER OUT OF PAPER" -- print --print-file /dev/full farm.puz
expect 1 err "gridquill: no-such-dir/x.prn: PRINTER UNAVAILABLE" -- print --print-file no-such-dir/x.prn farm.puz

# Every refusal above left the directory as it was: nothing written, nothing half-made.
[ "$(listing)" = "$before" ] || fail "a refused command changed the directory: $(diff <(echo "$before") <(listing) | tr '\n' ' ')"

# One output that cannot be written stops none of the others, and fails the run.
"$GQ_BIN" make --seed 1 -o in-the-way.pdf -o kept.puz -o kept.pdf farm.txt 2>err.log && fail "make with a directory in the way succeeded"
[ -s kept.puz ] && [ -s kept.pdf ] || fail "the outputs after a failed one were not written"
[ "$(cat err.log)" = "gridquill: cannot write in-the-way.pdf: it is a directory" ] || fail "failed output: $(cat err.log)"

# Up to 20 bad lines in one run, then how many more there were.
"$GQ_BIN" make many-bad.txt 2>err.log && fail "a file of bad lines was taken"
[ "$(wc -l <err.log)" = 21 ] || fail "$(wc -l <err.log) lines reported for 25 bad lines"
[ "$(tail -n 1 err.log)" = "gridquill: many-bad.txt: 5 more bad lines not shown" ] || fail "last line: $(tail -n 1 err.log)"

# Success is quiet; -v says what was made on its first line and how hard it is on a
# second; standard input makes PUZZLE.puz. Seeded, so that
# no grid whose placed letters spell a word to avoid can add a warning.
"$GQ_BIN" make --seed 4 <farm.txt 2>err.log
[ -s err.log ] && fail "make said something on success: $(cat err.log)"
[ "$(head -n 1 PUZZLE.puz)" = $'PUZZLE\r' ] || fail "standard input did not make PUZZLE.puz"
"$GQ_BIN" make --seed 4 -v -n "farm animals" farm.txt 2>err.log
[ "$(wc -l <err.log)" = 2 ] || fail "-v gave $(wc -l <err.log) lines"
head -n 1 err.log | grep -q '^gridquill: made FARM ANIMALS: 3 words in ' || fail "-v line: $(cat err.log)"
tail -n 1 err.log | grep -q '^gridquill: difficulty: readings .*; [0-9]* decoys\?$' ||
  fail "-v difficulty line: $(cat err.log)"
[ -f FARMANIM.puz ] || fail "no FARMANIM.puz (the name's first 8 letters) for -n 'farm animals'"

# A puzzle file made over another keeps the old one as NAME.BAK, as the save
# command does; printed pages are simply replaced.
"$GQ_BIN" make --seed 1 -o again.puz -o again.prn farm.txt
old_puzzle=$(cat again.puz)
"$GQ_BIN" make --seed 2 -o again.puz -o again.prn farm.txt
[ "$(cat again.BAK 2>/dev/null)" = "$old_puzzle" ] || fail "the replaced puzzle file was not kept as again.BAK"
ls | grep -q 'again.prn.' && fail "replaced pages left a backup: $(ls | grep 'again.prn.')"

# --help and the manual page name the same options.
help_options=$("$GQ_BIN" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u)
man_options=$(grep -oE -- '\\-\\-[a-z]([a-z]|\\-)*[a-z]' "$MAN_PAGE" | sed 's/\\//g' | sort -u)
[ "$help_options" = "$man_options" ] || fail "options in --help and the manual page differ: $(diff <(echo "$help_options") <(echo "$man_options") | tr '\n' ' ')"

[ "$failures" = 0 ] || exit 1
echo "PASS: command lines, exit statuses and messages"
