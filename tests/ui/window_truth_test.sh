#!/usr/bin/env bash
# The window tells the truth at once, played in Polish by the mouse alone
# (MODE mouse) or the keyboard alone (MODE keys), read off the probe file's
# texts at every step:
#   - the settings follow a language picked from them while they are open;
#   - a price chart ends at the price beside it;
#   - a step past the most that can be bought stops there and says so, and
#     Buy takes no click (and says why) while nothing is chosen;
#   - a company founded shows on the list under its dialogs at once, under
#     the language's own name, and every dialog has a way out: the close
#     box, a click beside it, Escape;
#   - a loan's and a deposit's dialogs state their terms before the money
#     moves, and the loan costs what its dialog said;
#   - someone hired this week cannot be fired yet, and the button says why;
#   - the week's card adds up to the cash's change.
# The recording then replays headless to the same save.
#
# Usage: window_truth_test.sh GAME_BINARY mouse|keys. Starts and stops its
# own Xvfb on a free display. Exit 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
game=${1:?usage: window_truth_test.sh GAME_BINARY mouse|keys}
mode=${2:?mouse or keys}
. "$(dirname "$0")/window_lib.sh"
fail_tag=$mode
fail_more() { [ -f "$dir/rec.txt" ] && { echo "--- recorded:"; grep -v '^wait' "$dir/rec.txt"; }; }
open_window --record "$dir/rec.txt"

# What a control says on screen ("text NAME: TEXT"), once it is there.
says() {
    local line
    for _ in $(seq 100); do
        line=$(grep -m1 "^text $1: " "$dir/probe" 2>/dev/null) && { echo "${line#*: }"; return 0; }
        sleep 0.05
    done
    fail "$1 says nothing on screen"
}
# Whole numbers of a text, in order, whatever the language's marks: the
# groups' spaces and dots go, a minus sign stays.
numbers() {
    sed -e 's/\xc2\xa0//g; s/\xe2\x80\xaf//g; s/\xe2\x88\x92/-/g' <<<"$1" |
        grep -oE '[-+]?[0-9][0-9 .,]*' | sed -E 's/[ .,]//g; s/^\+//'
}
point() {
    local f
    f=$(frame)
    xdotool mousemove --window "$wid" "$1" "$2"
    settled "$f"
}
# A control used as the mode uses it: a click, or the cursor and Enter.
use() { if [ "$mode" = mouse ]; then click "$1"; else seek "$1"; key Return; fi; }
# Out of the top window as the mode leaves it: its close box, or Escape.
leave() { if [ "$mode" = mouse ]; then click "$1.close_box"; else key Escape; fi; }
tab() {
    if [ "$mode" = mouse ]; then click "Tab_names.label\[$1\]"; else key "$2"; fi
    sleep 0.2
}
close_notices() {
    for _ in 1 2 3 4 5 6; do
        sleep 0.2
        grep -q "^msg_tbl.close_btn " "$dir/probe" || return 0
        if [ "$mode" = mouse ]; then click msg_tbl.close_btn; else key Escape; fi
    done
}

# English first, then Polish picked from the open settings: they are
# Polish at once, before they are closed.
use lang_tbl.lang_EN
use local_save_warn.close_btn
use Menu.settings_btn
[ "$(says Options_tbl.close_btn)" = Close ] || fail "the settings are not in English"
use Options_tbl.language_btn
use lang_tbl.lang_PL
[ "$(says Options_tbl.close_btn)" = Zamknij ] || fail "the open settings kept their English close button"
[ "$(says Options_tbl.language_btn)" = "Język" ] || fail "the open settings kept their English buttons"
on_screen Options_tbl.close_box
leave Options_tbl
gone Options_tbl.close_btn

# A new game of a wealthy family's child.
use Menu.new_game_btn
if [ "$mode" = mouse ]; then
    click New_game_tbl.biogr
    click "New_game_tbl.biogr\[4\]"
else
    seek New_game_tbl.biogr; key Return Down Down Down Down Return
fi
use New_game_tbl.continue_btn
on_screen Tab_names.next_move
close_notices

