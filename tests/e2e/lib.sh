# Helpers for driving the real program in tmux at exactly 80 x 25.
# Source it with the program's path as $1:   . "$(dirname "$0")/lib.sh" "$1"
# Each test gets its own tmux server (socket gq-<pid>) and a fresh working
# directory; both go away when the script exits.

set -euo pipefail
export LC_ALL=C.UTF-8 # so that ${line:col:len} counts characters, not bytes

GQ_BIN=$(realpath "${1:?usage: $0 path/to/gridquill}")
GQ_SOCKET="gq-$$"
GQ_DIR=$(mktemp -d "${TMPDIR:-/tmp}/gq-e2e.XXXXXX")
GQ_TIMEOUT=${GQ_TIMEOUT:-30} # a busy machine (CI with two jobs) can take seconds to redraw
GQ_LANG=${GQ_LANG:-C.UTF-8} # the program's locale; set before start_program to try another
GQ_TERM=tmux-256color
infocmp "$GQ_TERM" >/dev/null 2>&1 || GQ_TERM=xterm-256color

gq_tmux() { tmux -L "$GQ_SOCKET" -f /dev/null "$@"; }

gq_cleanup() {
  gq_tmux kill-server >/dev/null 2>&1 || true
  # tmux leaves its socket file behind; without this every run would add one.
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$GQ_SOCKET"
  # The pane's wrapper may still be writing its status files as the server goes: on a
  # busy machine a first removal can find the folder filled again behind it.
  local tries
  for tries in 1 2 3 4 5 6 7 8 9 10; do
    rm -rf "$GQ_DIR" 2>/dev/null && return 0
    sleep 0.2
  done
  rm -rf "$GQ_DIR"
}
trap gq_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  gq_tmux capture-pane -p -t gq >&2 2>/dev/null || true
  [ -s "$GQ_DIR/stderr.txt" ] && { echo "--- program stderr ---" >&2; cat "$GQ_DIR/stderr.txt" >&2; }
  exit 1
}

# Starts the program in a detached 80 x 25 pane. A small wrapper runs it with
# its stderr in stderr.txt, then records its exit status and the terminal
# modes it left behind, and keeps the pane open for inspection. The wrapper
# outlives a hang-up of the pane, so the status is recorded even when the pane
# is closed; without a terminal left it does not linger. GQ_LAUNCH, when set,
# is a command the program is started through (setsid, for one); GQ_ARGS are
# the program's own arguments (words split at blanks).
GQ_LAUNCH=${GQ_LAUNCH:-}
GQ_ARGS=${GQ_ARGS:-}
start_program() {
  cat >"$GQ_DIR/run.sh" <<'WRAP'
#!/bin/sh
trap '' HUP
$GQ_LAUNCH "$GQ_BIN" $GQ_ARGS 2>stderr.txt
status=$?
stty -a >stty.txt 2>&1
echo "$status" >status.txt
[ -t 0 ] || exit 0
echo "PROGRAM ENDED WITH STATUS $status"
exec sleep 600
WRAP
  gq_tmux new-session -d -s gq -x 80 -y 25 -c "$GQ_DIR" \
    "env -i PATH=/usr/bin:/bin HOME=$GQ_DIR LANG=$GQ_LANG TERM=$GQ_TERM GQ_BIN=$GQ_BIN GQ_LAUNCH='$GQ_LAUNCH' GQ_ARGS='$GQ_ARGS' sh ./run.sh"
  gq_tmux set-option -t gq status off >/dev/null
  wait_for_pid
}

# Starts the program and answers the monitor question ($1: 1 colour, the
# default, or 0 monochrome) and the title screen, up to the main menu.
start_at_menu() {
  start_program
  wait_for 12 10 "WHICH TYPE OF MONITOR"
  send "${1:-1}"
  wait_for 20 34 "Press any key."
  send Space
  wait_for 5 30 "MENU"
}

# From the main menu: "1 CREATE A NEW PUZZLE" with the name $1, confirmed.
start_new_puzzle() {
  send 1
  wait_for 10 1 "TYPE PUZZLE NAME or </> TO CANCEL:"
  send -l "$1"
  send Enter
  wait_for 15 30 "IS THE ABOVE NAME CORRECT?"
  send 1
}

