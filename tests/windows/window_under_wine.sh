#!/usr/bin/env bash
# ejview.exe under wine, as a Windows user sees it: on wine's own windows platform under a virtual
# display, with the Polish captions. Times the start on the sample journal up to its first search
# shown (the goal is 3 s) into build-windows/window-under-wine.png, then draws every state of the
# window into build-windows/pictures-under-wine/ (the README's pictures are two of them). Run by
# scripts/windows.sh, from the top of the checkout, with build-windows/ built.
set -euo pipefail
pictures=build-windows/pictures-under-wine
rm -rf "$pictures"
mkdir -p "$pictures"
# wine's GDI draws no text in Qt's line edits (date pickers and fields look empty); Qt's own
# FreeType font engine draws them. A real Windows needs neither.
platform=(-platform windows:fontengine=freetype)
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1400x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; wineserver --kill 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
wineserver --persistent=60  # started once, as Windows is, so the timing is the program's own

screenshot=$(winepath -w build-windows/window-under-wine.png)
wine build-windows/ejview.exe "${platform[@]}" --screenshot "$screenshot" samples/journal  # warm-up
start=$(date +%s%N)
wine build-windows/ejview.exe "${platform[@]}" --screenshot "$screenshot" samples/journal
elapsed=$((($(date +%s%N) - start) / 1000000))
echo "ejview.exe under wine: the sample journal opened and its first search shown in $elapsed ms" \
  "(goal: within 3000 ms)"

timeout 600 wine build-windows/ejview.exe "${platform[@]}" --pictures "$(winepath -w "$pictures")" \
  --captions docs/Strings.pl.ini samples/journal
count=$(find "$pictures" -name '*.png' | wc -l)
[ "$count" = 20 ] || { echo "ejview.exe drew $count states under wine, not 20"; exit 1; }
echo "ejview.exe under wine drew $count states of the window into $pictures"