# The first share's chart ends at the price beside it.
tab 3 4
use "asset_tbl.industry_select\[3\]"
use asset_tbl.trade_btn
price=$(numbers "$(says trade_tbl.stock_cur_price_txt)" | tail -1)
chart=$(numbers "$(says trade_tbl.graph)" | tail -1)
[ -n "$price" ] && [ "$price" = "$chart" ] || fail "the chart ends at $chart, the price is $price"

# Buy waits for a quantity and says why; +100 past the most stops there.
use trade_tbl.buy_btn
where buy_tbl.buy_btn | grep -q ' off$' || fail "Buy takes a click with nothing chosen"
if [ "$mode" = mouse ]; then
    r=$(where buy_tbl.buy_btn); set -- $r
    point $((($1 + $3) / 2)) $((($2 + $4) / 2))
    grep -q '^tooltip ' "$dir/probe" || fail "the waiting Buy button does not say why"
fi
for _ in 1 2 3 4 5 6 7 8; do
    use buy_tbl.plus_big
    grep -q '^toast ' "$dir/probe" && break
done
grep -q '^toast ' "$dir/probe" || fail "the steps never reached the most"
grep -q '^msg_tbl' "$dir/probe" && fail "a step past the most was refused with a notice"
most=$(numbers "$(sed -n 's/^toast //p' "$dir/probe")" | tail -1)
chosen=$(numbers "$(says buy_tbl.buy_show_txt)" | head -1)
[ "$most" = "$chosen" ] || fail "the step stopped at $chosen, not at the most, $most"
where buy_tbl.buy_btn | grep -q ' off$' && fail "Buy waits with a quantity chosen"
# Back to nothing (Buy waits again), then one share: money is kept for a company.
use buy_tbl.minus_big
use buy_tbl.minus_big
where buy_tbl.buy_btn | grep -q ' off$' || fail "Buy takes a click with nothing chosen again"
use buy_tbl.plus_btn
use buy_tbl.buy_btn
gone buy_tbl.buy_btn
close_notices

# A company: on the list under its dialogs at once, by the language's name.
tab 5 6
use Bus_set_tbl.found_btn
use Open_bus_tbl.pay_btn
on_screen Input_name_tbl.close_btn
[ "$(says Input_name_tbl.field)" = "Moja firma" ] || fail "the name field does not hold the language's name"
grep -q '^text Input_name_tbl.kept: .*Moja firma' "$dir/probe" || fail "the name dialog does not say the name it keeps"
numbers "$(says Bus_set_tbl.header)" | head -1 | grep -qx 1 || fail "the list under the dialogs does not count the company"
on_screen Bus_set_tbl.open_btn
if [ "$mode" = mouse ]; then click Input_name_tbl.close_btn; else key Escape; fi
gone Input_name_tbl.close_btn
on_screen Bus_manage_tbl.close_box
leave Bus_manage_tbl
gone Bus_manage_tbl.close_box
grep -q '^text Bus_set_tbl.name: .*Moja firma' "$dir/probe" || fail "the company is not listed by the language's name"
if [ "$mode" = mouse ]; then
    # A click beside a dialog closes it too.
    click Bus_set_tbl.open_btn
    on_screen Bus_manage_tbl.close_box
    point 1200 700
    f=$(frame); xdotool click --window "$wid" 1; settled "$f"
    gone Bus_manage_tbl.close_box
fi

# Staff hired this week: Fire waits, and says why.
if [ "$mode" = mouse ]; then tab 13; else key Next Next Next Next Next Next Next Next; sleep 0.2; fi
# The kinds' rows share their controls' names: the row is told by the hire
# panel that opens.
use Staff_txt.hire_btn
for _ in $(seq 40); do
    hired=$(grep -m1 -oE '^(acc|law|man|pr|sec)_tbl\.hire_btn' "$dir/probe") && break
    sleep 0.05
