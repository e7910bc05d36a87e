#!/usr/bin/env bash
# ejcli.exe under wine beside the Linux build on the sample journal: the same bytes for each
# command, in the journal's own encoding; the same archive with the same sums and the same
# verification; the same cells in its Excel workbooks. Run by scripts/windows.sh, from the top of
# the checkout, with build-windows/ built.
set -euo pipefail
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target ejcli >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ejcli_on() {  # ejcli_on linux|windows ARGS...: the Linux build or ejcli.exe under wine
  if [ "$1" = linux ]; then ./build/ejcli "${@:2}"; else wine ./build-windows/ejcli.exe "${@:2}"; fi
}

now=(--now "12.12.2026 09:05")
commands=(
  "cards samples/journal"
  "history samples/journal --ecr BDE20140001 --card 001"
  "range samples/journal"
  "search samples/journal --vat C"
  "search samples/journal --by name --name CHLEB --contains --listing --numbers"
  "search samples/journal --by reports --show 3"
  "report samples/journal --by month"
  "report samples/journal --short"
  "stats samples/journal --by item --ecr all"
)
for command in "${commands[@]}"; do
  read -r -a args <<<"$command"
  linux=$(ejcli_on linux --encoding cp1250 "${now[@]}" "${args[@]}" | sha1sum)
  windows=$(ejcli_on windows --encoding cp1250 "${now[@]}" "${args[@]}" | sha1sum)
  if [ "$linux" != "$windows" ]; then
    echo "ejcli.exe differs from the Linux build for: ejcli $command"
    exit 1
  fi
done
echo "ejcli.exe prints the Linux build's bytes for ${#commands[@]} commands on the sample journal"

# Archiving: the same lines, the same archive with the same sums, the same verification (one day
# file of the archive changed by hand).
for system in linux windows; do
  ejcli_on $system --encoding cp1250 archive samples/journal "$work/$system" >"$work/$system.txt"
  printf X >>"$work/$system/ABC12345678.002/2014/04/01/0027.day"
  status=0
  ejcli_on $system --encoding cp1250 verify "$work/$system" >>"$work/$system.txt" || status=$?
  [ "$status" = 3 ] || { echo "ejcli verify of the $system archive ends $status, not 3"; exit 1; }
done
if ! cmp -s "$work/linux.txt" "$work/windows.txt" ||
  ! diff -r "$work/linux" "$work/windows" >/dev/null; then
  echo "ejcli.exe archive or verify differs from the Linux build"
  exit 1
fi
echo "ejcli.exe archives and verifies as the Linux build does"

# Workbooks: the same parts, but the one that holds the file's creation time.
for system in linux windows; do
  ejcli_on $system stats samples/journal --by month --ecr all --xlsx "$work/$system.xlsx" >/dev/null
done
python3 - "$work/linux.xlsx" "$work/windows.xlsx" <<'EOF'
import sys
import zipfile

linux, windows = (zipfile.ZipFile(name) for name in sys.argv[1:])
if linux.namelist() != windows.namelist():
    sys.exit("ejcli.exe writes the parts %s, the Linux build %s" % (windows.namelist(),
                                                                   linux.namelist()))
for part in linux.namelist():
    if part != "docProps/core.xml" and linux.read(part) != windows.read(part):
        sys.exit("ejcli.exe writes %s unlike the Linux build" % part)
print("ejcli.exe writes the Linux build's workbooks")
EOF
