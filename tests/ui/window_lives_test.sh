#!/usr/bin/env bash
# The lives worth keeping in the real window, by the mouse: a life the
# console finished, played with challenges and a scenario, opens from the
# menu's Past lives with its charts, whose range a click changes, and its
# card is saved as a picture that names its rules; then a weekly
# challenge begun from the menu is played to its goal with the keyboard, its
# card saved from its end panel, and the console's --verify replays the
# recording the window kept and finds the card true.
#
# Usage: window_lives_test.sh GAME_BINARY SOURCE_ASSETS. Starts and stops its
# own Xvfb on a free display. Exit 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
game=${1:?usage: window_lives_test.sh GAME_BINARY SOURCE_ASSETS}
assets=${2:?usage: window_lives_test.sh GAME_BINARY SOURCE_ASSETS}
. "$(dirname "$0")/window_lib.sh"

is_png() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = "211PNG" ]; }

# A life of sixty weeks with two challenges and a scenario, retired at 65:
# one past life.
printf '%s\n' 'call Start_lang.Set_lang 0' 'call Start_lang.Close_warning' \
    'new 2 4 "Ann Lee" thin_markets hard_start scenario=inheritance' \
    'set money 2000000' $(for i in $(seq 60); do echo next; done) 'set age 65' next \
    'call Scene_manager.To_menu' 'print lives' |
    "$game" --headless --data-dir "$dir/data" --seed 5 --today 2025-02-12 >"$dir/setup.log" ||
    fail "the set-up failed: $(cat "$dir/setup.log")"
grep -q '^1 "Ann Lee" 2 4 65 won .* thin_markets hard_start scenario=inheritance$' "$dir/setup.log" ||
    fail "the life was not kept with its rules: $(cat "$dir/setup.log")"

fail_tag="past lives"
open_window --today 2025-02-12
click Menu.lives_btn
click "Lives_tbl.open_btn\[0\]"
where Life_charts.year_btn >/dev/null || fail "the past life opened without its charts"
where Life_tbl.card_btn >/dev/null || fail "the past life has no card button"
click Life_charts.year_btn
import -window "$wid" "$dir/past_life.png" 2>/dev/null || true
click Life_tbl.card_btn
click Card_tbl.save_btn
for _ in $(seq 100); do [ -s "$dir/data/life-000001.png" ] && break; sleep 0.05; done
is_png "$dir/data/life-000001.png" || fail "the card was not saved as a picture"
[ -s "$dir/data/life-000001.txt" ] || fail "the card's text was not saved"
grep -q "^Rules of this life: Thin markets, Hard start · " "$dir/data/life-000001.txt" ||
    fail "the card does not name the life's rules: $(cat "$dir/data/life-000001.txt")"
click Card_tbl.close_btn
click Life_tbl.close_btn
click Lives_tbl.close_btn
click Menu.quit_btn
game_quits
[ -n "${WF_KEEP_SHOTS:-}" ] && cp "$dir/past_life.png" "$dir/data/life-000001.png" "$WF_KEEP_SHOTS/" 2>/dev/null

# A weekly challenge that ends at 19: the shipped texts and milestones, one goal.
fail_tag="weekly challenge"
mkdir -p "$dir/res"
cp -r "$assets/Lang" "$dir/res/"
grep -v '<goal ' "$assets/milestones.xml" | sed 's|</Milestones>|  <goal key="cash_at_19" age="19" measure="money"/>\n</Milestones>|' \
    >"$dir/res/milestones.xml"
printf '%s\n' 'call Start_lang.Set_lang 0' 'call Start_lang.Close_warning' |
    "$game" --headless --data-dir "$dir/weekly" --resources "$dir/res" >/dev/null
dir_data=$dir/weekly
WF_UI_PROBE="$dir/probe" "$game" --data-dir "$dir_data" --resources "$dir/res" --seed 5 \
    --today 2025-02-12 >"$dir/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 200); do
    wid=$(xdotool search --name "Weekly Fortune" 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.05
done
[ -n "$wid" ] || fail "the window did not open"
click Menu.weekly_btn
click Weekly_tbl.start_btn
where Tab_names.next_move >/dev/null || fail "the challenge did not start"
for week in $(seq 80); do
    grep -q "^weekly_end.card_btn " "$dir/probe" 2>/dev/null && break
    f=$(frame)
    xdotool key --window "$wid" space
    settled "$f"
done
tries=100 where weekly_end.card_btn >/dev/null || fail "the challenge did not end at its goal"
click weekly_end.card_btn
click Card_tbl.save_btn
for _ in $(seq 100); do [ -s "$dir_data/life-000001.txt" ] && break; sleep 0.05; done
is_png "$dir_data/life-000001.png" || fail "the challenge's card was not saved as a picture"
verdict=$("$game" --headless --resources "$dir/res" --verify "$dir_data/life-000001.txt")
case "$verdict" in
    "verified: Alex Morgan, weekly challenge 2025-W07 (cash_at_19): "*) ;;
    *) fail "the card does not verify: $verdict
--- card:
$(cat "$dir_data/life-000001.txt")" ;;
esac
click Card_tbl.close_btn
click weekly_end.end_btn
click Menu.quit_btn
game_quits
echo "window lives test passed: $verdict"
