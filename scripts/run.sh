#!/usr/bin/env bash
# Sets up and builds, then opens the window on the bundled sample journal (or on the report
# folder given). Without a display it renders the window offscreen after a sample search to a PNG
# and prints the same search through ejcli.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target ejview ejcli
folder=${1:-samples/journal}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/ejview "$folder"
fi
shot=build/ejview-sample.png
echo "There is no display here, so the window is drawn offscreen instead."
QT_QPA_PLATFORM=offscreen ./build/ejview --screenshot "$shot" "$folder" 2>/dev/null
echo "The window after a search for VAT letter C, first receipt shown: $(pwd)/$shot"
echo
echo "The same search through ejcli: $(./build/ejcli search "$folder" --vat C | wc -l) receipts;"
echo "the first one:"
./build/ejcli search "$folder" --vat C --show 1
