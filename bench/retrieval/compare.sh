#!/bin/sh
# Text retrieval by paragraphs against ripgrep on the same memo file.
#   bench/retrieval/compare.sh BUILD_DIR [CASES] [PARAGRAPHS] [DATA_DIR]
# Writes a generated project (bench/make-corpus) of at least 100 MB of RTF into DATA_DIR
# (default $TW_BENCH_DATA or /tmp/tw-bench-data; never into the build) unless one is there, then:
#   - bench_text_search: cold (first search after opening) and warm (second search, documents
#     kept) inside one process, with the CPU time of all its threads; the best of three runs;
#   - whole processes, each the best of three, timed alike with /usr/bin/time: `twv text-search`
#     (opening, searching, printing) and `rg -c -i -e power -e conflict -e war` on the memo file;
# and prints the ratios against rg. Sizes are decimal MB (10^6 bytes).
set -eu
build=${1:?build folder}
cases=${2:-2200}
paragraphs=${3:-120}
data=${4:-${TW_BENCH_DATA:-/tmp/tw-bench-data}}
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$data/corpus-retrieval-$cases-$paragraphs"
if [ ! -f "$out/Corpus.wpj" ]; then
  TW_BUILD_DIR="$build" "$root/bench/make-corpus" --cases "$cases" --paragraphs "$paragraphs" --out "$out" >/dev/null
fi
wpj="$out/Corpus.wpj"
fpt=$(ls "$out"/*.[Ff][Pp][Tt] | head -n 1)
mb=$(stat -c %s "$fpt" | awk '{ printf "%.1f", $1 / 1e6 }')
echo "corpus: $wpj, memo file $mb MB; load average $(cut -d' ' -f1-3 /proc/loadavg)"
# The in-process benchmark runs three times (a fresh process each); each figure is the best.
bench=""
for i in 1 2 3; do
  run=$("$build/bench/bench_text_search" "$wpj" 2>/dev/null | grep '^TextSearch')
  echo "$run"
  bench="$bench
$run"
done
best() { # best wall time in seconds of three runs
  b=""
  for i in 1 2 3; do
    /usr/bin/time -o "$out/.time" -f "%e" "$@" >/dev/null 2>&1 || true
    t=$(tail -n 1 "$out/.time")
    if [ -z "$b" ] || [ "$(echo "$t < $b" | bc)" = 1 ]; then b=$t; fi
  done
  echo "$b"
}
command -v rg >/dev/null || { echo "ripgrep (rg) is not installed"; exit 0; }
rg=$(best rg -c -i -e power -e conflict -e war "$fpt")
twv=$(best "$build/bin/twv" text-search "$wpj" --expr "(power OR conflict) AND NOT war" --unit paragraphs)
warm=$(echo "$bench" | awk '/warm/ { t = $2 / 1000; if (b == "" || t < b) b = t } END { print b }')
cold=$(echo "$bench" | awk '/cold/ { t = $2 / 1000; if (b == "" || t < b) b = t } END { print b }')
printf '%-52s %6.2f s\n' "rg -c -i -e power -e conflict -e war (process)" "$rg"
printf '%-52s %6.2f s  %5.1f x rg\n' "twv text-search, paragraphs (process)" "$twv" "$(echo "$twv / $rg" | bc -l)"
printf '%-52s %6.2f s  %5.2f s per 100 MB\n' "cold search (in process)" "$cold" "$(echo "$cold * 100 / $mb" | bc -l)"
printf '%-52s %6.2f s  %5.1f x rg\n' "warm search (in process)" "$warm" "$(echo "$warm / $rg" | bc -l)"