# Types each word at the entry prompt, waiting until the next entry's prompt
# shows that it was taken.
enter_words() {
  local word prompt deadline
  for word in "$@"; do
    wait_for "TYPE WORD #"
    prompt=$(screen | grep -F "TYPE WORD #")
    send -l "$word"
    send Enter
    deadline=$((SECONDS + GQ_TIMEOUT))
    while [ "$(screen | grep -F "TYPE WORD #")" = "$prompt" ] && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
  done
}

# From the main menu: loads the puzzle file named $1 (typed as given) and waits
# for the menu again. $2, when given, is what the file listing must show on row 2.
load_puzzle() {
  send 6
  wait_for 22 15 "Enter filename to load:"
  [ $# -lt 2 ] || expect_at 2 1 "$2"
  send -l "$1"
  send Enter
  wait_for 5 30 "MENU"
}

# From the main menu: prints one copy, answering "SOLUTION PRINT?" with $1, then
# declines another copy and waits for the menu again.
print_copy() {
  send 4
  wait_for 10 20 "PROCEED TO PRINT A COPY OF THE PUZZLE?"
  send 1
  wait_for 10 30 "SOLUTION PRINT?"
  send "$1"
  wait_for 10 20 "PROCEED TO PRINT A COPY OF THE PUZZLE?"
  send 0
  wait_for 5 30 "MENU"
}

# The program's process id: the one child of the wrapper shell in the pane.
GQ_PID=""
wait_for_pid() {
  local shell_pid deadline=$((SECONDS + GQ_TIMEOUT))
  shell_pid=$(gq_tmux display-message -p -t gq '#{pane_pid}')
  while [ $SECONDS -lt $deadline ]; do
    GQ_PID=$(tr -d ' ' <"/proc/$shell_pid/task/$shell_pid/children" 2>/dev/null || true)
    [ -n "$GQ_PID" ] && return 0
    sleep 0.1
  done
  fail "the program did not start"
}

# Keys as tmux names them (Down, Enter, F1, ...) or literal text with -l.
send() { gq_tmux send-keys -t gq "$@"; }

# The screen as plain text, one line per row (trailing blanks trimmed by tmux).
screen() { gq_tmux capture-pane -p -t gq; }
# The screen with colour escapes.
screen_colours() { gq_tmux capture-pane -p -e -t gq; }

# Row n (1-based) of the screen.
row() { screen | sed -n "${1}p"; }

# The `len` characters at (row, col), padded with blanks past the end of the line.
text_at() {
  local line
  line=$(printf '%-80s' "$(row "$1")")
  printf '%s' "${line:$(($2 - 1)):$3}"
}

# Waits until `text` stands at (row, col), or anywhere on the screen when only
# the text is given.
wait_for() {
  local deadline=$((SECONDS + GQ_TIMEOUT))
  while [ $SECONDS -lt $deadline ]; do
    if [ $# -eq 1 ]; then
      screen | grep -qF -- "$1" && return 0
    else
      [ "$(text_at "$1" "$2" "${#3}")" = "$3" ] && return 0
    fi
    sleep 0.1
  done
  if [ $# -eq 1 ]; then fail "timed out waiting for \"$1\""; fi
  fail "timed out waiting for \"$3\" at row $1, column $2"
}

expect_at() {
  local got
  got=$(text_at "$1" "$2" "${#3}")
  [ "$got" = "$3" ] || fail "expected \"$3\" at row $1, column $2, found \"$got\""
}

# Waits for the program to end; its exit status is then in GQ_STATUS.
GQ_STATUS=""
wait_for_exit() {
  local deadline=$((SECONDS + GQ_TIMEOUT))
  while [ $SECONDS -lt $deadline ]; do
    if [ -s "$GQ_DIR/status.txt" ]; then
      GQ_STATUS=$(cat "$GQ_DIR/status.txt")
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end"
}

# After the program ended: the terminal is back as the shell had it (normal
# screen, cursor shown, keypad mode off, cooked line discipline with echo).
expect_terminal_restored() {
  local flags
  flags=$(gq_tmux display-message -p -t gq 'alternate=#{alternate_on} cursor=#{cursor_flag} keypad=#{keypad_cursor_flag}')
  [ "$flags" = "alternate=0 cursor=1 keypad=0" ] || fail "terminal not restored: $flags"
  grep -qE -- '(^| )icanon( |$)' "$GQ_DIR/stty.txt" || fail "line editing not restored: $(cat "$GQ_DIR/stty.txt")"
  grep -qE -- '(^| )echo( |$)' "$GQ_DIR/stty.txt" || fail "echo not restored: $(cat "$GQ_DIR/stty.txt")"
  wait_for "PROGRAM ENDED WITH STATUS $GQ_STATUS"
}

pass() { echo "PASS: $*"; }
