#!/usr/bin/env bash
# The Windows installer under wine, in a wine prefix of its own that is thrown away after: a
# silent install puts the programs, captions, README and licences into Program Files, a
# Start-menu entry and an uninstall entry; the installed ejview.exe draws the sample journal and
# the installed ejcli.exe prints the Linux build's bytes; a silent uninstall then leaves nothing
# of the program behind (files, Start menu, registry).
#   bash tests/windows/installer.sh SETUP_EXE   (from the top of the checkout, build/ejcli built)
set -euo pipefail
setup=$(realpath "$1")
export WINEPREFIX
WINEPREFIX=$(mktemp -d /var/tmp/ejview-install.XXXXXX)
trap 'wineserver --kill 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
# No menu entries or file associations in the machine's own desktop, as wine makes by default.
export WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
wineboot --init
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR \
  /d "$(winepath -w /usr/share/fonts/truetype/liberation)" /f >/dev/null
wineserver --wait

# The files of the prefix but the user's folder (temporary files, the programs' settings and
# logs), and the software part of the registry: what an installer may write. (The system part
# holds wine's own hardware listings, which change by themselves; there the uninstaller only asks
# for its own temporary copy to be deleted at the next start, as every such uninstaller does.)
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./users -prune -o -print | sort)
  local key
  for key in 'HKLM\Software' 'HKCU\Software'; do
    wine reg export "$key" 'C:\registry.reg' /y >/dev/null
    iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/registry.reg"
    rm "$WINEPREFIX/drive_c/registry.reg"
  done
}
fail() { echo "installer: $*"; exit 1; }

before=$(snapshot)
wine "$setup" /S
wineserver --wait
folder="$WINEPREFIX/drive_c/Program Files/Electronic journal reader"
for file in ejview.exe ejcli.exe Strings.ini Strings.pl.ini README.md Uninstall.exe \
  licenses/Qt-LGPL-3.0.txt licenses/QtCharts-GPL-3.0.txt; do
  [ -f "$folder/$file" ] || fail "$file is not installed"
done
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Electronic journal reader.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ejview' /v DisplayName |
  grep -q "Electronic journal reader" || fail "no uninstall entry"

installed='C:\Program Files\Electronic journal reader'
picture=$(mktemp --suffix=.png)
wine "$installed\\ejview.exe" --screenshot "$(winepath -w "$picture")" samples/journal
[ -s "$picture" ] || fail "the installed ejview.exe drew nothing"
rm -f "$picture"
now=(--now "12.12.2026 09:05")
for command in "range samples/journal" "search samples/journal --vat C"; do
  read -r -a args <<<"$command"
  [ "$(./build/ejcli --encoding cp1250 "${now[@]}" "${args[@]}" | sha1sum)" = \
    "$(wine "$installed\\ejcli.exe" --encoding cp1250 "${now[@]}" "${args[@]}" | sha1sum)" ] ||
    fail "the installed ejcli.exe differs from the Linux build for: ejcli $command"
done
echo "installer: installed silently; ejview.exe draws the sample, ejcli.exe prints the Linux bytes"

wine "$installed\\Uninstall.exe" /S
wineserver --wait  # the uninstaller runs from a copy of itself in the temporary folder
after=$(snapshot)
if [ "$before" != "$after" ]; then
  diff <(echo "$before") <(echo "$after") | head -20
  fail "the uninstaller left the lines above behind"
fi
echo "installer: uninstalled silently, nothing left behind"
