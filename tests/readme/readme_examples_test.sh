#!/usr/bin/env bash
# Runs every command example of the README's "Command line" section, taken from
# README.md itself, in a scratch copy of examples/ set up as `make run` sets up
# run/ (the word lists, and `build` linked to the build tree), so the README
# cannot drift from the program.
#
# What counts as an example: within the section (from "## Command line" up to
# the next "## " heading), an indented code line (four blanks) that calls
# `build/gridquill` in command position: at the start of the line, or after
# `|`, `;`, `&&`, `||`, `$(`, `do` or `then`. So a pipeline or a for loop on one
# line is one example. A line ending in a backslash goes on with the next. The
# examples run in the order written, in one folder (a later one may use what
# an earlier one wrote), each with `bash -o pipefail`, and each must exit 0.
set -u
readme=${1:?usage: $0 README.md examples/ path/to/gridquill}
examples=${2:?}
program=${3:?}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -R "$examples/." "$scratch/"
ln -s "$(dirname "$(realpath "$program")")" "$scratch/build"

mapfile -t commands < <(awk '
  function emit(line) {
    if (line ~ /(^|[|;(]|&&|\|\||(^|[ \t])(do|then))[ \t]*build\/gridquill([ \t]|$)/) print line
  }
  /^## / { inside = ($0 == "## Command line") }
  !inside || !/^    / { if (joined != "") emit(joined); joined = ""; next }
  {
    line = joined substr($0, 5)
    joined = ""
    if (line ~ /\\$/) joined = substr(line, 1, length(line) - 1)
    else emit(line)
  }
  END { if (joined != "") emit(joined) }
' "$readme")

if [ "${#commands[@]}" -eq 0 ]; then
  echo "FAIL: no build/gridquill example found in the Command line section of $readme"
  exit 1
fi

failures=0
for command in "${commands[@]}"; do
  if ! output=$(cd "$scratch" && bash -o pipefail -c "$command" </dev/null 2>&1); then
    echo "FAIL: $command"
    [ -n "$output" ] && printf '%s\n' "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
done
echo "${#commands[@]} examples run, $failures failed"
[ "$failures" -eq 0 ]
