#!/usr/bin/env bash
# Regenerates the README's picture of the window: the sample journal, VAT letter C, first receipt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target ejview
mkdir -p docs
QT_QPA_PLATFORM=offscreen ./build/ejview --screenshot docs/window.png samples/journal 2>/dev/null
echo "docs/window.png"
