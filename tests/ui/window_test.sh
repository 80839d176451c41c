#!/usr/bin/env bash
# The real window under a virtual X server, driven as a new player drives
# it: the mouse picks the country from its drop-down list inside the
# new-game dialog, the keyboard picks the biography and types the name
# (with a burst of Backspaces), Space plays a week, the menu button saves.
# The headless console then reads the save and checks every choice.
#
# Usage: window_test.sh GAME_BINARY. Starts and stops its own Xvfb on a
# free display. Exit 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
game=${1:?usage: window_test.sh GAME_BINARY}
. "$(dirname "$0")/window_lib.sh"
open_window

keys() {
    local f
    f=$(frame)
    xdotool key --window "$wid" --delay "${delay:-40}" "$@"
    settled "$f"
}

click lang_tbl.lang_EN
click local_save_warn.close_btn
click Menu.new_game_btn
click New_game_tbl.country
click "New_game_tbl.country\[2\]"
gone "New_game_tbl.country\[0\]"
click New_game_tbl.biogr
where "New_game_tbl.biogr\[3\]" >/dev/null || fail "the biography list did not open"
keys Escape
gone "New_game_tbl.biogr\[0\]"
where New_game_tbl.continue_btn >/dev/null || fail "Escape closed the dialog with the list"
click New_game_tbl.biogr
keys Down Down Down Return
click New_game_tbl.name
keys ctrl+a
xdotool type --window "$wid" --delay 20 "Ann Leexyz"
delay=12 keys BackSpace BackSpace BackSpace
click New_game_tbl.continue_btn
where Tab_names.next_move >/dev/null || fail "the game did not start"
keys space
click Tab_names.to_menu
click Menu.quit_btn
game_quits

got=$(printf '%s\n' continue "wait 2" "get country" "get sk_analyt" "get player_name" \
    "get week" "get month" | "$game" --headless --data-dir "$dir/data" --seed 1 | grep " = ")
want=$(printf '%s\n' 'new 2 3 "Ann Lee"' next "get country" "get sk_analyt" "get player_name" \
    "get week" "get month" | "$game" --headless --data-dir "$dir/fresh" --seed 1 | grep " = ")
[ "$got" = "$want" ] || fail "the saved game differs from the choices made
--- saved:
$got
--- chosen:
$want"
echo "window test passed"
