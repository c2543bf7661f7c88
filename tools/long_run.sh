#!/bin/bash
# The long reliability run, outside CI, on the sanitizer build: the monkey
# for 1,000,000 commands, then 10,000,000 executions of each fuzz target.
#
#   tools/long_run.sh [MONKEY_COMMANDS] [FUZZ_RUNS]
#
# Builds the sanitizer preset first. The monkey's seed is printed; a fault
# leaves a reproducer in build-sanitize/monkey/, a fuzz crash one in
# fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
commands=${1:-1000000}
runs=${2:-10000000}
seed=${MONKEY_SEED:-$(date +%s)}
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j4 >/dev/null
time ./build-sanitize/tools/pinecamp_monkey --seed "$seed" --commands "$commands" \
  --repro-dir build-sanitize/monkey
time bash tools/fuzz.sh -n "$runs"
