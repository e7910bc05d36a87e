#!/usr/bin/env bash
# Builds libxlsxwriter for 64-bit Windows (MinGW-w64, static, on Debian's zlib for MinGW) from
# Debian's own source package, into a cache folder outside the checkout, keyed by the version and
# the configure options; a second run finds it and does nothing. Prints the prefix.
#   bash scripts/xlsxwriter_windows.sh [CACHE_FOLDER]   (default: /var/cache/ejreader)
set -euo pipefail
cd "$(dirname "$0")/.."
source_folder=$(pwd)
cache=${1:-/var/cache/ejreader}
bash scripts/setup.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev >&2

version=$(apt-cache show --no-all-versions libxlsxwriter-dev | awk '/^Version:/ {print $2}')
toolchain=$source_folder/cmake/mingw-w64.cmake
# The bundled minizip (Debian has none for MinGW); libxlsxwriter's own temporary files, which
# Windows puts in the user's temporary folder.
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DUSE_SYSTEM_MINIZIP=OFF
  -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF)
key=$( (echo "$version"; printf '%s\n' "${options[@]}"; cat "$toolchain") | sha256sum |
  cut -c1-12)
prefix=$cache/libxlsxwriter-$version-mingw64-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d /var/tmp/xlsxwriter-windows.XXXXXX)
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$cache"
source=$(bash scripts/debian_source.sh libxlsxwriter "$work")
cmake -S "$source" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$work/build" -j"$(nproc)" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
echo "$prefix"
