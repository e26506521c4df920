#!/usr/bin/env bash
# Plays the opening of the real program in a real window, with a real mouse and keyboard.
# Usage: xvfb-run WindowTest.sh PROGRAM
set -euo pipefail

work=$(mktemp -d)
# D-Bus and the graphics driver leak, and the driver is unloaded before a suppression could name it.
ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME=$work SDL_AUDIODRIVER=none "$1" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

# eventually DESCRIPTION COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        if ((SECONDS > deadline)) || ! kill -0 "$game"; then
            echo "never happened: $1" >&2
            exit 1
        fi
        sleep 0.2
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Deepcall$'); }
capture() { xwd -silent -id "$window" | convert xwd:- "$work/$1.png"; }
# holds EXPRESSION: an ImageMagick expression over the present picture.
holds() { capture now && [[ $(convert "$work/now.png" -format "%[fx:$1]" info:) == 1 ]]; }
click_shows_home() { xdotool mousemove --window "$window" 200 300 click 1 && holds 'mean.g > 0.35'; }
has_scrolled() {
    capture now
    [[ $(convert "$work/home.png" "$work/now.png" -compose difference -composite -threshold 10% -format '%[fx:mean > 0.15]' info:) == 1 ]]
}

eventually "a window opens" find_window
eventually "the opening lines show on black" holds 'maxima > 0.8 && mean < 0.2'
eventually "clicks lead to the green of the home map" click_shows_home
eventually "the new game is saved" test -f "$work/Deepcall/data.dat"

capture home
xdotool windowfocus "$window" keydown Left
eventually "an arrow key moves the view" has_scrolled
xdotool keyup Left

kill -TERM "$game"
wait "$game"
