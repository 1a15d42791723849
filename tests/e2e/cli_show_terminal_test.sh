#!/usr/bin/env bash
# show --solution on a real terminal: on a colour terminal each placed word's
# letters take a colour of their own and the fill letters none; with NO_COLOR,
# or on a terminal without colours, the placed letters are bold instead;
# --color=never gives the dotted key of a pipe on the terminal too.
. "$(dirname "$0")/lib.sh" "$1"

cd "$GQ_DIR"
printf 'cat\ndog\nbird\n' >pets.txt
"$GQ_BIN" make --seed 4 -n PETS -o PETS.puz pets.txt 2>make.err || fail "make failed: $(cat make.err)"
"$GQ_BIN" show --solution PETS.puz >piped.txt || fail "show --solution failed when piped"
# The grid stands from row 3 to the blank row before the word list.
last=$(awk 'NR > 2 && $0 == "" { print NR - 1; exit }' piped.txt)
[ -n "$last" ] || fail "no grid in the piped key: $(cat piped.txt)"
expected=$(sed -n "3,${last}p" piped.txt | tr -d ' ')
[ -n "$expected" ] || fail "the piped key has no grid: $(cat piped.txt)"

# Runs show in a fresh 80 x 25 pane with the given environment and options. A
# second session keeps the tmux server up while the pane of the last run goes.
gq_tmux new-session -d -s keep -x 80 -y 25 "sleep 600"
show_on_terminal() {
  local environment=$1
  shift
  gq_tmux kill-session -t gq >/dev/null 2>&1 || true
  gq_tmux new-session -d -s gq -x 80 -y 25 -c "$GQ_DIR" \
    "env -i PATH=/usr/bin:/bin LANG=$GQ_LANG $environment $GQ_BIN show $* PETS.puz; echo SHOWN; sleep 600"
  gq_tmux set-option -t gq status off >/dev/null
  wait_for "SHOWN"
}

# The grid's letters as the terminal shows them, row by row, a letter kept where
# it has the attribute asked for (colour: a foreground colour; bold: SGR 1 or 7)
# and '.' where not. With colour, a last line counts the distinct colours used.
marked() {
  screen_colours | sed -n "3,${last}p" | WANT=$1 perl -ne '
    BEGIN { our %seen; }
    my ($line, $out) = ($_, "");
    our ($bold, $fg);
    while ($line =~ /\G(?:\e\[([0-9;]*)m|(.))/gcs) {
      my ($sgr, $char) = ($1, $2);
      if (defined $sgr) {
        my @p = split /;/, ($sgr eq "" ? "0" : $sgr);
        while (@p) {
          my $p = shift @p;
          if ($p == 0) { $bold = 0; $fg = ""; }
          elsif ($p == 1 || $p == 7) { $bold = 1; }
          elsif ($p == 22 || $p == 27) { $bold = 0; }
          elsif (($p >= 30 && $p <= 37) || ($p >= 90 && $p <= 97)) { $fg = $p; }
          elsif ($p == 39) { $fg = ""; }
          elsif ($p == 38) { my $kind = shift @p; $fg = $kind == 5 ? "38;5;" . shift(@p) : "38;2;" . join(";", splice(@p, 0, 3)); }
        }
      } elsif ($char =~ /[A-Z]/) {
        my $on = $ENV{WANT} eq "colour" ? $fg ne "" : $bold;
        $seen{$fg} = 1 if $on && $ENV{WANT} eq "colour";
        $out .= $on ? $char : ".";
      }
    }
    print "$out\n" if length $out;
    END { print scalar(keys %seen), " colours\n" if $ENV{WANT} eq "colour"; }'
}

show_on_terminal "TERM=$GQ_TERM" --solution
[ "$(marked colour)" = "$expected"$'\n'"3 colours" ] || fail "the coloured letters are not the placed ones, one colour a word:
terminal:
$(marked colour)
piped:
$expected"
[ "$(marked bold | tr -d '.\n')" = "" ] || fail "a colour terminal showed bold letters"
# The terminal shows the fill letters too, only not marked: letters in every cell.
screen | sed -n "3,${last}p" | tr -d ' ' | grep -qv '^[A-Z][A-Z]*$' && fail "a cell on the terminal is not a letter"

for environment in "TERM=$GQ_TERM NO_COLOR=1" "TERM=vt100"; do
  show_on_terminal "$environment" --solution
  [ "$(marked bold)" = "$expected" ] || fail "with $environment the bold letters are not the placed ones:
terminal:
$(marked bold)
piped:
$expected"
  [ "$(marked colour | tail -n 1)" = "0 colours" ] || fail "with $environment the letters were coloured"
done

# never: the dotted key, as into a pipe; always into a pipe: colour codes.
show_on_terminal "TERM=$GQ_TERM" --solution --color=never
[ "$(screen | sed -n "3,${last}p")" = "$(sed -n "3,${last}p" piped.txt)" ] || fail "--color=never on a terminal is not the dotted key"
TERM=$GQ_TERM "$GQ_BIN" show --solution --color=always PETS.puz | grep -q $'\e\\[3[1-7]m' || fail "--color=always gave no colour into a pipe"
pass "show --solution colours, bolds or dots the placed letters as the terminal and --color say"
