#!/bin/sh
# Runs the case table benchmarks and, in the same run, times Debian's python3-dbf on the
# same 100,000-record table: reading every field, and the scan
# ('abc' $ TRIM(NAME)) OR (AGE>30) written in Python.
#   bench/dbf/compare-python-dbf.sh [BUILD_DIR]
set -eu
build=${1:-build}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
TW_BENCH_DBF_DIR="$dir" "$build/bench/dbf_bench" --benchmark_counters_tabular=true
/usr/bin/python3 - "$dir/BENCH.DBF" <<'PY'
import sys, time, dbf
path = sys.argv[1]

def best(fn, runs=3):
    times = []
    for _ in range(runs):
        t0 = time.process_time()
        result = fn()
        times.append(time.process_time() - t0)
    return min(times), result

def read_all():
    t = dbf.Table(path)
    t.open(dbf.READ_ONLY)
    n = 0
    for rec in t:
        for name in t.field_names:
            rec[name]
        n += 1
    t.close()
    return n

def scan():
    t = dbf.Table(path)
    t.open(dbf.READ_ONLY)
    hits = [i + 1 for i, rec in enumerate(t) if 'abc' in rec.name.rstrip() or rec.age > 30]
    t.close()
    return len(hits)

secs, n = best(read_all, runs=1)
print("python3-dbf read every field: %d records in %.0f ms CPU = %.0f records/s" % (n, secs * 1000, n / secs))
secs, hits = best(scan)
print("python3-dbf filter scan:      %d matches in %.0f ms CPU = %.0f records/s" % (hits, secs * 1000, 100000 / secs))
PY
