#!/usr/bin/env bash
# A fuzzing campaign: every target (or those named) for EXECUTIONS runs in all, split over
# two jobs, starting from its seed corpus; new inputs go to fuzz/findings/<target>/.
# Prints a line a target: executions, coverage (edges and features) and crashes.
# Usage: fuzz/campaign.sh [EXECUTIONS] [TARGET...]   (build-fuzz/ built by scripts/test)
set -euo pipefail
cd "$(dirname "$0")/.."
executions=${1:-10000000}
shift || true
declare -A corpus=(
  [gradebook_reader_fuzzer]=corpus [sealed_reader_fuzzer]=sealed-corpus
  [clipboard_reader_fuzzer]=clipboard-corpus
  [csv_reader_fuzzer]=csv-corpus [renovane_ini_fuzzer]=ini-corpus
  [renovane_serverfile_fuzzer]=serverfile-corpus [renovane_version_fuzzer]=version-corpus
)
# The student import reads files of up to 64 MiB: its inputs may grow to megabytes, past
# libFuzzer's usual 4 KB, and at once rather than a little at a time, so that the size of what
# the reader keeps shows.
declare -A options=([csv_reader_fuzzer]="-max_len=4194304 -len_control=0")
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(gradebook_reader_fuzzer sealed_reader_fuzzer clipboard_reader_fuzzer
  csv_reader_fuzzer renovane_ini_fuzzer renovane_serverfile_fuzzer renovane_version_fuzzer)
for target in "${targets[@]}"; do
  findings="fuzz/findings/$target"
  logs=$(mktemp -d)
  mkdir -p "$findings"
  start=$SECONDS
  (cd "$logs" && "$OLDPWD/build-fuzz/fuzz/$target" -runs=$((executions / 2)) -jobs=2 -workers=2 \
    -print_final_stats=1 ${options[$target]:-} "$OLDPWD/$findings" "$OLDPWD/fuzz/${corpus[$target]}" >/dev/null 2>&1) || true
  runs=$(cat "$logs"/fuzz-*.log | awk '/stat::number_of_executed_units/ {s += $2} END {print s + 0}')
  cov=$(cat "$logs"/fuzz-*.log | grep -o 'cov: [0-9]*' | awk '{print $2}' | sort -n | tail -1)
  ft=$(cat "$logs"/fuzz-*.log | grep -o 'ft: [0-9]*' | awk '{print $2}' | sort -n | tail -1)
  crashes=$(ls "$logs" | grep -c -E '^(crash|leak|timeout|oom)-' || true)
  printf '%-28s %10d executions  %5d s  cov %s  ft %s  corpus %d  findings %d\n' "$target" \
    "$runs" $((SECONDS - start)) "${cov:-0}" "${ft:-0}" "$(ls "$findings" | wc -l)" "$crashes"
  [ "$crashes" -eq 0 ] || cp "$logs"/crash-* "$logs"/leak-* "$logs"/timeout-* "$logs"/oom-* . 2>/dev/null || true
  rm -rf "$logs"
done
