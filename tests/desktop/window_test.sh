#!/usr/bin/env bash
# Drives the real window with real clicks. Run it under xvfb-run, with the game and the driver as arguments.
set -euo pipefail
game=$1
drive=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $1" >&2
  exit 1
}

# refuses WORDS COMMAND...: the command must end with one line that has the words in it.
refuses() {
  if "${@:2}" 2>"$scratch/error"; then fail "did not refuse: ${*:2}"; fi
  [ "$(wc -l <"$scratch/error")" -eq 1 ] && grep -q "$1" "$scratch/error" || fail "${*:2}: $(cat "$scratch/error")"
}

echo '{"banner": 1}' >"$scratch/bad.json"
cp "$game" "$scratch/alone"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$game"
refuses "frobnicate" "$game" --frobnicate
refuses "no setting" "$game" --settings "$scratch/bad.json"
refuses "nothing.json" "$game" --settings "$scratch/nothing.json"
refuses "shell.pack" "$scratch/alone" --data-dir "$scratch"
"$game" --version | grep -q '^Tofflebrook [0-9]' || fail "no version"

# A stand-in for the browser writes down what it is asked to open, and the sound goes to a file.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho "$1" >>%s/opened\n' "$scratch" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
echo '{"storePage": "https://store.example/", "makerPage": "https://maker.example/"}' >"$scratch/links.json"
PATH="$scratch/bin:$PATH" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/sound" \
  "$game" --data-dir "$scratch" --settings "$scratch/links.json" &
pid=$!

# click NAME COMMAND...: clicks where the driver finds the target after the commands, on the stretched screen.
read -r width height < <(xdotool getdisplaygeometry)
click() {
  local point
  point=$(printf '%s\n' 'wait 5000' "${@:2}" targets | "$drive" | grep -oP "\"$1\",\"frame\":\d+,\K\"x\":[^,]+,\"y\":[^,]+")
  # shellcheck disable=SC2046
  xdotool mousemove $(awk -F '[:,]' "{ print int(\$2 * $width / 1147), int(\$4 * $height / 659) }" <<<"$point") click 1
}

# eventually WHAT COMMAND...
eventually() {
  for _ in $(seq 120); do
    "${@:2}" && return
    sleep 0.5
  done
  fail "$1"
}

music_plays() { [ -e "$scratch/sound" ] && [ "$(tr -d '\0' <"$scratch/sound" | wc -c)" -gt 10000 ]; }
opened() { [ "$(cat "$scratch/opened" 2>/dev/null | xargs)" = "$*" ]; }
has_quit() { ! kill -0 $pid 2>/dev/null; }

eventually "no music on the play page" music_plays
click Rate_mc
eventually "the rate button did not open the store page once" opened https://store.example/
click play_btn
click more_btn 'tap play_btn'
eventually "the level page did not answer" opened https://store.example/ https://maker.example/
xdotool key Escape
click gamesClose_mc.yes_btn back
eventually "the exit dialog did not quit" has_quit
wait $pid
