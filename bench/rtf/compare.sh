#!/bin/sh
# Decodes the same generated RTF files with our reader, `unrtf --text` and `pandoc -f rtf -t plain`,
# each side timed the same way: one whole process per file, wall time of the loop over all files,
# rates in decimal MB (10^6 bytes) per second, and each peer's time against ours.
#   bench/rtf/compare.sh BUILD_DIR [COUNT]   (COUNT documents of about 1 MB; default 100)
# Our reader's rate inside one process (no process starts) is printed too, for reference.
set -eu
build=${1:?build folder}
count=${2:-100}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/bench_rtf" --write "$dir" "$count"
bytes=$(cat "$dir"/*.rtf | wc -c)
echo "corpus: $count files, $(echo "$bytes" | awk '{ printf "%.1f", $1 / 1e6 }') MB; load average $(cut -d' ' -f1-3 /proc/loadavg)"
# seconds for running a command once per file
loop() {
  t0=$(date +%s.%N)
  for f in "$dir"/*.rtf; do "$@" "$f" >/dev/null 2>&1 || true; done
  t1=$(date +%s.%N)
  echo "$t1 - $t0" | bc
}
rate() { awk -v b="$bytes" -v s="$1" -v n="$2" 'BEGIN { printf "%-28s %7.2f s  %8.2f MB/s\n", n, s, b / 1e6 / s }'; }
ours=$(loop "$build/bench/bench_rtf" --decode)
rate "$ours" "twv reader (text path)"
for peer in "unrtf --text" "pandoc -f rtf -t plain"; do
  command -v "${peer%% *}" >/dev/null || continue
  # shellcheck disable=SC2086
  t=$(loop $peer)
  rate "$t" "$peer"
  awk -v a="$t" -v b="$ours" -v n="$peer" 'BEGIN { printf "%-28s %7.1f x our time\n", n, a / b }'
done
"$build/bench/bench_rtf" --decode "$dir"/*.rtf | sed 's/^/in one process: /'
