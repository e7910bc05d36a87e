#!/usr/bin/env bash
# Regenerates the README's pictures: the window on the sample journal (VAT letter C, first receipt
# shown), each search mode before its first search, the Find mode after a search, after a text
# search with Polish letters (with the Polish captions) and after a search of every register, and
# the first printed page of the sample's periodic report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target ejview ejcli window_pictures
mkdir -p docs
QT_QPA_PLATFORM=offscreen ./build/ejview --screenshot docs/window.png samples/journal 2>/dev/null
QT_QPA_PLATFORM=offscreen ./build/tools/window_pictures build/pictures samples/journal \
  >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen ./build/tools/window_pictures build/pictures-pl samples/journal 1x1 \
  docs/Strings.pl.ini >/dev/null 2>&1
for state in items-before-search reports-before-search find-before-search find-after-search \
  find-every-register; do
  cp "build/pictures/$state.png" "docs/window-$state.png"
done
cp build/pictures-pl/find-polish-text.png docs/window-find-polish-text.png
./build/ejcli report samples/journal --now "12.12.2026 09:05" --pdf build/printout.pdf >/dev/null
pdftoppm -r 80 -f 1 -l 1 -singlefile -png build/printout.pdf docs/printout
echo docs/window.png docs/window-*.png docs/printout.png
