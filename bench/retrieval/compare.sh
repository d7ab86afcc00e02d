#!/bin/sh
# Text retrieval by paragraphs against ripgrep on the same memo file.
#   bench/retrieval/compare.sh BUILD_DIR [CASES] [PARAGRAPHS]
# Writes a generated project (bench/make-corpus) of at least 100 MB of RTF unless one is there,
# runs bench_text_search (cold, then warm) and `rg -c -i -e power -e conflict -e war` on the
# project's memo file (best of three runs).
set -eu
build=${1:?build folder}
cases=${2:-2200}
paragraphs=${3:-120}
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$build/corpus-retrieval"
if [ ! -d "$out" ]; then
  TW_BUILD_DIR="$build" "$root/bench/make-corpus" --cases "$cases" --paragraphs "$paragraphs" --out "$out" >/dev/null
fi
wpj=$(ls "$out"/*.wpj | head -n 1)
fpt=$(ls "$out"/*.[Ff][Pp][Tt] | head -n 1)
mb=$(du -m "$fpt" | cut -f1)
echo "corpus: $wpj, memo file $mb MB"
"$build/bench/bench_text_search" "$wpj"
command -v rg >/dev/null || { echo "ripgrep (rg) is not installed"; exit 0; }
best=""
for i in 1 2 3; do
  t0=$(date +%s.%N); rg -c -i -e power -e conflict -e war "$fpt" >/dev/null || true; t1=$(date +%s.%N)
  t=$(echo "($t1 - $t0) * 1000" | bc)
  if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
done
printf 'rg -c -i -e power -e conflict -e war: %.1f ms (best of 3)\n' "$best"
