#!/bin/sh
# Large projects, timed as whole processes (wall; CPU and peak resident memory with /usr/bin/time):
#   twv codings --json on 10,000 and 100,000 generated cases against `rg -c bkmkstart` on the
#   same memo file; one 32 MB transcript with 8,000 codings; twv cases on 100,000 cases.
#
#   bench/cli/large-project.sh BUILD_DIR [DATA_DIR]
#
# The projects are written once into DATA_DIR (default $TW_BENCH_DATA or /tmp/tw-bench-data),
# never into the build. Each figure is the best of five runs; the load average is printed
# since the machine's other work disturbs wall times.
set -eu
build=${1:?build folder}
data=${2:-${TW_BENCH_DATA:-/tmp/tw-bench-data}}
root=$(cd "$(dirname "$0")/../.." && pwd)
twv="$build/bin/twv"
mkdir -p "$data"
corpus() { # NAME make-corpus options...
  name=$1; shift
  [ -f "$data/$name/Corpus.wpj" ] || TW_BUILD_DIR="$build" "$root/bench/make-corpus" --out "$data/$name" "$@" >/dev/null
}
corpus c10k --cases 10000
corpus c100k --cases 100000
corpus t32 --cases 1 --paragraphs 80000 --codings 8000

# One run of a command (output discarded): WALL USER SYS PEAK_KB. The wall time is taken to the
# millisecond around the bare command, since rg on the smaller file takes a few hundredths of a
# second; CPU time and peak memory come from a second run under /usr/bin/time.
run1() {
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  t1=$(date +%s%N)
  /usr/bin/time -o "$data/.time" -f "%U %S %M" "$@" >/dev/null 2>&1 || true
  echo "$(( (t1 - t0) / 1000 )) $(tail -n 1 "$data/.time")" | awk '{ printf "%.3f %s %s %s\n", $1 / 1e6, $2, $3, $4 }'
}
# Of two runs, the one with the smaller wall time.
faster() {
  if [ -z "$1" ] || [ "$(echo "$2 $1" | awk '{ print ($1 < $5) }')" = 1 ]; then echo "$2"; else echo "$1"; fi
}
# The best of five runs.
best() {
  b=""
  for i in 1 2 3 4 5; do b=$(faster "$b" "$(run1 "$@")"); done
  echo "$b"
}
show() { # LABEL "WALL USER SYS PEAK"
  echo "$2" | awk -v l="$1" '{ printf "%-44s %7.3f s wall  %6.2f s CPU  %7.1f MB peak\n", l, $1, $2 + $3, $4 / 1024 }'
}
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for c in c10k c100k; do
  mb=$(( $(stat -c %s "$data/$c/Corpus.FPT") / 1000000 ))
  # twv and rg take turns, five runs each, so that both meet the machine in the same moods.
  t=""
  g=""
  for i in 1 2 3 4 5; do
    t=$(faster "$t" "$(run1 "$twv" codings "$data/$c/Corpus.wpj" --json)")
    if command -v rg >/dev/null; then g=$(faster "$g" "$(run1 rg -c bkmkstart "$data/$c/Corpus.FPT")"); fi
  done
  show "twv codings --json, $c ($mb MB memo file)" "$t"
  if [ -n "$g" ]; then
    show "rg -c bkmkstart, same file" "$g"
    echo "$t $g" | awk '{ printf "%-44s %7.1f x wall\n", "ratio twv / rg", $1 / $5 }'
  fi
done
mb=$(( $(stat -c %s "$data/t32/Corpus.FPT") / 1000000 ))
show "twv codings, one $mb MB transcript" "$(best "$twv" codings "$data/t32/Corpus.wpj")"
show "twv codings --json, same transcript" "$(best "$twv" codings "$data/t32/Corpus.wpj" --json)"
show "twv cases, 100,000 cases" "$(best "$twv" cases "$data/c100k/Corpus.wpj")"
show "twv cases --json, 100,000 cases" "$(best "$twv" cases "$data/c100k/Corpus.wpj" --json)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
