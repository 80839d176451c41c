#!/usr/bin/env bash
# A life with challenges and a scenario, chosen with the mouse on the
# new-game panel of the real window under a virtual X server: the toggles
# named and the scenario of the drop-down's line N are clicked, a week is
# played and the game saved. The headless console then continues that life
# and finds it as a new game of the same rules makes it, its rules kept in
# their own file beside the save.
#
# Usage: window_rules_test.sh GAME_BINARY SCENARIO_LINE CHALLENGE... Exit 77
# (skipped) without Xvfb or xdotool.
set -uo pipefail
game=${1:?usage: window_rules_test.sh GAME_BINARY SCENARIO_LINE CHALLENGE...}
line=${2:?the line of the scenario in the drop-down, 0 for the standard start}
shift 2
. "$(dirname "$0")/window_lib.sh"
open_window

click lang_tbl.lang_EN
click local_save_warn.close_btn
click Menu.new_game_btn
for c in "$@"; do click "New_game_tbl.$c"; done
click New_game_tbl.scenario
click "New_game_tbl.scenario\[$line\]"
click New_game_tbl.continue_btn
where Tab_names.next_move >/dev/null || fail "the game did not start"
f=$(frame)
xdotool key --window "$wid" space
settled "$f"
click Tab_names.to_menu
click Menu.quit_btn
game_quits

[ -f "$dir/data/Life_rules.xml" ] || fail "no rules were kept beside the save"
scenario=$(sed -n 's/.* scenario="\([a-z_]*\)".*/\1/p' "$dir/data/Life_rules.xml")
rules="$*${scenario:+ scenario=$scenario}"
look=("get age" "get week" "get month" "get loan_sum" "get e_index" "get player_name"
    "print panel Scene_data_display")
got=$(printf '%s\n' continue "wait 2" "${look[@]}" | "$game" --headless --data-dir "$dir/data" \
    --seed 1 | grep -E " = |^rules")
want=$(printf '%s\n' "call Start_lang.Set_lang 0" "new 0 0 \"Alex Morgan\" $rules" next \
    "${look[@]}" | "$game" --headless --data-dir "$dir/fresh" --seed 1 | grep -E " = |^rules")
echo "$got" | grep -q "^rules\[0\]" || fail "the continued life shows no rules"
[ "$got" = "$want" ] || fail "the life differs from a new one of the same rules
--- continued:
$got
--- new, one week played:
$want"
echo "window rules test passed ($rules)"
