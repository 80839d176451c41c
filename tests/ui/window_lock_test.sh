#!/usr/bin/env bash
# One game to a data folder, whatever starts it: a second window on the
# folder of a running window, a console on it, and a window on the folder
# of a running console each say which folder is in use (the window in a
# small window of its own, with a button to leave) and exit 1, and not one
# byte of the folder changes.
#
# Usage: window_lock_test.sh GAME_BINARY. Exit 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
game=${1:?usage: window_lock_test.sh GAME_BINARY}
. "$(dirname "$0")/window_lib.sh"

where() {  # FILE CONTROL: its rectangle once it is on screen
    local line
    for _ in $(seq 400); do
        line=$(grep -m1 "^$2 " "$1" 2>/dev/null) && { echo "${line#* }"; return 0; }
        sleep 0.05
    done
    return 1
}
click_in() {  # WINDOW FILE CONTROL
    local r f
    r=$(where "$2" "$3") || fail "$3 is not on screen"
    set -- "$1" $r
    xdotool mousemove --window "$1" $((($2 + $4) / 2)) $((($3 + $5) / 2))
    sleep 0.1
    xdotool click --window "$1" 1
}
# The data folder, byte for byte.
state() { (cd "$dir/data" && find . -type f | sort | xargs sha1sum); }
says_in_use() {  # LOG PID: the message a second game gives
    grep -q "the data folder $dir/data is in use by another Weekly Fortune (process $2)" "$1" ||
        fail "no word of the folder in use: $(cat "$1")"
}
# The refusal's own window: the one that is not $wid.
second_window() {
    local w
    for _ in $(seq 200); do
        for w in $(xdotool search --name "Weekly Fortune" 2>/dev/null); do
            [ "$w" != "${1:-}" ] && { echo "$w"; return 0; }
        done
        sleep 0.05
    done
    return 1
}
# Waits for a process to end; its status.
ended() {
    for _ in $(seq 400); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$1" 2>/dev/null && { kill "$1"; fail "$2 did not leave"; }
    wait "$1"
}

# A window plays; the language chosen and the note read are in its files.
open_window
first_pid=$game_pid
where "$dir/probe" lang_tbl.lang_EN >/dev/null || fail "no language panel"
click_in "$wid" "$dir/probe" lang_tbl.lang_EN
click_in "$wid" "$dir/probe" local_save_warn.close_btn
sleep 0.3
before=$(state)
[ -n "$before" ] || fail "the first window wrote nothing"

# A second window on its folder: the message, then Quit.
fail_tag="window + window"
WF_UI_PROBE="$dir/probe2" "$game" --data-dir "$dir/data" --seed 6 >"$dir/second.log" 2>&1 &
second=$!
where "$dir/probe2" folder_in_use.quit_btn >/dev/null || fail "the second window said nothing"
mb=$(second_window "$wid") || fail "no window of the message"
click_in "$mb" "$dir/probe2" folder_in_use.quit_btn
ended "$second" "the second window"
rc=$?
[ "$rc" = 1 ] || fail "the second window ended with $rc, not 1"
says_in_use "$dir/second.log" "$first_pid"
[ "$(state)" = "$before" ] || fail "the second window changed the folder"

# A console on its folder, with a script that would start a new game.
fail_tag="window + console"
printf 'new 1 1 Bob\nnext\nquit\n' | "$game" --headless --data-dir "$dir/data" >"$dir/console.log" 2>&1
rc=$?
[ "$rc" = 1 ] || fail "the console ended with $rc, not 1"
says_in_use "$dir/console.log" "$first_pid"
[ "$(state)" = "$before" ] || fail "the console changed the folder"

# The first window plays on and leaves as ever.
fail_tag="the first window"
click_in "$wid" "$dir/probe" Menu.quit_btn
game_quits

# A console plays; a window on its folder says so and Enter leaves it.
fail_tag="console + window"
mkfifo "$dir/commands"
"$game" --headless --data-dir "$dir/data" <"$dir/commands" >"$dir/playing.log" 2>&1 &
console=$!
exec 9>"$dir/commands"
printf 'new 0 1 "Ann Lee"\nnext\n' >&9
for _ in $(seq 200); do grep -q "^$console\$" "$dir/data/game.lock" 2>/dev/null && break; sleep 0.05; done
for _ in $(seq 200); do [ -f "$dir/data/Save.xml" ] && break; sleep 0.05; done
before=$(state)
rm -f "$dir/probe2"
WF_UI_PROBE="$dir/probe2" "$game" --data-dir "$dir/data" >"$dir/third.log" 2>&1 &
third=$!
where "$dir/probe2" folder_in_use.quit_btn >/dev/null || fail "the window said nothing"
mb=$(second_window) || fail "no window of the message"
xdotool key --window "$mb" Return
ended "$third" "the window"
rc=$?
[ "$rc" = 1 ] || fail "the window ended with $rc, not 1"
says_in_use "$dir/third.log" "$console"
[ "$(state)" = "$before" ] || fail "the window changed the console's folder"
printf 'get player_name\nquit\n' >&9
exec 9>&-
ended "$console" "the console"
rc=$?
[ "$rc" = 0 ] || fail "the console ended with $rc: $(cat "$dir/playing.log")"
grep -q "player_name = Ann Lee" "$dir/playing.log" || fail "the console lost its game"
echo "ok: one game to a folder"
