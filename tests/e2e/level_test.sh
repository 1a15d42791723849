#!/usr/bin/env bash
# --level reaches the full-screen program: at easy every word of the puzzle it makes
# reads across or down, at expert the puzzle has its decoys, and each is the puzzle
# make writes from the same words, seed and level.
GQ_ARGS="--seed 9 --level easy"
. "$(dirname "$0")/lib.sh" "$1"

cd "$GQ_DIR"
WORDS="robin wren heron finch swift sparrow thrush magpie"
printf '%s\n' $WORDS >words.txt

# One session: a puzzle of WORDS made at the level of GQ_ARGS and saved as $1.puz.
make_and_save() {
  start_at_menu
  start_new_puzzle birds
  enter_words $WORDS
  send /
  wait_for 5 30 "MENU"
  send 5
  # The listing says so when the folder holds no puzzle file yet.
  local deadline=$((SECONDS + GQ_TIMEOUT))
  until screen | grep -qF "Enter filename to save:"; do
    if screen | grep -qF "NO SUCH FILE ON DISK"; then send Space; fi
    [ $SECONDS -lt $deadline ] || fail "no save prompt"
    sleep 0.1
  done
  send -l "$1"
  send Enter
  wait_for 5 30 "MENU"
  send 0
  wait_for_exit
  [ "$GQ_STATUS" = 0 ] || fail "exit status $GQ_STATUS"
}

make_and_save easy
"$GQ_BIN" make --seed 9 --level easy -n birds -o made-easy.puz words.txt 2>make.err ||
  fail "make failed: $(cat make.err)"
cmp -s EASY.puz made-easy.puz || fail "the screens made another puzzle than make at easy"
"$GQ_BIN" print -o easy.json EASY.puz || fail "print of the saved puzzle failed"
ways=$(grep -o '"direction": *"[A-Z]*"' easy.json | sed 's/.*"\([A-Z]*\)"$/\1/' | sort -u | tr '\n' ' ')
[ -n "$ways" ] || fail "no directions in the JSON"
for way in $ways; do
  case $way in E | S) ;; *) fail "a word of the easy puzzle reads $way ($ways)" ;; esac
done
"$GQ_BIN" make --seed 9 -n birds -o plain.puz words.txt || fail "make without a level failed"
cmp -s EASY.puz plain.puz && fail "the level made no difference"
pass "at easy the words read across and down: $ways"

# A second session at expert, in the same folder.
gq_tmux kill-server >/dev/null 2>&1 || true
rm -f status.txt stty.txt
GQ_ARGS="--seed 9 --level expert"
make_and_save expert
"$GQ_BIN" make --seed 9 --level expert -n birds -o made-expert.puz words.txt 2>make.err ||
  fail "make failed: $(cat make.err)"
cmp -s EXPERT.puz made-expert.puz || fail "the screens made another puzzle than make at expert"
cmp -s EXPERT.puz EASY.puz && fail "expert and easy made the same puzzle"
pass "at expert the screens make make's puzzle"
