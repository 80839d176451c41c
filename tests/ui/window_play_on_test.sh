#!/usr/bin/env bash
# Play on in the real window, by mouse and by keys, on a calm life the
# console has set up: "until something happens" plays a whole year and
# stops on its first notice; a floor over the money stops a run after its
# first week; a price alert set on a commodity's trading panel goes off and
# stops a run; the Stop button and Escape stop a run between two weeks.
# The recording then replays headless to the window's very save.
#
# Usage: window_play_on_test.sh GAME_BINARY. Starts and stops its own Xvfb
# on a free display. Exit 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
game=${1:?usage: window_play_on_test.sh GAME_BINARY}
. "$(dirname "$0")/window_lib.sh"
fail_more() { [ -f "$dir/rec.txt" ] && { echo "--- recorded:"; grep -v '^wait' "$dir/rec.txt" | uniq -c; }; }

# A life with money for years but under a million (no rate request), the
# best food (full health: never ill) and 52 weeks to the birthday of 25.
printf '%s\n' 'call Start_lang.Set_lang 0' 'call Start_lang.Close_warning' 'new 0 0 "Calm Life"' \
    'set money 900000' 'call Spendings_calc.Set_food 3' 'set age 24' 'set till_age_turns 52' menu |
    "$game" --headless --data-dir "$dir/data" --seed 5 >"$dir/setup.log" || fail "the set-up failed: $(cat "$dir/setup.log")"
cp -r "$dir/data" "$dir/start"
open_window --scene game --record "$dir/rec.txt"

# Keys pressed in turn, each with its picture.
keys() {
    local f
    f=$(frame)
    xdotool key --window "$wid" --delay 40 "$@"
    settled "$f"
}
type_in() {
    click "$1"
    keys ctrl+a
    xdotool type --window "$wid" --delay 20 "$2"
    sleep 0.2
}
# A run has ended when its line says why.
run_ends() { on_screen Play_on.line 1200; gone Play_on.stop_btn; }
steps() { grep -c '^call Play_on.Step$' "$dir/rec.txt"; }
# The recording reaches its file when the window rests: a moment after a run.
steps_are() {
    for _ in $(seq 80); do
        [ "$(steps)" = "$1" ] && return 0
        sleep 0.05
    done
    return 1
}
alerts() { cat "$dir/data/Alerts.xml" 2>/dev/null | grep -c '<alert '; }

# 1. Until something happens: a calm year in one go, then the notice of 25.
click Play_on.header
click Play_on.until_btn
on_screen Play_on.stop_btn
on_screen Play_on.progress
run_ends
on_screen msg_tbl.close_btn
steps_are 52 || fail "a calm year is 52 weeks, the run played $(steps)"
click msg_tbl.close_btn
gone msg_tbl.close_btn

# 2. A floor of its own, over the money: one week, and the run stops.
click Play_on.header
click Play_on.stops_btn
click play_on_stops.floor_auto
type_in play_on_stops.floor_sum 5,000,000
click play_on_stops.close_btn
gone play_on_stops.close_btn
click Play_on.header
click Play_on.year_btn
run_ends
steps_are 53 || fail "the floor should have stopped the run after a week ($(steps) weeks)"
click Play_on.header
click Play_on.stops_btn
click play_on_stops.floor_auto
click play_on_stops.close_btn

# 3. A price alert on oil, just above and just below its price of now (the
# week's save has it): one of them goes off, as a notice, and stops the run.
click "Tab_names.label\[3\]"
click "asset_tbl.industry_select\[2\]"
click asset_tbl.trade_btn
price=$(grep -m1 '<commod_cur_prices value=' "$dir/data/Save.xml" | sed 's/.*value="\([^"]*\)".*/\1/')
[ -n "$price" ] || fail "no price of oil in the save"
type_in alert_tbl.price "$(awk -v p="$price" 'BEGIN { printf "%.2f", p * 1.001 + 0.01 }')"
click alert_tbl.above_btn
type_in alert_tbl.price "$(awk -v p="$price" 'BEGIN { printf "%.2f", p * 0.999 - 0.01 }')"
click alert_tbl.below_btn
[ "$(alerts)" = 2 ] || fail "two alerts should be kept beside the save, not $(alerts)"
click Play_on.header
click Play_on.until_btn
run_ends
on_screen msg_tbl.close_btn
[ "$(alerts)" = 1 ] || fail "an alert should have gone off, $(alerts) are left"
click msg_tbl.close_btn
click alert_tbl.remove_btn  # the other one, before it goes off too
[ "$(alerts)" = 0 ] || fail "the alert left should be removed"

# 4. The Stop button, between two weeks of a year.
click Play_on.header
click Play_on.year_btn
on_screen Play_on.stop_btn
sleep 1
click Play_on.stop_btn
run_ends

# 5. By keys: off the page, up from Next week to Play on, a year, then Escape.
keys Escape
keys Down
for _ in $(seq 12); do
    grep -q '^focus Play_on.header$' "$dir/probe" && break
    keys Up
done
grep -q '^focus Play_on.header$' "$dir/probe" || fail "the keys did not reach Play on"
keys Return
on_screen Play_on.year_btn
for _ in $(seq 6); do
    grep -q '^focus Play_on.year_btn$' "$dir/probe" && break
    keys Down
done
keys Return
on_screen Play_on.stop_btn
sleep 1
keys Escape
run_ends

click Tab_names.to_menu
click Menu.quit_btn
game_quits
# Stopped twice, by the button and by Escape, each before its year was out.
[ "$(grep -c '^call Play_on.Stop$' "$dir/rec.txt")" = 2 ] || fail "Stop and Escape did not stop their runs"
played=$(steps)
[ "$played" -lt $((53 + 6 + 2 * 52)) ] || fail "the stopped runs played on ($played weeks)"

# The window's game, and the recording replayed from the same start.
look=(continue "wait 2" "print state" "get age")
saved=$(printf '%s\n' "${look[@]}" | "$game" --headless --data-dir "$dir/data" --seed 1) ||
    fail "the saved game does not load"
grep -q '^age = 25$' <<<"$saved" || fail "the year did not reach the birthday of 25"
seed=$(sed -n 's/.*--seed \([0-9]*\).*/\1/p' "$dir/rec.txt" | head -1)
replayed=$({ cat "$dir/rec.txt"; printf '%s\n' "${look[@]}"; } |
    "$game" --headless --data-dir "$dir/start" --seed "$seed") || fail "the replay reported errors:
$(grep '^error' <<<"$replayed")"
[ "$(grep -v '^seed:' <<<"$replayed")" = "$(grep -v '^seed:' <<<"$saved")" ] || fail "the replay differs:
$(diff <(grep -v '^seed:' <<<"$saved") <(grep -v '^seed:' <<<"$replayed") | head -20)"
echo "window Play on test passed ($played weeks)"
