#!/usr/bin/env bash
# Start-up time: from starting the quillane process to the start page on screen
# (offscreen platform), over several runs; with a gradebook FILE, to the first painted grid of
# its students. The program ends itself at that point.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [FILE]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
file=("${@:3}")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/Quillane" "$home/runtime"
chmod 700 "$home/runtime"
# A returning teacher: asked about updates this month already, no tips at start-up, auto-save
# chosen (off).
printf '[Check]\nLastDate=%s\n[Tip]\nStartUp=1\n[Save]\nTime=0\n' "$(date +%F)" > "$home/config/Quillane/Quillane.ini"
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen QUILLANE_STARTUP_PROBE=1 "$build/bin/quillane" "${file[@]}" >/dev/null 2>&1
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs: $runs  min: ${sorted[0]} ms  median: ${sorted[$((runs / 2))]} ms  max: ${sorted[$((runs - 1))]} ms"
