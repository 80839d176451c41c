# Sourced by the scripts and tests that need a real window without a screen.
#
#   start_xvfb WxH LOG   starts a virtual X server on a display nobody holds,
#                        sets xvfb_pid and exports DISPLAY; status 1 if none
#                        could be started.
#
# The server picks its own display number (-displayfd): its lock files make
# that choice safe against other servers starting at the same moment, which
# a scan for a free number followed by a start is not.
start_xvfb() {
    local size=$1 log=${2:-/dev/null} numfile
    numfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numfile" >"$log" 2>&1 &
    xvfb_pid=$!
    local n=""
    for _ in $(seq 200); do
        n=$(tr -dc 0-9 <"$numfile")
        [ -n "$n" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$numfile"
    if [ -z "$n" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
        return 1
    fi
    export DISPLAY=":$n"
}
