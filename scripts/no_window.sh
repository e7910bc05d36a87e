#!/usr/bin/env bash
# Builds and tests the core and ejcli without the window (EJ_BUILD_APP=OFF), as on a machine
# without Qt: nothing else may need the window library.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset no-window
cmake --build --preset no-window -j"$(nproc)"
ctest --preset no-window -j"$(nproc)"
