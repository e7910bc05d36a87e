#!/usr/bin/env bash
# Sets up, builds and runs every test; the warehouse test runs its own ClickHouse servers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clickhouse-server clickhouse-client
cmake --preset default
cmake --build --preset default -j"$(nproc)"
ctest --preset default -j"$(nproc)"
