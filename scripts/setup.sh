#!/usr/bin/env bash
# Installs what the build needs on a Debian machine (run as root), and the Debian packages named
# as arguments; does nothing when they are there. Qt 6 Widgets for the window and Qt Charts for
# its statistics (whose CMake files need Qt's OpenGL ones); libxlsxwriter for Excel workbooks
# (found through pkg-config; its pkg-config file links zlib, whose -dev package it does not
# pull in); Liberation Mono stands in for "Courier New" with the same metrics,
# so 42-column journal lines line up; OpenSSL's libcrypto hashes the archive's files; poppler's
# tools read printed PDFs back in the tests, and sqlite3 loads an export in them.
#   bash scripts/setup.sh [PACKAGE...]
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev python3 qt6-base-dev qt6-charts-dev
          libqt6opengl6-dev libxlsxwriter-dev zlib1g-dev libssl-dev fonts-liberation fonts-dejavu-core
          poppler-utils sqlite3 "$@")
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  # No package's service is started (clickhouse-server's would take the default ports): a
  # policy-rc.d refuses every start during the install, unless the machine has one already.
  policy=/usr/sbin/policy-rc.d
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' >"$policy"
    chmod 755 "$policy"
    trap 'rm -f "$policy"' EXIT
  fi
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
