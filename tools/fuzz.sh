#!/bin/bash
# Runs every libFuzzer target of the sanitizer build, side by side, each from
# its seed corpus in fuzz/corpus/NAME (the corpus it grows goes to a scratch
# folder, the repository's stays as it is).
#
#   tools/fuzz.sh [-t SECONDS | -n RUNS] [-o DIR] [BUILD_DIR]
#
# -t: time per target (default 30 s); -n: executions per target instead.
# A crash leaves DIR/crash-* (default fuzz-artifacts/) and makes the exit
# code 1; replay it with: BUILD_DIR/fuzz/fuzz_NAME DIR/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
limit=(-max_total_time=30)
artifacts=fuzz-artifacts
while getopts "t:n:o:" opt; do
  case $opt in
    t) limit=(-max_total_time="$OPTARG") ;;
    n) limit=(-runs="$OPTARG") ;;
    o) artifacts=$OPTARG ;;
    *) echo "usage: tools/fuzz.sh [-t SECONDS | -n RUNS] [-o DIR] [BUILD_DIR]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=${1:-build-sanitize}
mkdir -p "$artifacts"
# The store target writes a file per execution: on a memory file system
# its fsync costs nothing.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The targets run side by side, one process each.
pids=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  target=$build/fuzz/fuzz_$name
  [ -x "$target" ] || { echo "fuzz_$name: not built in $build" >&2; exit 2; }
  mkdir -p "$work/$name"
  ( start=$SECONDS
    if "$target" "${limit[@]}" -artifact_prefix="$artifacts/" -print_final_stats=1 \
        "$work/$name" "$corpus" >"$work/$name.log" 2>&1; then
      result="0 crashes"
    else
      result="CRASH, see $artifacts/; replay with: $target $artifacts/crash-..."
      tail -n 40 "$work/$name.log" >&2
    fi
    runs=$(grep -o "stat::number_of_executed_units: *[0-9]*" "$work/$name.log" | grep -o "[0-9]*$" || echo "?")
    echo "fuzz_$name: $runs executions in $((SECONDS - start)) s, $result"
    [ "$result" = "0 crashes" ] ) &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
