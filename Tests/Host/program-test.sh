#!/bin/bash
# Tests the real program, on a display of its own. Usage: program-test.sh PROGRAM CASE
set -u
program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/xdg
# The graphics driver keeps memory until the process ends, and is unloaded before the leak check could name it.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*"
    cat ./*.log 2>/dev/null
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "waited in vain until $1"
}

# refuses WORDS COMMAND...: it must fail with one line that holds the words.
refuses() {
    local said
    said=$(timeout 30 "${@:2}" 2>&1) && fail "'${*:2}' succeeded"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "'${*:2}' said: $said"
}

# A drawn frame has thousands of colours; an empty window has one or two.
shows_a_frame() {
    (($(xwd -silent -root | od -An -v -tx4 -w4 | uniq | sort -u | wc -l) > 2000))
}

open_display() {
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>display 2>xvfb.log &
    eventually "the display is up" test -s display
    export DISPLAY=:$(<display)
}

RunsAndQuits() {
    open_display
    "$program" >game.log 2>&1 &
    local game=$!
    eventually "a frame is drawn" shows_a_frame
    eval "$(xdotool search --name '^Thimble Isles$' getwindowgeometry --shell)"
    ((${HEIGHT:-0} > ${WIDTH:-0} && HEIGHT < 768)) || fail "the window is ${WIDTH:-} x ${HEIGHT:-}"

    refuses "already running" "$program" --data "$XDG_DATA_HOME/thimble-isles"

    kill -TERM "$game"
    wait "$game" || fail "SIGTERM gave status $?"
}

StartsUpInOrder() {
    open_display
    "$program" >game.log 2>&1 &
    local game=$!
    eventually "the managers are up" grep -q '^DebuggerServerProcessManager$' game.log
    kill -TERM "$game"
    wait "$game"
    local chain='复制artconfig成功!.*Art加载路径:.*/Android/Local.db.*AnalysicManager.*AudioManager.*GameManager'
    chain+='.*LangManager.*ComponentValueAdaptorManager.*UIManager.*ScreenViewManager.*DebuggerServerProcessManager'
    [[ $(<game.log) =~ $chain ]] || fail "the log is out of order"

    mkdir bin && cp -r "$program" "$(dirname "$program")/package" bin
    truncate -s 1000 bin/package/Android/Art/Config.json
    timeout 60 "bin/$(basename "$program")" >damaged.log 2>&1
    (($? == 1)) && [[ $(tail -n 1 damaged.log) == *Config.json\ is\ damaged ]] || fail "a damaged manifest went unreported"
}

RefusesToStart() {
    [[ $("$program" --help) == *--data* && $("$program" --version) == thimble-isles\ [0-9]* ]] || fail "no help or version"
    refuses '"--fast"' "$program" --fast
    refuses "needs a folder" "$program" --data
    refuses "no display" "$program"
    refuses "no display" env DISPLAY=:9999 "$program"
    touch file
    refuses "cannot use the data folder" "$program" --data file/saves
    mkdir bin && cp "$program" bin/alone
    refuses "package is missing" bin/alone
}

"$2"
