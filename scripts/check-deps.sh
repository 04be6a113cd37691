#!/usr/bin/env bash
# Checks that the package list (scripts/packages.txt, or the file given as argument)
# installs everything the build needs: on a fresh machine install-deps.sh installs the
# list with --no-install-recommends, so a package that is only here by chance (a
# recommendation, an earlier install) makes the build fail there.
#
# It configures the project into a temporary directory with CMake's trace and collects
# what the build needs: every CMake file that was read (Qt's package configs and their
# dependency files, find modules), every file of the cache that the generated build
# uses (compiler, tools, libraries on link lines), and the programs the scripts run.
# Each file, and the file it resolves to through links and alternatives, is mapped to
# the package that owns it; every such package must be in the list, in the hard
# (Depends, Pre-Depends) closure of the list, or Essential. Files no package owns are
# skipped with a note; files the configuration found but the build does not use (an
# optional library that happens to be installed) only get a note when outside.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
list="${1:-$root/scripts/packages.txt}"
# Programs the scripts run besides the build's own (xvfb-run needs xauth and Xvfb; the
# fuzz build uses clang), and the ones the tests run on the exports.
programs=(xvfb-run xauth Xvfb clang clang++ openscad gnuplot pdfinfo pdftotext)

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list")
if [ ${#packages[@]} -eq 0 ]; then
    echo "check-deps: no packages in $list" >&2
    exit 1
fi

build="$tmp/build"
if ! cmake -S "$root" -B "$build" -G Ninja -DVENTARO_BUILD_TESTS=ON \
    -DVENTARO_BUILD_BENCHMARKS=ON --trace-format=json-v1 \
    --trace-redirect="$tmp/trace.json" >"$tmp/configure.log" 2>&1; then
    echo "check-deps: configuring failed:" >&2
    cat "$tmp/configure.log" >&2
    exit 1
fi

# What the build needs, and what the configuration found without the build using it.
grep -o '"file":"[^"]*"' "$tmp/trace.json" | sed -e 's/^"file":"//' -e 's/"$//' |
    sort -u >"$tmp/needed"
sed -n 's/^[A-Za-z0-9_.+-]*:\(FILEPATH\|PATH\)=\(\/.*\)$/\2/p' "$build/CMakeCache.txt" |
    sort -u | while read -r file; do
    if [ -f "$file" ]; then echo "$file"; fi
done >"$tmp/cached"
grep -ohF -f "$tmp/cached" "$build/build.ninja" "$build/CMakeFiles/rules.ninja" |
    sort -u >"$tmp/used" || true
grep -xF -f "$tmp/used" "$tmp/cached" >>"$tmp/needed" || true
grep -vxF -f "$tmp/used" "$tmp/cached" >"$tmp/optional" || true
for program in "${programs[@]}"; do
    if ! command -v "$program" >>"$tmp/needed"; then
        echo "check-deps: $program, which the scripts run, is not installed" >&2
        exit 1
    fi
done

# Prints "package path" for every package that owns a file of list $1 (as named, or
# as resolved through links and alternatives), and a note for a file no package owns.
# With merged /usr a file under /usr may be registered without that prefix.
owners() {
    { grep -v -e "^$root/" -e "^$tmp/" "$1" || true; } | sort -u | while read -r file; do
        if [ -f "$file" ]; then echo "$file"; fi
    done >"$1.files"
    paste -d' ' "$1.files" <(xargs -r -d '\n' readlink -f <"$1.files") >"$1.resolved"
    tr ' ' '\n' <"$1.resolved" | sort -u | sed -e p -e 's|^/usr/|/|' | sort -u |
        { xargs -r dpkg-query -S 2>/dev/null || true; } | grep -v '^diversion by' |
        awk '{
            path = substr($0, index($0, ": ") + 2)
            n = split(substr($0, 1, index($0, ": ") - 1), names, ", ")
            for (i = 1; i <= n; ++i) {
                sub(/:.*/, "", names[i])
                print names[i], path
            }
        }' | sort -u >"$1.owners"
    awk 'NR == FNR { owned[$2] = 1; next }
         {
             named = $1; resolved = $2
             short = named; sub(/^\/usr\//, "/", short)
             rshort = resolved; sub(/^\/usr\//, "/", rshort)
             if (!(named in owned || short in owned || resolved in owned || rshort in owned))
                 print "check-deps: note: no package owns " named > "/dev/stderr"
         }' "$1.owners" "$1.resolved"
    cat "$1.owners"
}
owners "$tmp/needed" >"$tmp/needed.pairs"
owners "$tmp/optional" >"$tmp/optional.pairs" 2>/dev/null

# The list, the hard dependencies of its packages (every alternative counted, virtual
# packages through their providers), and what every Debian system has.
if ! apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${packages[@]}" >"$tmp/depends" 2>"$tmp/depends.err"; then
    echo "check-deps: apt-cache depends failed:" >&2
    cat "$tmp/depends.err" >&2
    exit 1
fi
{
    printf '%s\n' "${packages[@]}"
    sed -n 's/^\([^ <][^ :]*\).*/\1/p' "$tmp/depends"
    dpkg-query -W -f='${Package} ${Essential}\n' | sed -n 's/ yes$//p'
} | sort -u >"$tmp/closure"

# Owners outside the closure, with the number of files that need each.
outside() {
    awk 'NR == FNR { closure[$1] = 1; next } !($1 in closure)' "$tmp/closure" "$1"
}
status=0
for package in $(outside "$tmp/needed.pairs" | cut -d' ' -f1 | sort -u); do
    files="$(outside "$tmp/needed.pairs" | grep "^$package " | cut -d' ' -f2-)"
    echo "check-deps: $package is needed (for $(echo "$files" | head -n1)" \
        "and $(($(echo "$files" | wc -l) - 1)) more files) but is neither in" \
        "$(basename "$list") nor a hard dependency of a package there" >&2
    status=1
done
for package in $(outside "$tmp/optional.pairs" | cut -d' ' -f1 | sort -u); do
    echo "check-deps: note: the configuration also found" \
        "$(outside "$tmp/optional.pairs" | grep -m1 "^$package " | cut -d' ' -f2-)" \
        "($package, not in the list), which the build does not use"
done
if [ $status -eq 0 ]; then
    echo "check-deps: the $(cut -d' ' -f2- "$tmp/needed.pairs" | sort -u | wc -l) files the" \
        "build needs come from $(cut -d' ' -f1 "$tmp/needed.pairs" | sort -u | wc -l) packages," \
        "all installed by $(basename "$list")"
fi
exit $status
