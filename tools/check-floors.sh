#!/usr/bin/env bash
# Fails, naming each include, when a file under src/ includes a header from its
# own floor or a floor above it in tools/floors.txt.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
table=${FLOORS_TABLE:-$top/tools/floors.txt}
src=${FLOORS_SRC:-$top/src}

declare -A floor
n=0
while read -r line; do
  case "$line" in ''|'#'*) continue ;; esac
  n=$((n + 1))
  for folder in $line; do floor[$folder]=$n; done
done < "$table"

bad=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  case "$rel" in */*) own=${rel%%/*} ;; *) own=$rel ;; esac
  if [ -z "${floor[$own]:-}" ]; then
    echo "$rel: folder '$own' is not in the floors table"
    bad=1
    continue
  fi
  while IFS= read -r hit; do
    lineno=${hit%%:*}
    target=${hit#*\"}
    target=${target%%/*}
    [ "$target" = "$own" ] && continue
    if [ -z "${floor[$target]:-}" ] || [ "${floor[$target]}" -le "${floor[$own]}" ]; then
      echo "$rel:$lineno: includes $target/, which is not on a floor below $own"
      bad=1
    fi
  done < <(grep -n -E '^#include "[a-z_]+/' "$file")
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
exit $bad
