# Sourced by the window tests (after they set `game`): a virtual X server
# of the test's own, the game's window on it, and the probe file the window
# writes. Gives:
#   $dir                 a scratch folder, removed with the server and the
#                        game when the test ends
#   fail MESSAGE         prints what is on screen and the game's output (and
#                        whatever fail_more adds), exits 1; fail_tag names it
#   open_window ARGS...  starts the game with the probe, seed 5 and $dir/data,
#                        and waits for its window: sets game_pid and wid
#   frame, settled F     the picture on screen, and a wait for a new one
# Exits 77 (skipped) without Xvfb or xdotool.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "Xvfb and xdotool are needed (scripts/deps.sh installs them)"
    exit 77
}

dir=$(mktemp -d)
xvfb_pid="" game_pid="" wid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
fail_tag=""
fail_more() { :; }
fail() {
    echo "FAIL${fail_tag:+ ($fail_tag)}: $*"
    [ -f "$dir/probe" ] && { echo "--- on screen:"; cat "$dir/probe"; }
    [ -f "$dir/game.log" ] && { echo "--- game:"; cat "$dir/game.log"; }
    fail_more
    exit 1
}

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
start_xvfb 1280x768 "$dir/xvfb.log" || fail "no X display could be started"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# The X libraries keep allocations until exit; the game's own memory is
# checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The game runs under a small shell of its own that writes its exit status
# to a file: the test shell forks hundreds of commands while it plays, and a
# busy machine may hand the game's number to one of them after it ended,
# which makes the shell forget the status it kept for `wait`.
open_window() {
    local attempt
    for attempt in 1 2; do
        rm -f "$dir/game.pid" "$dir/game.status"
        (
            WF_UI_PROBE="$dir/probe" "$game" --data-dir "$dir/data" --seed 5 "$@" >"$dir/game.log" 2>&1 &
            echo $! >"$dir/game.pid"
            wait $!
            echo $? >"$dir/game.status"
        ) &
        for _ in $(seq 200); do [ -s "$dir/game.pid" ] && break; sleep 0.01; done
        game_pid=$(cat "$dir/game.pid" 2>/dev/null)
        [ -n "$game_pid" ] || fail "the game did not start"
        for _ in $(seq 200); do
            wid=$(xdotool search --name "Weekly Fortune" 2>/dev/null | head -1)
            [ -n "$wid" ] && return 0
            [ -s "$dir/game.status" ] && break
            sleep 0.05
        done
        # A virtual server that a machine loaded with other tests' servers
        # let down is started again, once; a game that fails to open its
        # window twice fails the test.
        [ "$attempt" = 1 ] && [ -s "$dir/game.status" ] &&
            grep -q "no display to open a window on" "$dir/game.log" || break
        echo "note: the game found no display ($(cat "$dir/game.log")); a new virtual server" >&2
        kill "$xvfb_pid" 2>/dev/null
        start_xvfb 1280x768 "$dir/xvfb.log" || fail "no X display could be started"
    done
    fail "the window did not open"
}

# The number of the picture on screen, from the probe file.
frame() { sed -n '1s/^frame //p' "$dir/probe" 2>/dev/null; }
# Waits until the window has shown a new picture since frame $1 (at most a
# second: a move that changes nothing shows none).
settled() {
    for _ in $(seq 40); do
        [ "$(frame)" != "$1" ] && { sleep 0.05; return 0; }
        sleep 0.025
    done
}
# After the player quit: the game must end, and end well.
game_quits() {
    for _ in $(seq 400); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$game_pid" 2>/dev/null && fail "Quit did not end the game"
    for _ in $(seq 200); do [ -s "$dir/game.status" ] && break; sleep 0.01; done
    local status
    status=$(cat "$dir/game.status" 2>/dev/null)
    [ "$status" = 0 ] || fail "the game ended with status ${status:-unknown}"
    game_pid=""
}
