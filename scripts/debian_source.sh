#!/usr/bin/env bash
# Fetches the source of a Debian package (with Debian's patches applied) into a folder, through a
# deb-src entry like the machine's Debian one. The package lists it needs are kept in that folder,
# so the machine's own lists are left as they are.
#   bash scripts/debian_source.sh PACKAGE FOLDER   (prints the unpacked source folder)
set -euo pipefail
package=$1
folder=$2
uri=$(grep -h -m1 -oE '^URIs: *[^ ]+' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' ||
  true)
[ -n "$uri" ] || uri=$(grep -h -m1 -oE '^deb +[^ ]+' /etc/apt/sources.list | awk '{print $2}')
mkdir -p "$folder/apt-lists/partial"
echo "deb-src $uri bookworm main" >"$folder/sources.list"
apt=(-o Dir::Etc::SourceList="$folder/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$folder/apt-lists")
apt-get "${apt[@]}" update >&2
(cd "$folder" && apt-get "${apt[@]}" source "$package" >&2)
find "$folder" -maxdepth 1 -type d -name "$package-*" | head -1
