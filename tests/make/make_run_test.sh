#!/usr/bin/env bash
# `make run` starts the program in its scratch folder, holding the example word
# lists and a link to the build, and passes ARGS on. The build itself is taken
# as done (-o), so the test neither builds nor installs anything.
set -u
src=$(realpath "${1:?usage: $0 source-dir path/to/gridquill}")
program=$(realpath "${2:?}")
build=$(dirname "$program")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
run=$scratch/run
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

make_run() { make -s -C "$src" -o "$build/gridquill" run BUILD="$build" RUN_DIR="$run" ARGS="$1" </dev/null; }

# Options with their values, a command and its word list from examples/.
make_run '--seed 7 make -o seven.puz zoo-animals.txt' || fail "make run with ARGS failed"
[ -f "$run/seven.puz" ] || fail "no seven.puz in the run folder: $(ls "$run")"
[ -f "$run/themes/fruit.txt" ] || fail "the example lists were not copied into the run folder"
[ -e "$src/seven.puz" ] && fail "the puzzle landed in the source tree"
[ "$(realpath "$run/build")" = "$build" ] || fail "run/build does not lead to the build"
(cd "$scratch" && "$program" --seed 7 make -o same.puz "$src/examples/zoo-animals.txt") || fail "reference make failed"
cmp -s "$run/seven.puz" "$scratch/same.puz" || fail "--seed 7 did not reach the program"

# The page print file of the README's example, drawn in the run folder.
make_run '--print-file x.pdf print seven.puz' || fail "make run with --print-file failed"
[ "$(head -c 5 "$run/x.pdf" 2>/dev/null)" = "%PDF-" ] || fail "no x.pdf in the run folder"

# A list edited in the run folder is kept by the next make run.
echo "my own list" >"$run/birds.txt"
out=$(make_run --version) || fail "make run ARGS=--version failed"
[ "$out" = "$("$program" --version)" ] || fail "make run ARGS=--version said: $out"
[ "$(cat "$run/birds.txt")" = "my own list" ] || fail "make run overwrote an edited list"

[ "$failures" -eq 0 ]
