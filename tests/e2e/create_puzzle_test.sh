#!/usr/bin/env bash
# Creating a puzzle in the real terminal: a name, 20 words with one spelling
# mistake put right through the "|" editor, the window scrolled with F1, the
# list ended with "/" and the puzzle made, back at the menu.
. "$(dirname "$0")/lib.sh" "$1"

start_at_menu
start_new_puzzle zoo
wait_for 20 1 "TYPE WORD # 1 , <|> TO EDIT A PREVIOUS WORD, </> TO END LIST OR <~> TO QUIT:"
expect_at 24 20 "SCROLL WORD LIST: <F1> UP or <F2> DOWN"

words=(ant bear cat dog elephnt fox goat horse ibis jackal koala lion mole newt otter panda quail rabbit seal tiger)
for i in "${!words[@]}"; do
  n=$((i + 1))
  send -l "${words[$i]}"
  send Enter
  wait_for 20 1 "TYPE WORD # $((n + 1)) ,"
done
pass "20 words typed"
# The window holds the last 15 words, numbered.
expect_at 1 1 " 6 FOX "
expect_at 15 1 " 20 TIGER "

# "|" opens the editor on the window as entry left it; F1 brings word 5 into view.
send '|'
wait_for 23 1 "CHANGE WHICH WORD (1 TO 20 ) or 0 (ZERO) TO EXIT:"
expect_at 1 1 " 6 FOX "
send F1
wait_for 1 1 " 5 ELEPHNT "
expect_at 15 1 " 19 SEAL "
pass "F1 scrolls the window while the word number waits"

send 5 Enter
wait_for 23 1 "THE WORD IS:ELEPHNT"
wait_for 18 30 "DO YOU WANT TO:"
send 2
wait_for 19 1 "MOVE ^ TO LETTER TO BE CHANGED WITH <"
wait_for 23 2 "ELEPHNT┤"
# The caret starts under E; five steps right put it under N, and A goes in before it.
send Right Right Right Right Right
wait_for 24 6 " ^ "
send a
wait_for 23 2 "ELEPHANT┤"
send Enter

# Back at the same entry number, the window ending at the last word.
wait_for 20 1 "TYPE WORD # 21 ,"
expect_at 15 1 " 20 TIGER "
send -l ca
send F1
wait_for 1 1 " 5 ELEPHANT "
expect_at 22 1 " CA┤ "
send BSpace BSpace
wait_for 22 1 " ┤ "
pass "the word was corrected and the window scrolls while a word is half typed"

# "/" ends the list: the generator makes the puzzle and the menu returns.
send /
wait_for 5 30 "MENU"
pass "the puzzle was made"

# Unsaved work: quitting asks first.
send 0
wait_for 10 4 "YOU HAVEN'T SAVED YOUR LATEST PUZZLE."
send 1
wait_for_exit
[ "$GQ_STATUS" = 0 ] || fail "status $GQ_STATUS"
expect_terminal_restored
pass "quit after the question"
