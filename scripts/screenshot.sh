#!/usr/bin/env bash
# Regenerates the README's pictures: the window on the sample journal (VAT letter C, first receipt
# shown), each search mode before its first search, the Find mode after a search, after a text
# search with Polish letters (with the Polish captions) and after a search of every register, each
# statistics view (the weekdays with the Polish captions too), a
# check of every register on a copy of the sample with two defects put in (a sale line changed
# without its total, a VAT amount changed), and the first printed page of the sample's periodic
# report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target ejview ejcli
mkdir -p docs
QT_QPA_PLATFORM=offscreen ./build/ejview --screenshot docs/window.png samples/journal 2>/dev/null
QT_QPA_PLATFORM=offscreen ./build/ejview --pictures build/pictures samples/journal >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen ./build/ejview --pictures build/pictures-pl --size 1x1 \
  --captions docs/Strings.pl.ini samples/journal >/dev/null 2>&1
for state in items-before-search reports-before-search find-before-search find-after-search \
  find-every-register stats-before-search stats-day stats-month stats-weekday stats-hour \
  stats-item stats-cashier verify-archive; do
  cp "build/pictures/$state.png" "docs/window-$state.png"
done
cp build/pictures-pl/find-polish-text.png docs/window-find-polish-text.png
cp build/pictures-pl/stats-weekday.png docs/window-stats-weekday-polish.png
rm -rf build/checked-journal
cp -r samples/journal build/checked-journal
sed -i '0,/ 18.99 B/s// 19.99 B/' build/checked-journal/ABC12345678.002/2014/03/29/0025.day
sed -i 's/KWOTA PTU A                          60.24/KWOTA PTU A                          61.24/' \
  build/checked-journal/ABC12345678.001/2014/03/01/0001.day
QT_QPA_PLATFORM=offscreen ./build/ejview --pictures build/pictures-checked build/checked-journal \
  >/dev/null 2>&1
cp build/pictures-checked/check-every-register.png docs/window-check-every-register.png
./build/ejcli report samples/journal --now "12.12.2026 09:05" --pdf build/printout.pdf >/dev/null
pdftoppm -r 80 -f 1 -l 1 -singlefile -png build/printout.pdf docs/printout
echo docs/window.png docs/window-*.png docs/printout.png
