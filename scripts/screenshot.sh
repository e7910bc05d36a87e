#!/usr/bin/env bash
# Regenerates the README's pictures: the window on the sample journal (VAT letter C, first receipt
# shown), and the first printed page of the sample's periodic report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target ejview ejcli
mkdir -p docs
QT_QPA_PLATFORM=offscreen ./build/ejview --screenshot docs/window.png samples/journal 2>/dev/null
./build/ejcli report samples/journal --now "12.12.2026 09:05" --pdf build/printout.pdf >/dev/null
pdftoppm -r 80 -f 1 -l 1 -singlefile -png build/printout.pdf docs/printout
echo "docs/window.png docs/printout.png"
