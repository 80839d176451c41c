#!/usr/bin/env bash
# A whole week played in the real window without a mouse, recorded as it
# is played: with the keyboard alone (MODE keys) or with a game controller
# alone (MODE pad, SDL's virtual controller fed through WF_UI_TEST_PAD).
# The player picks a language, starts a new game, reads the news and the
# log, buys shares with the slider, takes a loan, closes the notice, plays
# the week and goes back to the menu through its button. The cursor is
# followed in the probe file's "focus" line, so each step checks that the
# keys or the buttons reached what they were meant to.
#
# Then the recording is replayed by the headless console in a fresh
# folder, and the game it leaves must be the window's, field for field.
#
# Usage: window_play_test.sh GAME_BINARY keys|pad. Starts and stops its own
# Xvfb on a free display. Exit 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
game=${1:?usage: window_play_test.sh GAME_BINARY keys|pad}
mode=${2:?usage: window_play_test.sh GAME_BINARY keys|pad}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "Xvfb and xdotool are needed (scripts/deps.sh installs them)"
    exit 77
}

dir=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
fail() {
    echo "FAIL ($mode): $*"
    [ -f "$dir/probe" ] && { echo "--- on screen:"; cat "$dir/probe"; }
    [ -f "$dir/game.log" ] && { echo "--- game:"; cat "$dir/game.log"; }
    [ -f "$dir/rec.txt" ] && { echo "--- recorded:"; grep -v '^wait' "$dir/rec.txt"; }
    exit 1
}

# A display nobody uses, in a range of this mode's own (the two modes may
# run at once); one that another server takes first is passed over.
first=200
[ "$mode" = pad ] && first=240
for n in $(seq "$first" $((first + 39))); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x768x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
        display=$n
        break
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
done
[ -n "${display:-}" ] || fail "no X display could be started"
export DISPLAY=":$display"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

: >"$dir/pad"
[ "$mode" = pad ] && export WF_UI_TEST_PAD="$dir/pad"
WF_UI_PROBE="$dir/probe" "$game" --data-dir "$dir/data" --seed 5 --record "$dir/rec.txt" \
    >"$dir/game.log" 2>&1 &
game_pid=$!
wid=""
for _ in $(seq 200); do
    wid=$(xdotool search --name "Weekly Fortune" 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.05
done
[ -n "$wid" ] || fail "the window did not open"

# The player's moves, by keyboard or pad: move (up, down, left, right),
# press, back, week, tab_prev and tab_next, and raw keys for the slider.
press() {
    local k
    for k in "$@"; do
        if [ "$mode" = keys ]; then
            case $k in
                up) k=Up ;; down) k=Down ;; left) k=Left ;; right) k=Right ;;
                press) k=Return ;; back) k=Escape ;; week) k=space ;;
                tab_prev) k=Prior ;; tab_next) k=Next ;; grab) k=space ;;
            esac
            xdotool key --window "$wid" "$k"
            sleep 0.12
        else
            case $k in
                up) k=dpup ;; down) k=dpdown ;; left) k=dpleft ;; right) k=dpright ;;
                press|grab) k=a ;; back) k=b ;; week) k=start ;;
                tab_prev) k=leftshoulder ;; tab_next) k=rightshoulder ;;
            esac
            echo "$k" >>"$dir/pad"
            sleep 0.25
        fi
    done
}
on_screen() {
    for _ in $(seq 100); do
        grep -q "^$1 " "$dir/probe" 2>/dev/null && return 0
        sleep 0.05
    done
    fail "$1 is not on screen"
}
focused() { grep -q "^focus $1\$" "$dir/probe" 2>/dev/null; }
# Moves the cursor with the given moves, in turn, until it is on NAME.
seek() {
    local name=$1 i
    shift
    on_screen "$name"
    for i in $(seq 24); do
        sleep 0.1
        focused "$name" && return 0
        press "${@:$(((i - 1) % $# + 1)):1}"
    done
    sleep 0.2
    focused "$name" || fail "the cursor did not reach $name"
}

seek lang_tbl.lang_EN down
press press
seek local_save_warn.close_btn down
press press
seek Menu.new_game_btn down
press press
seek New_game_tbl.continue_btn down right
press press
on_screen Tab_names.next_move

# The news, then the week's log beside it.
seek News_show.log_btn down right
press press
on_screen News_show.news_btn
seek News_show.news_btn down left
press press

# Shares: the trading tab, the stocks, the first line, its buy dialog; the
# slider takes five steps, and the purchase is made.
press tab_next tab_next tab_next
seek "asset_tbl.industry_select\[3\]" down right
press press
seek asset_tbl.trade_btn down
press press
seek trade_tbl.buy_btn down
press press
seek buy_tbl.slider down
press grab right right right right right grab
seek buy_tbl.buy_btn down
press press
on_screen trade_tbl.buy_btn

# A loan from the bank, five tabs back; the bank's notice is closed.
press tab_prev tab_prev tab_prev tab_prev tab_prev
seek Bank_show.take_loan_btn down
press press
seek Loan_tbl.slider down
press grab right right right right right right right right grab
seek Loan_tbl.take_btn down
press press
seek msg_tbl.close_btn down
press press

# The cursor steps off the page and the week is played; its notices are
# closed; the menu button is reached on the screen's top row.
press back
sleep 0.3
press week
sleep 1
for _ in 1 2 3 4 5 6; do
    grep -q "^msg_tbl.close_btn " "$dir/probe" || break
    press back
    sleep 0.3
done
press back
seek Tab_names.to_menu up right
press press
seek Menu.quit_btn down
press press
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game_pid" 2>/dev/null && fail "Quit did not end the game"
wait "$game_pid" || fail "the game ended with status $?"
game_pid=""

# What the window saved, and what the recording replays to.
look=(continue "wait 2" "print state")
saved=$(printf '%s\n' "${look[@]}" | "$game" --headless --data-dir "$dir/data" --seed 1) ||
    fail "the saved game does not load"
grep -q '<week value="1"/>' <<<"$saved" || fail "no week was played"
grep -Eq '<loan_sum value="[1-9]' <<<"$saved" || fail "no loan was taken"
grep -Eq '<stocks_hold value="[1-9]' <<<"$saved" || fail "no shares were bought"
grep -q '^put buy_tbl.slider ' "$dir/rec.txt" || fail "the slider is not in the recording"
grep -q '^next$' "$dir/rec.txt" || fail "the week is not in the recording"
grep -q "$dir" "$dir/rec.txt" && fail "the recording names a folder of this machine"
seed=$(sed -n 's/.*--seed \([0-9]*\).*/\1/p' "$dir/rec.txt" | head -1)
[ "$seed" = 5 ] || fail "the recording does not give the seed (got '$seed')"
replayed=$({ cat "$dir/rec.txt"; printf '%s\n' "${look[@]}"; } |
    "$game" --headless --data-dir "$dir/replay" --seed "$seed") || fail "the replay reported errors:
$replayed"
[ "$(grep -v '^seed:' <<<"$replayed")" = "$(grep -v '^seed:' <<<"$saved")" ] || fail "the replay differs:
$(diff <(grep -v '^seed:' <<<"$saved") <(grep -v '^seed:' <<<"$replayed") | head -20)"
echo "window play test ($mode) passed"
