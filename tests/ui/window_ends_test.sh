#!/usr/bin/env bash
# The window's quieter places, reached as a player reaches them, each found
# in the probe file: the menu without a saved game (Continue out of reach,
# no More games without a page to open), the tutorial by mouse and by keys,
# the news page without Analytics, the politics relations page, the end of
# a life and the hall of fame.
#
# Usage: window_ends_test.sh GAME_BINARY. Starts and stops its own Xvfb on
# a free display. Exit 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
game=${1:?usage: window_ends_test.sh GAME_BINARY}
. "$(dirname "$0")/window_lib.sh"

# The first start: no saved game yet.
open_window
click lang_tbl.lang_EN
click local_save_warn.close_btn
on_screen Menu.new_game_btn
grep -q "^Menu.more_games_btn " "$dir/probe" && fail "More games is offered with no page to open"
# Continue is out of reach: a click opens nothing and loads nothing.
click Menu.continue_btn
sleep 0.3
grep -q "^no_saves\." "$dir/probe" && fail "Continue answered with a notice instead of being out of reach"
on_screen Menu.new_game_btn

# The tutorial: a page by the mouse, the next by the keys, back by Escape.
click Menu.tutorial_btn
on_screen Tutorial_manage.next_btn
on_screen Tutorial_manage.page_no
on_screen Tutorial_manage.help_msg_1
click Tutorial_manage.next_btn
on_screen Tutorial_manage.help_msg_2
key space
on_screen Tutorial_manage.help_msg_3
key Escape
on_screen Menu.new_game_btn
click Menu.quit_btn
game_quits

# A life on its last week, saved by the console.
printf '%s\n' 'new 0 0 "Ann Lee"' next "set age 65" menu |
    "$game" --headless --data-dir "$dir/data" --seed 3 >/dev/null || fail "the console could not set up the game"
open_window
click Menu.continue_btn
on_screen Tab_names.next_move
# No Analytics yet: the news page says where the sector news went.
on_screen News_show.sectors_note
# Politics: the relations page and back.
click "Tab_names.label\[12\]"
click Politics_table.change_rel_btn
on_screen Politics_table.join1_btn
on_screen Politics_table.party2_rel
click Politics_table.back_btn
on_screen Politics_table.change_rel_btn
# The week that ends the life: the end panel, its figures and buttons.
key space
on_screen win_msg.message
on_screen win_msg.life_score
on_screen win_msg.end_btn
# The end panel waits for an answer: Escape leaves it.
key Escape
on_screen win_msg.end_btn
click win_msg.end_btn
# The hall of fame holds the life just ended; Escape closes it.
click Menu.fame_btn
on_screen "Fame_tbl.name\[0\]"
on_screen "Fame_tbl.score\[0\]"
on_screen Fame_tbl.age_head
on_screen Fame_tbl.close_btn
key Escape
gone Fame_tbl.close_btn
# With its save gone, Continue is out of reach again.
click Menu.continue_btn
sleep 0.3
grep -q "^no_saves\." "$dir/probe" && fail "Continue is offered after the life ended"
click Menu.quit_btn
game_quits
echo "ok"
