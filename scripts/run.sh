#!/usr/bin/env bash
# Sets up and builds, then shows the periodic report of the bundled sample journal's first month
# (the first register's last card). Arguments replace the default command line of ejcli.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target ejcli
if [ $# -eq 0 ]; then
  set -- report samples/journal --by month
fi
./build/ejcli "$@"
