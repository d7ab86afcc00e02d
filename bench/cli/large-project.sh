#!/bin/sh
# Large projects, timed as whole processes with /usr/bin/time (wall, CPU, peak resident memory):
#   twv codings --json on 10,000 and 100,000 generated cases against `rg -c bkmkstart` on the
#   same memo file; one 32 MB transcript with 8,000 codings; twv cases on 100,000 cases.
#
#   bench/cli/large-project.sh BUILD_DIR [DATA_DIR]
#
# The projects are written once into DATA_DIR (default $TW_BENCH_DATA or /tmp/tw-bench-data),
# never into the build. Each figure is the best of three runs; the load average is printed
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

# best WALL USER SYS PEAK_KB of three runs of a command (output discarded)
best() {
  b=""
  for i in 1 2 3; do
    /usr/bin/time -o "$data/.time" -f "%e %U %S %M" "$@" >/dev/null 2>&1 || true
    r=$(tail -n 1 "$data/.time")
    if [ -z "$b" ] || [ "$(echo "$r $b" | awk '{ print ($1 < $5) }')" = 1 ]; then b=$r; fi
  done
  echo "$b"
}
show() { # LABEL "WALL USER SYS PEAK"
  echo "$2" | awk -v l="$1" '{ printf "%-44s %6.2f s wall  %6.2f s CPU  %7.1f MB peak\n", l, $1, $2 + $3, $4 / 1024 }'
}
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for c in c10k c100k; do
  mb=$(( $(stat -c %s "$data/$c/Corpus.FPT") / 1000000 ))
  t=$(best "$twv" codings "$data/$c/Corpus.wpj" --json)
  show "twv codings --json, $c ($mb MB memo file)" "$t"
  if command -v rg >/dev/null; then
    g=$(best rg -c bkmkstart "$data/$c/Corpus.FPT")
    show "rg -c bkmkstart, same file" "$g"
    echo "$t $g" | awk '{ printf "%-44s %6.1f x wall\n", "ratio twv / rg", $1 / $5 }'
  fi
done
mb=$(( $(stat -c %s "$data/t32/Corpus.FPT") / 1000000 ))
show "twv codings, one $mb MB transcript" "$(best "$twv" codings "$data/t32/Corpus.wpj")"
show "twv codings --json, same transcript" "$(best "$twv" codings "$data/t32/Corpus.wpj" --json)"
show "twv cases, 100,000 cases" "$(best "$twv" cases "$data/c100k/Corpus.wpj")"
show "twv cases --json, 100,000 cases" "$(best "$twv" cases "$data/c100k/Corpus.wpj" --json)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
