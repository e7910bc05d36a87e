#!/usr/bin/env bash
# Packs the Windows build: build-windows/ejview-setup.exe (an installer made with NSIS) and
# build-windows/ejview-windows.zip (the same files, for those who do not install): ejview.exe,
# ejcli.exe, the caption files, the README and the licence texts of what the programs hold (Qt's
# LGPL, Qt Charts' GPL, libxlsxwriter, zlib, the MinGW-w64 runtime and GCC's runtime library).
#   bash scripts/windows_package.sh [BUILD_FOLDER]   (default: build-windows, built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
stage=$build/ejview-windows
rm -rf "$stage" "$stage.zip" "$build/ejview-setup.exe"
mkdir -p "$stage/licenses"
cp "$build/ejview.exe" "$build/ejcli.exe" README.md docs/Strings.ini docs/Strings.pl.ini "$stage/"
# Without the symbol tables, which only a debugger reads.
x86_64-w64-mingw32-strip "$stage/ejview.exe" "$stage/ejcli.exe"

licenses=$stage/licenses
cp /usr/share/common-licenses/LGPL-3 "$licenses/Qt-LGPL-3.0.txt"
cp /usr/share/common-licenses/GPL-3 "$licenses/GPL-3.0.txt"
cp /usr/share/doc/libqt6core6/copyright "$licenses/Qt-copyright.txt"
tar -xJOf third_party/qt-mingw/qtcharts-everywhere-src-6.4.2.tar.xz \
  qtcharts-everywhere-src-6.4.2/LICENSES/GPL-3.0-only.txt >"$licenses/QtCharts-GPL-3.0.txt"
cp /usr/share/doc/libxlsxwriter-dev/copyright "$licenses/libxlsxwriter-copyright.txt"
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$licenses/zlib-copyright.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licenses/MinGW-w64-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licenses/GCC-runtime-copyright.txt"
cat >"$licenses/README.txt" <<'EOF'
ejview.exe and ejcli.exe are linked statically with the libraries whose licence texts are here:
Qt 6.4.2 (Qt Base: LGPL-3.0, see Qt-LGPL-3.0.txt, GPL-3.0.txt and Qt-copyright.txt), Qt Charts
6.4.2 (GPL-3.0, see QtCharts-GPL-3.0.txt), libxlsxwriter and the parts it includes, zlib, and the
runtime of the MinGW-w64 compiler (the MinGW-w64 runtime and GCC's runtime library). Because Qt
Charts is under the GPL-3.0, these programs as built here are conveyed under the GPL-3.0, and their
source is the source of this project.
EOF

version=$(sed -n 's/^project(ejreader VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -DSTAGE="$(realpath "$stage")" -DVERSION="$version" -DSIZE_KB="$size_kb" \
  -DOUTFILE="$(realpath "$build")/ejview-setup.exe" src/app/platform/windows/ejview.nsi
(cd "$build" && cmake -E tar cf ejview-windows.zip --format=zip ejview-windows)
echo "$(stat -c %s "$build/ejview-setup.exe") bytes: $build/ejview-setup.exe;" \
  "$(stat -c %s "$build/ejview-windows.zip") bytes: $build/ejview-windows.zip"
