#!/usr/bin/env bash
# Start-up time: from starting the quillane process to the new-gradebook chooser on screen
# (offscreen platform), over several runs. The program ends itself when the chooser shows.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/Quillane" "$home/runtime"
chmod 700 "$home/runtime"
# A returning teacher: asked about updates this month already, no tips at start-up.
printf '[Check]\nLastDate=%s\n[Tip]\nStartUp=1\n' "$(date +%F)" > "$home/config/Quillane/Quillane.ini"
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen QUILLANE_STARTUP_PROBE=1 "$build/bin/quillane" >/dev/null 2>&1
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs: $runs  min: ${sorted[0]} ms  median: ${sorted[$((runs / 2))]} ms  max: ${sorted[$((runs - 1))]} ms"
