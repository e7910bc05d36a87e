#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted with the project's .clang-format (Debian 12's
# clang-format 14); `clang-format -i FILE` formats one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "every C++ file is formatted"
