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

# The window of the message box that a failure shows.
message_box() {
    xwininfo -root -tree | awk '/"Thimble Isles stopped"/ { print $1; exit }'
}

shows_a_message_box() { [[ -n $(message_box) ]]; }

shows_no_message_box() { [[ -z $(message_box) ]]; }

# fails_on_screen COMMAND...: runs what must fail. With a display, it must say so in a message box, which is closed.
fails_on_screen() {
    [[ -v DISPLAY ]] || {
        timeout 30 "$@"
        return
    }
    timeout 60 "$@" &
    local failing=$!
    eventually "the message box shows" shows_a_message_box
    xdotool key --window "$(message_box)" Return 2>/dev/null
    wait "$failing"
}

# refuses WORDS COMMAND...: it must fail with one line that holds the words.
refuses() {
    local said
    said=$(fails_on_screen "${@:2}" 2>&1) && fail "'${*:2}' succeeded"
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
    LD_DEBUG=files LD_DEBUG_OUTPUT=libraries "$program" >game.log 2>&1 &
    local game=$!
    eventually "a frame is drawn" shows_a_frame
    # The game loads the OpenGL driver itself while the video starts. Under AddressSanitizer its runtime loads all.
    local loader
    loader=$(awk '/file=libGL\.so\.1 .*dynamically loaded by/ { print $(NF - 1); exit }' "libraries.$game")
    [[ $loader == */thimble-isles || $loader == */libasan.so* ]] || fail "the OpenGL driver was loaded by '$loader'"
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
    fails_on_screen "bin/$(basename "$program")" >damaged.log 2>&1
    (($? == 1)) && [[ $(tail -n 1 damaged.log) == *Config.json\ is\ damaged ]] || fail "a damaged manifest went unreported"

    # The player who asks it to quit while the message box waits is not kept waiting.
    timeout --foreground 60 "bin/$(basename "$program")" >damaged.log 2>&1 &
    local failing=$!
    eventually "the message box shows" shows_a_message_box
    kill -TERM "$failing"
    wait "$failing"
    local status=$?
    ((status == 1)) || fail "SIGTERM at the message box gave status $status"
    eventually "the message box closes" shows_no_message_box

    truncate -s -1 "bin/package/$(awk '$1 == "DataAsset" { print $2 }' bin/package/Resources.index)"
    fails_on_screen "bin/$(basename "$program")" >damaged.log 2>&1
    (($? == 1)) && [[ $(tail -n 1 damaged.log) == *bundle*damaged ]] || fail "a truncated bundle went unreported"
}

# Sets `row` to the mean screen row of the first island's lawn, and `depth` to their spread, in tenths of a row.
measure_lawn() {
    read -r row depth < <(xwd -silent -root | od -An -v -tx1 -w$((1366 * 4)) | awk '
        { green = gsub(/7c d9 a5/, ""); count += green; sum += green * NR; squares += green * NR * NR }
        END { if (count) printf "%d %d\n", sum / count, 10 * sqrt(squares / count - (sum / count) ^ 2); else print 0, 0 }')
}

lawn_rests() {
    local before=${row:-0}
    measure_lawn
    ((row > 0 && (row - before) ** 2 <= 1))
}

FollowsTheMouse() {
    open_display
    mkdir saves
    echo '{"version": 4, "Sguide": 10, "LadyBird": true, "OfflineTime": {"maxtime": 120}}' >saves/Game-data.json
    "$program" --data saves >game.log 2>&1 &
    eventually "the HUD is up" grep -qs AttributionEvent saves/Native.log
    eventually "the camera rests" lawn_rests
    local window start=$row
    window=$(xdotool search --name '^Thimble Isles$')

    # The stroke slows down at its end, so that next to no glide follows.
    local stroke=()
    for pixels in 6 6 6 6 6 6 6 6 6 6 6 4 4 2 2 1 1; do stroke+=(mousemove_relative 0 "$pixels" sleep 0.03); done
    xdotool mousemove --window "$window" 200 180 sleep 0.2 mousedown 1 sleep 0.2 "${stroke[@]}" sleep 0.2 mouseup 1
    eventually "the camera rests" lawn_rests
    ((row - start >= 70 && row - start <= 130)) || fail "a drag of 80 pixels moved the lawn from row $start to $row"

    local far=$depth
    xdotool click --repeat 3 --delay 500 4 sleep 1
    eventually "the camera rests" lawn_rests
    ((depth > far * 11 / 10)) || fail "three notches of the wheel took the lawn's depth from $far to $depth"
}

RunsFromItsPrefix() {
    cmake --install "$(dirname "$program")" --prefix "$work/prefix" >install.log || fail "it does not install"
    grep -q "OPEN FONT LICENSE" -ri prefix/share/doc/thimble-isles/licences || fail "the fonts' licence is missing"
    mv prefix moved
    open_display
    moved/bin/thimble-isles >game.log 2>&1 &
    eventually "a frame is drawn" shows_a_frame
    eventually "it reads its own package" grep -q "$work/moved/share/thimble-isles/package/Android/Local.db" game.log
}

RefusesToStart() {
    [[ $("$program" --help) == *--data* && $("$program" --version) == thimble-isles\ [0-9]* ]] || fail "no help or version"
    refuses '"--fast"' "$program" --fast
    refuses "needs a folder" "$program" --data
    refuses "no display" "$program"
    refuses "no display" env DISPLAY=:9999 "$program"
    touch file
    refuses "cannot use the data folder" "$program" --data file/saves
    open_display
    refuses "cannot use the data folder" "$program" --data file/saves
    mkdir bin && cp "$program" bin/alone
    refuses "package is missing" bin/alone
}

"$2"
