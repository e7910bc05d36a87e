#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 60) from a seed corpus made of the sample journal. Any
# finding fails the run and leaves its input in build-fuzz/.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/setup.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEJ_FUZZ=ON \
  -DBUILD_TESTING=OFF >/dev/null
targets=(fuzz_day_file fuzz_history fuzz_readers fuzz_codec fuzz_folder_name fuzz_cli)
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

# Seeds: the sample's day files and histories, and a few reader inputs.
corpus=build-fuzz/corpus
rm -rf "$corpus"
mkdir -p "$corpus"/{fuzz_day_file,fuzz_history,fuzz_readers,fuzz_codec,fuzz_folder_name,fuzz_cli}
mapfile -t days < <(find samples/journal -name '*.day' | sort)
for day in "${days[@]:0:40}"; do
  cp "$day" "$corpus/fuzz_day_file/$(echo "$day" | tr '/' '_')"
  cp "$day" "$corpus/fuzz_cli/$(echo "$day" | tr '/' '_')"
done
mapfile -t histories < <(find samples/journal -name 'Historia.dat' | sort)
for history in "${histories[@]}"; do
  cp "$history" "$corpus/fuzz_history/$(echo "$history" | tr '/' '_')"
  cp "$history" "$corpus/fuzz_codec/$(echo "$history" | tr '/' '_')"
done
printf '12-05-2014 12.99 -3.5' > "$corpus/fuzz_readers/seed1"
printf '01.03.2014' > "$corpus/fuzz_readers/seed2"
printf 'ABC12345678' > "$corpus/fuzz_folder_name/seed1"

cd build-fuzz
for target in "${targets[@]}"; do
  # A worker that finds nothing ends at the time limit; a finding stops it with a non-zero code.
  log="$target.log"
  if ! "./fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
      -timeout=20 "corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $target found a fault (input saved in build-fuzz/)"
    exit 1
  fi
  echo "$target: $(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}') runs, no fault"
done
