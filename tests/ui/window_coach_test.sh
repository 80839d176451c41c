#!/usr/bin/env bash
# A new player in the real window follows the coach from a new game to the
# first company: "Show me around" on the new-game panel, then whatever the
# card's ring goes round is used, with the mouse alone (MODE mouse: clicks,
# and the card's buttons) or the keyboard alone (MODE keys: the arrows,
# Enter, the tab digits, Space for the week, F1 for the card). At every
# picture the probe file's coach line names the step and the control in the
# ring: each step's control must be the one its data names (or one on the
# way there), and the card must never lie over it.
#
# The recording of the game is then replayed headless: the coach changes
# nothing, so the replay ends on the window's save.
#
# Usage: window_coach_test.sh GAME_BINARY mouse|keys LANG WxH. Starts and
# stops its own Xvfb on a free display. Exit 77 (skipped) without Xvfb or
# xdotool.
set -uo pipefail
game=${1:?usage: window_coach_test.sh GAME_BINARY mouse|keys LANG WxH}
mode=${2:?mouse or keys}
lang=${3:?a language code, as EN}
size=${4:?a window size, as 1280x768}
. "$(dirname "$0")/window_lib.sh"
fail_tag="$mode $lang $size"
fail_more() {
    [ -f "$dir/seen" ] && { echo "--- coach lines seen:"; cat "$dir/seen"; }
    [ -f "$dir/rec.txt" ] && { echo "--- recorded:"; grep -v '^wait' "$dir/rec.txt"; }
}
open_window --record "$dir/rec.txt" --size "$size"

frame_no() { frame; }
# Uses a control as the mode does: a click, or the cursor and Enter.
use() {
    if [ "$mode" = mouse ]; then click "$1"; else seek "$1"; key Return; fi
}
# The notices the last move opened, closed.
close_notices() {
    for _ in 1 2 3 4 5 6; do
        sleep 0.2
        grep -q "^msg_tbl.close_btn " "$dir/probe" || return 0
        if [ "$mode" = mouse ]; then click msg_tbl.close_btn; else key Escape; fi
    done
}
coach_line() { grep -m1 '^coach ' "$dir/probe" 2>/dev/null; }
# The card and the control in its ring must not overlap (a control out of
# sight in a page that scrolls is brought in within a picture or two).
check_cover() {
    local target=$1 c t
    [ "$target" = - ] && return 0
    for _ in $(seq 20); do
        c=$(awk '$1 == "Coach.card" { print $2, $3, $4, $5; exit }' "$dir/probe")
        t=$(awk -v n="$target" '$1 == n { print $2, $3, $4, $5; exit }' "$dir/probe")
        [ -n "$c" ] || fail "no coach card on screen with step $target"
        [ -n "$t" ] || fail "the ring's control $target is not on screen"
        set -- $c $t
        if ! { [ "$1" -lt "$7" ] && [ "$5" -lt "$3" ] && [ "$2" -lt "$8" ] && [ "$6" -lt "$4" ]; }; then
            return 0
        fi
        sleep 0.05
    done
    fail "the coach's card ($c) lies over $target ($t)"
}

# Language, new game with "Show me around" and a wealthy family's savings.
if [ "$mode" = mouse ]; then
    click "lang_tbl.lang_$lang"
    click local_save_warn.close_btn
    click Menu.new_game_btn
    click New_game_tbl.biogr
    click "New_game_tbl.biogr\[4\]"
    click New_game_tbl.coach
    click New_game_tbl.continue_btn
else
    seek "lang_tbl.lang_$lang"; key Return
    seek local_save_warn.close_btn; key Return
    seek Menu.new_game_btn; key Return
    seek New_game_tbl.biogr; key Return Down Down Down Down Return
    seek New_game_tbl.coach; key Return
    seek New_game_tbl.continue_btn; key Return
fi
on_screen Tab_names.next_move
grep -q '^put New_game_tbl.coach true$' "$dir/rec.txt" || fail "Show me around is not in the recording"