done
[ -n "${hired:-}" ] || fail "no hire panel opened"
row=$(( $(tr ' ' '\n' <<<"acc law man pr sec" | grep -nx "${hired%%_tbl*}" | cut -d: -f1) ))
fire() { awk -v n="$row" '$1 == "Staff_txt.fire_btn" && ++i == n { print; exit }' "$dir/probe"; }
use "$hired"
gone "$hired"
fire | grep -q ' off$' || fail "someone hired this week can be fired"
if [ "$mode" = mouse ]; then
    set -- $(fire)
    point $((($2 + $4) / 2)) $((($3 + $5) / 2))
    grep -q '^tooltip ' "$dir/probe" || fail "the waiting Fire button does not say why"
fi

# A loan and a deposit, each stating its terms before the money moves.
if [ "$mode" = mouse ]; then tab 14; else key Next; sleep 0.2; fi
use Bank_show.take_loan_btn
if [ "$mode" = mouse ]; then
    r=$(where Loan_tbl.slider); set -- $r
    point $(($1 + ($3 - $1) * 4 / 5)) $((($2 + $4) / 2))
    f=$(frame); xdotool click --window "$wid" 1; settled "$f"
else
    seek Loan_tbl.slider; key space Right Right Right Right Right Right Right Right space
fi
terms=$(says Loan_tbl.terms)
weekly=$(numbers "$terms" | tail -1)
[ -n "$weekly" ] && [ "$weekly" -gt 0 ] || fail "the loan's terms say no weekly interest: $terms"
use Loan_tbl.take_btn
close_notices
use Bank_show.give_loan_btn
if [ "$mode" = mouse ]; then
    r=$(where Lend_tbl.slider); set -- $r
    point $(($1 + ($3 - $1) / 10)) $((($2 + $4) / 2))
    f=$(frame); xdotool click --window "$wid" 1; settled "$f"
else
    seek Lend_tbl.slider; key space Right Right space
fi
numbers "$(says Lend_tbl.terms)" | grep -qx 24 || fail "the deposit does not say it is locked for 24 weeks"
use Lend_tbl.lend_btn
close_notices

# The week, then its card on the news page: its lines add up.
if [ "$mode" = mouse ]; then click Tab_names.next_move; else key Escape; sleep 0.2; key space; fi
sleep 1
close_notices
# The one hired last week may go now.
if [ "$mode" = mouse ]; then tab 13; else key Prior; sleep 0.2; fi
on_screen Staff_txt.fire_btn
fire | grep -q ' off$' && fail "the one hired last week still cannot be fired"
tab 0 1
n() { numbers "$(says "week_card.$1")" | tail -1; }
income=$(n income) spending=$(n spending) borrowed=$(n borrowed) deposited=$(n deposited) cash=$(n cash)
[ $((income - spending + borrowed - deposited)) = "$cash" ] ||
    fail "the week's card does not add up: $income - $spending + $borrowed - $deposited is not $cash"

# Back to the menu; the save holds the loan at the interest its dialog said.
if [ "$mode" = mouse ]; then
    click Tab_names.to_menu
else
    key Escape; seek Tab_names.to_menu Up Right; key Return
fi
use Menu.quit_btn
game_quits
look=(continue "wait 2" "print state")
saved=$(printf '%s\n' "${look[@]}" | "$game" --headless --data-dir "$dir/data" --seed 1) ||
    fail "the saved game does not load"
grep -q "<loan_percent_num value=\"$weekly\"/>" <<<"$saved" ||
    fail "the loan costs not the $weekly a week its dialog said: $(grep loan_percent_num <<<"$saved")"
grep -q "<bus_data0bus_name value=\"Default business\"/>" <<<"$saved" || fail "the company's record lost its name"
grep -q '^put buy_tbl.slider ' "$dir/rec.txt" || fail "the stopped step is not in the recording"
replayed=$({ cat "$dir/rec.txt"; printf '%s\n' "${look[@]}"; } |
    "$game" --headless --data-dir "$dir/replay" --seed 5) || fail "the replay reported errors:
$replayed"
[ "$(grep -v '^seed:' <<<"$replayed")" = "$(grep -v '^seed:' <<<"$saved")" ] || fail "the replay differs:
$(diff <(grep -v '^seed:' <<<"$saved") <(grep -v '^seed:' <<<"$replayed") | head -20)"
echo "window truth test ($mode) passed"
