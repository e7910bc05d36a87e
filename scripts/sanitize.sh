#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs the core, CLI,
# end-to-end and window tests, the window's monkey test for a minute; then the core with
# ThreadSanitizer, for the parallel indexing. Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1
export EJ_MONKEY_SECONDS=60
cmake --preset sanitize
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)" -R '^[A-Za-z0-9]+Test\.|_test$'
cmake --preset thread
cmake --build --preset thread -j"$(nproc)" --target core_tests
ctest --preset thread -j"$(nproc)" -R '^(CardIndexTest|CardScopeTest|CardSelectorTest|ReportChoicesTest)\.'
