#!/usr/bin/env bash
# A long monkey run: random but legal actions on the window, every result compared with ejcli,
# under AddressSanitizer and UndefinedBehaviorSanitizer.
#   bash scripts/monkey.sh [SECONDS] [SEED]     (default: an hour, a seed from the clock)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$(nproc)" --target monkey_test ejcli
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export EJ_MONKEY_SECONDS=${1:-3600}
[ -n "${2:-}" ] && export EJ_MONKEY_SEED=$2
export QTEST_FUNCTION_TIMEOUT=$(( (EJ_MONKEY_SECONDS + 600) * 1000 ))
QT_QPA_PLATFORM=offscreen ./build-sanitize/src/app/monkey_test
