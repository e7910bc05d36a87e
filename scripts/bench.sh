#!/usr/bin/env bash
# Builds the benchmarks and prints every figure of the large card in one run: the I/O floor,
# indexing on one and all cores with peak memory, indexing at a quarter, a half and the whole
# card, every item search, the periodic reports, the check of the card, statistics, the export
# and an Excel workbook, finding documents on the
# card and over a folder of ten such cards, and the window's found list, listing and table of
# found documents; last the cold figures (the page cache dropped before each run, which needs
# root): indexing the card and the four commands over the ten cards beside reading them. Each
# figure with a goal prints it beside. The card
# is generated into bench-data/ on the first run (about a minute), the ten cards (3 GB) on the
# first run of find_bench (a few minutes). Run on a quiet machine: every figure is the best of a
# few runs, side by side, so that the ratios hold.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" \
  --target index_bench search_bench find_bench audit_bench tables_bench report_bench \
  window_bench cold_bench ejcli
for bench in index_bench search_bench find_bench audit_bench tables_bench report_bench; do
  echo "== ${bench}"
  ./build/bench/${bench} bench-data
done
echo "== window_bench"
QT_QPA_PLATFORM=offscreen ./build/bench/window_bench bench-data
echo "== cold_bench"
./build/bench/cold_bench bench-data ./build/ejcli
