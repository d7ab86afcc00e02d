#!/bin/sh
# Decodes the same generated RTF files with our reader, `unrtf --text` and `pandoc -f rtf -t plain`.
#   bench/rtf/compare.sh BUILD_DIR [COUNT]   (COUNT documents of about 1 MB; default 100)
set -eu
build=${1:?build folder}
count=${2:-100}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/bench_rtf" --write "$dir" "$count"
mb=$(du -sm "$dir" | cut -f1)
echo "corpus: $count files, $mb MB"
"$build/bench/bench_rtf" --decode "$dir"/*.rtf
rate() { awk -v mb="$mb" -v s="$1" -v n="$2" 'BEGIN { printf "%s: %.1f s = %.2f MB/s\n", n, s, mb / s }'; }
t0=$(date +%s.%N); for f in "$dir"/*.rtf; do unrtf --text "$f" >/dev/null 2>&1; done; t1=$(date +%s.%N)
rate "$(echo "$t1 - $t0" | bc)" "unrtf --text"
if command -v pandoc >/dev/null; then
  t0=$(date +%s.%N); for f in "$dir"/*.rtf; do pandoc -f rtf -t plain "$f" >/dev/null 2>&1; done; t1=$(date +%s.%N)
  rate "$(echo "$t1 - $t0" | bc)" "pandoc -f rtf -t plain"
fi