# Each step: what the ring shows, checked, then used. The card's first
# button (mouse) or F1 (keys) ends a step that only tells.
got_it() { if [ "$mode" = mouse ]; then click Coach.skip_btn; else key F1; fi; }
: >"$dir/seen"
last="" again=0
for _ in $(seq 80); do
    sleep 0.15
    line=$(coach_line) || fail "the coach shows no card"
    set -- $line
    step=$2 target=$3
    [ "$line" != "$last" ] && echo "$step $target" >>"$dir/seen"
    if [ "$line" = "$last" ]; then again=$((again + 1)); else again=0; fi
    last=$line
    check_cover "$target"
    [ "$step" = company_care ] && break
    # A search that found nothing, twice: the card's Skip. Any other step
    # that stays where it is after its control was used is a fault.
    if [ $again -ge 2 ]; then
        [ "$step" = job ] || fail "the coach stays on $step at $target"
        got_it; close_notices; continue
    fi
    case $step:$target in
        *:Tab_names.next_move)
            if [ "$mode" = mouse ]; then click Tab_names.next_move; else key Escape; sleep 0.2; key space; fi ;;
        *:Tab_names.label\[*\])
            n=${target#*[}; n=${n%]}
            if [ "$mode" = mouse ]; then click "Tab_names.label\[$n\]"; else key $(((n + 1) % 10)); fi ;;
        week_card:*|trade_figures:*) got_it ;;
        market:asset_tbl.industry_select*) use "asset_tbl.industry_select\[3\]" ;;
        market:buy_tbl.buy_btn)
            # A few shares: money is kept for the company.
            if [ "$mode" = mouse ]; then
                r=$(where buy_tbl.slider) || fail "no slider"
                set -- $r
                f=$(frame); xdotool mousemove --window "$wid" $(($1 + ($3 - $1) / 40)) $((($2 + $4) / 2)); settled "$f"
                f=$(frame); xdotool click --window "$wid" 1; settled "$f"
            else
                seek buy_tbl.slider; key space Right space
            fi
            use buy_tbl.buy_btn ;;
        *) use "$(sed 's/[][]/\\&/g' <<<"$target")" ;;
    esac
    close_notices
    # The company's name dialog: closed, its default name kept.
    if grep -q '^Input_name_tbl.close_btn ' "$dir/probe"; then
        if [ "$mode" = mouse ]; then click Input_name_tbl.close_btn; else key Escape; fi
    fi
done
[ "$step" = company_care ] || fail "the tour did not reach the first company"
got_it

# The tour's way, as its data names the controls.
want="job Tab_names.label[4]
job Job_scr.search_btn
next_week Tab_names.next_move
week_card Tab_names.label[0]
week_card week_card.header
costs Tab_names.label[1]
costs Spendings_show.buy_car_btn
costs buy_car_tbl.buy_btn
skill Tab_names.label[2]
skill Skills.attend_btn
market Tab_names.label[3]
market asset_tbl.industry_select
market asset_tbl.trade_btn
trade_figures trade_tbl.buy_btn
market trade_tbl.buy_btn
market buy_tbl.buy_btn
company Tab_names.label[5]
company Bus_set_tbl.found_btn
company Open_bus_tbl.pay_btn
company_care -"
# A search may fail before one finds a job: its step is seen again.
[ "$(uniq "$dir/seen")" = "$want" ] || fail "the coach's way differs:
$(diff <(echo "$want") <(uniq "$dir/seen"))"

# Back to the menu (the new company's management closed first), and the
# recording replayed to the same save.
if [ "$mode" = mouse ]; then
    click Bus_manage_tbl.close_box
    click Tab_names.to_menu; click Menu.quit_btn
else
    key Escape Escape; seek Tab_names.to_menu Up Right; key Return; seek Menu.quit_btn; key Return; fi
game_quits
look=(continue "wait 2" "print state")
saved=$(printf '%s\n' "${look[@]}" | "$game" --headless --data-dir "$dir/data" --seed 1) ||
    fail "the saved game does not load"
grep -q '<bus_data_count value="1"/>' <<<"$saved" || fail "no company was founded"
grep -q '^coach ' "$dir/rec.txt" || fail "the card's moves are not in the recording"
replayed=$({ cat "$dir/rec.txt"; printf '%s\n' "${look[@]}"; } |
    "$game" --headless --data-dir "$dir/replay" --seed 5) || fail "the replay reported errors:
$replayed"
[ "$(grep -v '^seed:' <<<"$replayed")" = "$(grep -v '^seed:' <<<"$saved")" ] || fail "the replay differs:
$(diff <(grep -v '^seed:' <<<"$saved") <(grep -v '^seed:' <<<"$replayed") | head -20)"
echo "window coach test ($mode, $lang, $size) passed"
