#!/usr/bin/env bash
# Cross-builds the core, its tests and ejcli.exe for 64-bit Windows with MinGW-w64, runs the
# core and CLI tests under wine, checks that ejcli.exe prints the same bytes as the Linux build
# for the sample journal, and packs build-windows/ejcli-windows.zip (ejcli.exe, the README and
# the example caption files).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh g++-mingw-w64-x86-64-posix wine wine64
export WINEDEBUG=-all
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)" --target ejcli core_tests cli_tests cli_e2e_tests \
  generator_tests
# Now and then a wine client loses its server ("recvmsg: Connection reset by peer") as the server
# shuts down between two tests; such a test is run again, up to twice.
ctest --preset windows -j"$(nproc)" --repeat until-pass:3

# The same bytes as the Linux build, in the journal's own encoding.
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target ejcli >/dev/null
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
)
for command in "${commands[@]}"; do
  read -r -a args <<<"$command"
  linux=$(./build/ejcli --encoding cp1250 "${now[@]}" "${args[@]}" | sha1sum)
  windows=$(wine ./build-windows/ejcli.exe --encoding cp1250 "${now[@]}" "${args[@]}" | sha1sum)
  if [ "$linux" != "$windows" ]; then
    echo "ejcli.exe differs from the Linux build for: ejcli $command"
    exit 1
  fi
done
echo "ejcli.exe prints the Linux build's bytes for ${#commands[@]} commands on the sample journal"

# Archiving: the same lines, the same archive with the same sums, the same verification (one day
# file of the archive changed by hand).
archives=$(mktemp -d)
trap 'rm -rf "$archives"' EXIT
ejcli_on() {  # ejcli_on linux|windows ARGS...: the Linux build or ejcli.exe under wine
  if [ "$1" = linux ]; then ./build/ejcli "${@:2}"; else wine ./build-windows/ejcli.exe "${@:2}"; fi
}
for system in linux windows; do
  ejcli_on $system --encoding cp1250 archive samples/journal "$archives/$system" \
    >"$archives/$system.txt"
  printf X >>"$archives/$system/ABC12345678.002/2014/04/01/0027.day"
  status=0
  ejcli_on $system --encoding cp1250 verify "$archives/$system" >>"$archives/$system.txt" ||
    status=$?
  [ "$status" = 3 ] || { echo "ejcli verify of the $system archive ends $status, not 3"; exit 1; }
done
if ! cmp -s "$archives/linux.txt" "$archives/windows.txt" ||
  ! diff -r "$archives/linux" "$archives/windows" >/dev/null; then
  echo "ejcli.exe archive or verify differs from the Linux build"
  exit 1
fi
echo "ejcli.exe archives and verifies as the Linux build does"

release=build-windows/ejcli-windows
rm -rf "$release" "$release.zip"
mkdir -p "$release"
cp build-windows/ejcli.exe README.md docs/Strings.ini docs/Strings.pl.ini "$release/"
(cd build-windows && cmake -E tar cf ejcli-windows.zip --format=zip ejcli-windows)
echo "$(stat -c %s build-windows/ejcli.exe) bytes: build-windows/ejcli.exe; build-windows/ejcli-windows.zip"
