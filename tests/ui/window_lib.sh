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

# Controls by the names the probe file gives them:
#   where NAME           its rectangle "x0 y0 x1 y1" once it is on screen
#                        (status 1 after $tries looks, 400 by default)
#   on_screen NAME [N]   fails the test unless it shows (within N looks)
#   gone NAME            fails the test unless it leaves the screen
#   click NAME           the pointer over its middle, then a click
#   key KEY...           keys pressed in turn, each with its picture
#   focused NAME         whether the keyboard's or the pad's cursor is on it
#   seek NAME [KEY...]   arrow keys toward it until the cursor is on it
where() {
    local line
    for _ in $(seq "${tries:-400}"); do
        line=$(grep -m1 "^$1 " "$dir/probe" 2>/dev/null) && { echo "${line#* }"; return 0; }
        sleep 0.05
    done
    return 1
}
on_screen() { tries=${2:-${tries:-400}} where "$1" >/dev/null || fail "$1 is not on screen"; }
gone() {
    for _ in $(seq 400); do
        grep -q "^$1 " "$dir/probe" 2>/dev/null || return 0
        sleep 0.05
    done
    fail "$1 is still on screen"
}
# The pointer first, so that the window has seen it over the control when
# the button goes down, then the click and the picture it makes.
click() {
    local r f
    r=$(where "$1") || fail "$1 is not on screen"
    set -- $r
    f=$(frame)
    xdotool mousemove --window "$wid" $((($1 + $3) / 2)) $((($2 + $4) / 2))
    settled "$f"
    f=$(frame)
    xdotool click --window "$wid" 1
    settled "$f"
}
key() {
    local f k
    for k in "$@"; do
        f=$(frame)
        xdotool key --window "$wid" "$k"
        settled "$f"
    done
}
focused() { grep -q "^focus $1\$" "$dir/probe" 2>/dev/null; }
# The arrow key from the cursor's control toward NAME, by where they stand.
toward() {
    awk -v want="$1" '
        $1 == "focus" { at = $2; next }
        $1 == "text" || $1 == "cut" || $1 == "tooltip" || $1 == "toast" { next }
        { x0[$1] = $2; y0[$1] = $3; x1[$1] = $4; y1[$1] = $5 }
        END {
            if (at == "" || !(at in x0)) exit
            ty = (y0[want] + y1[want]) / 2; tx = (x0[want] + x1[want]) / 2
            if (ty < y0[at]) print "Up"
            else if (ty > y1[at]) print "Down"
            else if (tx < x0[at]) print "Left"
            else print "Right"
        }' "$dir/probe"
}
seek() {
    local name=$1 plain move i=0
    plain=$(sed 's/\\//g' <<<"$name")
    shift
    [ $# -gt 0 ] || set -- Down
    on_screen "$name"
    for _ in $(seq 40); do
        focused "$name" && return 0
        move=$(toward "$plain")
        if [ -z "$move" ]; then
            move=${@:$((i % $# + 1)):1}
            i=$((i + 1))
        fi
        key "$move"
    done
    focused "$name" || fail "the cursor did not reach $name"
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
