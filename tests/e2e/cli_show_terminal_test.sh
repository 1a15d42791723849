#!/usr/bin/env bash
# show --solution on a real terminal: the placed letters stand out in the
# terminal's own bold (or reverse) and the fill letters do not; piped, the same
# puzzle shows its fill as dots.
. "$(dirname "$0")/lib.sh" "$1"

cd "$GQ_DIR"
printf 'cat\ndog\nbird\n' >pets.txt
"$GQ_BIN" make --seed 4 -n PETS -o PETS.puz pets.txt 2>make.err || fail "make failed: $(cat make.err)"
"$GQ_BIN" show --solution PETS.puz >piped.txt || fail "show --solution failed when piped"

gq_tmux new-session -d -s gq -x 80 -y 25 -c "$GQ_DIR" \
  "env -i PATH=/usr/bin:/bin LANG=$GQ_LANG TERM=$GQ_TERM $GQ_BIN show --solution PETS.puz; echo SHOWN; sleep 600"
gq_tmux set-option -t gq status off >/dev/null
wait_for "SHOWN"
# The grid stands from row 3 to the blank row before the word list.
last=$(awk 'NR > 2 && $0 == "" { print NR - 1; exit }' piped.txt)
[ -n "$last" ] || fail "no grid in the piped key: $(cat piped.txt)"

# Row by row: the grid's letters as the terminal shows them, each with whether
# it is drawn bold or reversed (tmux reports attributes as SGR 1 and 7).
marked=$(screen_colours | sed -n "3,${last}p" | perl -ne '
  my ($line, $on, $out) = ($_, 0, "");
  while ($line =~ /\G(?:\e\[([0-9;]*)m|(.))/gcs) {
    my ($sgr, $char) = ($1, $2);
    if (defined $sgr) {
      foreach my $p (split /;/, ($sgr eq "" ? "0" : $sgr)) {
        $on = 1 if $p == 1 || $p == 7;
        $on = 0 if $p == 0 || $p == 22 || $p == 27;
      }
    } elsif ($char =~ /[A-Z]/) {
      $out .= $on ? $char : ".";
    }
  }
  print "$out\n" if length $out;')
expected=$(sed -n "3,${last}p" piped.txt | tr -d ' ')
[ -n "$expected" ] || fail "the piped key has no grid: $(cat piped.txt)"
[ "$marked" = "$expected" ] || fail "the letters marked on the terminal differ from the placed letters:
terminal:
$marked
piped:
$expected"
# The terminal shows the fill letters too, only not marked: letters in every cell.
screen | sed -n "3,${last}p" | tr -d ' ' | grep -qv '^[A-Z][A-Z]*$' && fail "a cell on the terminal is not a letter"
pass "show --solution marks the placed letters on a terminal"
