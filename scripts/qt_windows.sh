#!/usr/bin/env bash
# Builds Qt 6.4.2 for 64-bit Windows (MinGW-w64, static, QtTest kept) from Debian's own qt6-base
# source package and the Qt Charts source in third_party/qt-mingw, into a cache folder outside the
# checkout, keyed by the version and the configure options; a second run finds it and does nothing.
# Prints the prefix (the folder to give CMake as CMAKE_PREFIX_PATH).
#   bash scripts/qt_windows.sh [CACHE_FOLDER]   (default: /var/cache/ejreader)
set -euo pipefail
cd "$(dirname "$0")/.."
source_folder=$(pwd)
cache=${1:-/var/cache/ejreader}
bash scripts/setup.sh g++-mingw-w64-x86-64-posix qt6-base-dev-tools ninja-build dpkg-dev xz-utils \
  >&2

version=6.4.2
charts=$source_folder/third_party/qt-mingw/qtcharts-everywhere-src-$version.tar.xz
toolchain=$source_folder/third_party/qt-mingw/mingw64-posix.toolchain.cmake
# Without OpenGL, D-Bus, ICU, networking, SQL and XML: the window needs Widgets, Print Support,
# Charts and QtTest. Tablet events need wintab.h, which MinGW lacks; Qt 6.4.2 leaves the
# DirectWrite font code out of QtGui without direct2d, so direct2d stays on (not 1.1).
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DINPUT_opengl=no
  -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF
  -DFEATURE_icu=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_testlib=ON
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON
  -DFEATURE_direct2d1_1=OFF -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF -DFEATURE_jpeg=OFF)
# The files' contents, not their paths: every checkout finds the same build.
key=$( (echo "$version"; printf '%s\n' "${options[@]}"; cat "$charts" "$toolchain") | sha256sum |
  cut -c1-12)
prefix=$cache/qt-$version-mingw64-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d /var/tmp/qt-windows.XXXXXX)
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$cache"

qtbase=$(bash scripts/debian_source.sh qt6-base "$work")

start=$(date +%s)
cmake -G Ninja -S "$qtbase" -B "$work/qtbase-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$work/qtbase-build" -j"$(nproc)" >&2
cmake --install "$work/qtbase-build" >&2

tar -xJf "$charts" -C "$work"
"$prefix/bin/qt-cmake" -G Ninja -S "$work/qtcharts-everywhere-src-$version" \
  -B "$work/qtcharts-build" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >&2
cmake --build "$work/qtcharts-build" -j"$(nproc)" >&2
cmake --install "$work/qtcharts-build" >&2

echo "Qt $version for Windows built in $(($(date +%s) - start)) s into $prefix" >&2
touch "$prefix/.complete"
echo "$prefix"
