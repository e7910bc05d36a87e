#!/usr/bin/env bash
# Cross-builds everything for 64-bit Windows with MinGW-w64: Qt and libxlsxwriter for Windows
# (built once into a cache, see scripts/qt_windows.sh), then the core, ejcli.exe, the window
# ejview.exe and every test. Runs the tests under wine (the window's on the offscreen platform,
# the parity test against ejcli.exe included), checks that ejcli.exe prints, archives and writes
# workbooks as the Linux build does, draws the window under wine's own windows platform, and packs
# build-windows/ejview-setup.exe and build-windows/ejview-windows.zip, then installs, runs and
# uninstalls the installer under wine.
#   bash scripts/windows.sh [CACHE_FOLDER]   (default: /var/cache/ejreader)
set -euo pipefail
cd "$(dirname "$0")/.."
cache=${1:-/var/cache/ejreader}
bash scripts/setup.sh g++-mingw-w64-x86-64-posix wine wine64 fonts-wine xvfb xauth nsis
EJ_WINDOWS_PREFIXES="$(bash scripts/qt_windows.sh "$cache");$(bash scripts/xlsxwriter_windows.sh "$cache")"
export EJ_WINDOWS_PREFIXES

# A wine prefix of the build's own. A Windows program sees QT_ variables only through wine's
# registry; on the offscreen platform Qt finds fonts only in QT_QPA_FONTDIR (a proportional font
# for the captions, the journal font's metric twin); without a console, QtTest writes its results
# to the debugger unless told to use the standard streams.
export WINEPREFIX=$PWD/build-windows/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
mkdir -p build-windows/fonts
ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
  /usr/share/fonts/truetype/liberation/LiberationMono-*.ttf build-windows/fonts/
wineboot --init
environment() { wine reg add 'HKCU\Environment' /v "$1" /d "$2" /f >/dev/null; }
environment QT_QPA_PLATFORM offscreen
environment QT_QPA_FONTDIR "$(winepath -w build-windows/fonts)"
environment QT_FORCE_STDERR_LOGGING 1
wineserver --wait

start=$(date +%s)
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)"
echo "Built for Windows in $(($(date +%s) - start)) s"
# Now and then a wine client loses its server ("recvmsg: Connection reset by peer") as the server
# shuts down between two tests; such a test is run again, up to twice.
ctest --preset windows -j"$(nproc)" --repeat until-pass:3

bash tests/windows/same_as_linux.sh
bash tests/windows/window_under_wine.sh
bash scripts/windows_package.sh
bash tests/windows/installer.sh build-windows/ejview-setup.exe
