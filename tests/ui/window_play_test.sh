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
. "$(dirname "$0")/window_lib.sh"
fail_tag=$mode
fail_more() { [ -f "$dir/rec.txt" ] && { echo "--- recorded:"; grep -v '^wait' "$dir/rec.txt"; }; }

: >"$dir/pad"
[ "$mode" = pad ] && export WF_UI_TEST_PAD="$dir/pad"
open_window --record "$dir/rec.txt"

# The player's moves, by keyboard or pad: move (up, down, left, right),
# press, back, week, tab_prev and tab_next, and grab for a slider.
press() {
    local k f
    for k in "$@"; do
        f=$(frame)
        if [ "$mode" = keys ]; then
            case $k in
                up) k=Up ;; down) k=Down ;; left) k=Left ;; right) k=Right ;;
                press) k=Return ;; back) k=Escape ;; week) k=space ;;
                tab_prev) k=Prior ;; tab_next) k=Next ;; grab) k=space ;;
            esac
            xdotool key --window "$wid" "$k"
        else
            case $k in
                up) k=dpup ;; down) k=dpdown ;; left) k=dpleft ;; right) k=dpright ;;
                press|grab) k=a ;; back) k=b ;; week) k=start ;;
                tab_prev) k=leftshoulder ;; tab_next) k=rightshoulder ;;
            esac
            local n
            n=$(wc -l <"$dir/pad")
            echo "$k" >>"$dir/pad"
            # Until the pad has let the button go, and the window drawn it.
            for _ in $(seq 120); do
                [ "$(cat "$dir/pad.done" 2>/dev/null | wc -l)" -gt "$n" ] && break
                sleep 0.025
            done
            sleep 0.1
        fi
        settled "$f"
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
# The move that brings the cursor nearer to NAME, from where the probe
# shows both: up or down to its row, then left or right; empty when the
# cursor is on nothing the probe names.
toward() {
    awk -v want="$1" '
        $1 == "focus" { at = $2; next }
        { x0[$1] = $2; y0[$1] = $3; x1[$1] = $4; y1[$1] = $5 }
        END {
            if (at == "" || !(at in x0)) exit
            ty = (y0[want] + y1[want]) / 2; tx = (x0[want] + x1[want]) / 2
            if (ty < y0[at]) print "up"
            else if (ty > y1[at]) print "down"
            else if (tx < x0[at]) print "left"
            else print "right"
        }' "$dir/probe"
}
# Moves the cursor until it is on NAME (a pattern of the probe's names);
# MOVES, in turn, while it is on nothing the probe names.
seek() {
    local name=$1 plain move i=0
    plain=$(sed 's/\\//g' <<<"$name")
    shift
    [ $# -gt 0 ] || set -- down
    on_screen "$name"
    for _ in $(seq 30); do
        focused "$name" && return 0
        move=$(toward "$plain")
        if [ -z "$move" ]; then
            move=${@:$((i % $# + 1)):1}
            i=$((i + 1))
        fi
        press "$move"
    done
    focused "$name" || fail "the cursor did not reach $name"
}

seek lang_tbl.lang_EN
press press
seek local_save_warn.close_btn
press press
seek Menu.new_game_btn
press press
seek New_game_tbl.continue_btn
press press
on_screen Tab_names.next_move

# The news, then the week's log beside it.
seek News_show.log_btn
press press
on_screen News_show.news_btn
seek News_show.news_btn
press press

# Shares: the trading tab, the stocks, the first line, its buy dialog; the
# slider takes five steps, and the purchase is made.
press tab_next tab_next tab_next
seek "asset_tbl.industry_select\[3\]"
press press
seek asset_tbl.trade_btn
press press
seek trade_tbl.buy_btn
press press
seek buy_tbl.slider
press grab right right right right right grab
seek buy_tbl.buy_btn
press press
on_screen trade_tbl.buy_btn

# A loan from the bank, five tabs back; the bank's notice is closed.
press tab_prev tab_prev tab_prev tab_prev tab_prev
seek Bank_show.take_loan_btn
press press
seek Loan_tbl.slider
press grab right right right right right right right right grab
seek Loan_tbl.take_btn
press press
seek msg_tbl.close_btn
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
seek Menu.quit_btn
press press
game_quits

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
