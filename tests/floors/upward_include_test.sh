#!/usr/bin/env bash
# The floors check passes a tree whose includes run downwards and names every
# include that runs sideways or upwards.
set -u
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/src/console" "$scratch/src/core" "$scratch/src/words"
printf 'top\nwords\ncore\nconsole\n' > "$scratch/floors.txt"
printf '#include "console/a.h"\n' > "$scratch/src/core/ok.cpp"
printf '#include "core/ok.h"\n#include "console/a.h"\n' > "$scratch/src/words/ok.cpp"
export FLOORS_TABLE=$scratch/floors.txt FLOORS_SRC=$scratch/src
if ! out=$(bash "$check"); then echo "a downward tree was refused: $out"; exit 1; fi
printf '#include "words/screen.h"\n' > "$scratch/src/core/up.cpp"
printf '#include "core/ok.h"\n' > "$scratch/src/core/same.cpp"
printf '#include "extra/x.h"\n' > "$scratch/src/console/unknown.cpp"
if out=$(bash "$check"); then echo "upward includes passed"; exit 1; fi
for want in 'core/up.cpp:1: includes words/' 'console/unknown.cpp:1: includes extra/'; do
  grep -qF "$want" <<<"$out" || { echo "missing: $want"; echo "$out"; exit 1; }
done
grep -q 'core/same.cpp' <<<"$out" && { echo "an include of the folder's own headers was refused"; exit 1; }
exit 0
