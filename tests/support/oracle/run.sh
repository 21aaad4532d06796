#!/bin/sh
# Regenerates the reference tables tests/support/data/write_cases.txt and
# read_cases.txt with the Fortran compiler (gfortran), then marks the rows
# where our rules deliberately differ (differences.txt) with two more
# columns: "ours=<what we give>" and "why=<reason>".
# The tests read the committed tables and do not need the compiler.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data="$here/../data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
FC=${FC:-gfortran}
"$FC" -ffree-line-length-none -o "$work/gen_write" "$here/gen_write_cases.f90"
"$FC" -ffree-line-length-none -o "$work/gen_read" "$here/gen_read_cases.f90"
mkdir -p "$data"
for kind in write read; do
    "$work/gen_$kind" > "$work/$kind.txt"
    awk -F '\t' -v OFS='\t' '
        NR == FNR {
            if ($0 ~ /^#/ || $0 == "") next
            key = $1 FS $2 FS $3 FS $4
            ours[key] = $5; why[key] = $6; next
        }
        {
            key = $1 FS $2 FS $3 FS $4
            if (key in ours) { print $0, "ours=" ours[key], "why=" why[key]; used[key] = 1 }
            else print
        }
        END {
            for (k in ours) if (!(k in used) && substr(k, 1, 1) == (kind == "write" ? "W" : "R"))
                print "differences.txt: no such case: " k > "/dev/stderr"
        }' kind="$kind" "$here/differences.txt" "$work/$kind.txt" > "$data/${kind}_cases.txt"
done
echo "wrote $data/write_cases.txt ($(wc -l < "$data/write_cases.txt") rows), $data/read_cases.txt ($(wc -l < "$data/read_cases.txt") rows)"
