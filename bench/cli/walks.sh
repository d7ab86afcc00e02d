#!/bin/sh
# Two builds of twv side by side on the large walks, as whole processes: text retrieval (--json
# and the aligned table), the case list under a stored filter with an "is coded" condition, and
# code retrieval of every code to .csv and .xlsx; with rg on the same memo file for scale.
#
#   bench/cli/walks.sh OLD_TWV NEW_TWV [CASES ...]        (default: 10000)
#
# Each command runs RUNS times (default 3), the two builds taking turns so that both meet the
# machine in the same moods; each line shows the best wall time, that run's CPU time and the
# highest peak resident memory of the runs, and the load average when the command started.
# The outputs of the two builds are compared by their md5 (the .xlsx files, which carry a time,
# only by size). Corpora are made by bench/make-corpus into DATA_DIR ($TW_BENCH_DATA, default
# /tmp/tw-bench-data), never into a build; MAKE_CORPUS_BUILD names the build whose make-corpus
# is used (default: the folder above NEW_TWV's bin/).
set -eu
old=${1:?old twv}
new=${2:?new twv}
shift 2
[ $# -gt 0 ] || set -- 10000
runs=${RUNS:-3}
data=${TW_BENCH_DATA:-/tmp/tw-bench-data}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${MAKE_CORPUS_BUILD:-$(cd "$(dirname "$new")/.." && pwd)}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -p "$data"

# One run: WALL USER SYS PEAK_KB, the output kept in $out/$2.out.
run1() { # TWV TAG ARGS...
  bin=$1 tag=$2; shift 2
  /usr/bin/time -o "$out/time" -f "%e %U %S %M" "$bin" "$@" >"$out/$tag.out" 2>/dev/null || true
  tail -n 1 "$out/time"
}
better() { # best wall of two "WALL USER SYS PEAK" lines, with the higher peak of both
  if [ -z "$1" ]; then echo "$2"; return; fi
  echo "$1 $2" | awk '{ w = $1 < $5 ? $1 " " $2 " " $3 : $5 " " $6 " " $7; p = $4 > $8 ? $4 : $8; print w, p }'
}
line() { # LABEL "WALL USER SYS PEAK" LOAD
  echo "$2" | awk -v l="$1" -v load="$3" '{ printf "  %-34s %7.2f s wall %6.2f s CPU %8.1f MB peak   load %s\n", l, $1, $2 + $3, $4 / 1024, load }'
}
digest() { # FILE
  case "$1" in
  *.xlsx) stat -c %s "$1" ;;
  *) md5sum <"$1" | cut -c1-32 ;;
  esac
}
compare() { # LABEL OUTPUT-NAME ARGS... (OUTPUT-NAME "-" for standard output)
  label=$1 file=$2; shift 2
  load=$(cut -d' ' -f1 /proc/loadavg)
  o="" n=""
  i=0
  while [ $i -lt "$runs" ]; do
    if [ "$file" = - ]; then
      o=$(better "$o" "$(run1 "$old" old "$@")")
      n=$(better "$n" "$(run1 "$new" new "$@")")
    else
      o=$(better "$o" "$(run1 "$old" old "$@" -o "$out/old-$file")")
      n=$(better "$n" "$(run1 "$new" new "$@" -o "$out/new-$file")")
    fi
    i=$((i + 1))
  done
  if [ "$file" = - ]; then a=$(digest "$out/old.out") b=$(digest "$out/new.out")
  else a=$(digest "$out/old-$file") b=$(digest "$out/new-$file"); fi
  same="outputs differ"
  [ "$a" = "$b" ] && same="same output ($a)"
  echo "$label: $same"
  line "before" "$o" "$load"
  line "after" "$n" "$(cut -d' ' -f1 /proc/loadavg)"
}

for cases in "$@"; do
  dir="$data/c$cases"
  [ -f "$dir/Corpus.wpj" ] || TW_BUILD_DIR="$build" "$root/bench/make-corpus" --cases "$cases" --out "$dir" >/dev/null
  fpt=$(ls "$dir"/*.[Ff][Pp][Tt] | head -n 1)
  # The same project with a stored filter: its own settings file beside links to the tables.
  fdir="$data/c$cases-filter"
  if [ ! -f "$fdir/Corpus.wpj" ]; then
    mkdir -p "$fdir"
    for f in "$dir"/*; do [ "${f##*.}" = wpj ] || ln -sf "$f" "$fdir/"; done
    { cat "$dir/Corpus.wpj"; printf '[FILTER]\r\nExpression=  (AGE>30) AND (GROUPNO=2) AND (@1)\r\nCondition=TEXT1\t\r\n'; } >"$fdir/Corpus.wpj"
  fi
  codes=$("$new" codebook "$dir/Corpus.wpj" --json | python3 -c '
import json, sys
d = json.load(sys.stdin)
names = [i["name"] for i in d["items"] if i.get("colour") is not None]
print("[" + ";".join(names) + "]")')
  echo "== $cases cases: memo file $(( $(stat -c %s "$fpt") / 1000000 )) MB; load average $(cut -d' ' -f1-3 /proc/loadavg)"
  for t in "rg -c -i -e power -e conflict -e war" "rg -c bkmkstart"; do
    load=$(cut -d' ' -f1 /proc/loadavg)
    b=""
    i=0
    while [ $i -lt "$runs" ]; do
      # shellcheck disable=SC2086
      /usr/bin/time -o "$out/time" -f "%e %U %S %M" $t "$fpt" >/dev/null 2>&1 || true
      b=$(better "$b" "$(tail -n 1 "$out/time")")
      i=$((i + 1))
    done
    echo "$t:"
    line "rg" "$b" "$load"
  done
  expr="(power OR conflict) AND NOT war"
  compare "text-search --json" - text-search "$dir/Corpus.wpj" --expr "$expr" --unit paragraphs --json
  compare "text-search (aligned table)" - text-search "$dir/Corpus.wpj" --expr "$expr" --unit paragraphs
  compare "cases, filter (AGE>30) AND (GROUPNO=2) AND is coded" - cases "$fdir/Corpus.wpj"
  compare "code-search, every code, to .csv" grid.csv code-search "$dir/Corpus.wpj" --codes "$codes" --in "[TEXT1]"
  compare "code-search, every code, to .xlsx" grid.xlsx code-search "$dir/Corpus.wpj" --codes "$codes" --in "[TEXT1]"
done
